// Stamps when a program's SDL window appears and when it presents its first frames,
// for bench/startup: LD_PRELOAD=start_probe.so START_PROBE_OUT=FILE program ...
// Lines are "window NS" and "present NS WHAT", NS being CLOCK_REALTIME in nanoseconds
// and WHAT "content" for a frame more than half non-black and not all one colour,
// "blank" for one that is not, or "unread" (frames swapped with OpenGL, and every
// frame after the first with content, whose pixels are not read). Reading a frame back
// takes time; its stamp leaves that time out.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { PRESENTS_STAMPED = 3, FIRST_CONTENT_SOUGHT = 600 };
// SDL_PIXELFORMAT_ARGB8888, so the probe needs no SDL headers.
static const uint32_t ARGB8888 = 0x16362004u;

static int presents;
static int contentSeen;

static long long Now(void) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

static void Stamp(const char* what, long long at, const char* detail) {
  const char* path = getenv("START_PROBE_OUT");
  if (!path) return;
  FILE* out = fopen(path, "a");
  if (!out) return;
  fprintf(out, "%s %lld%s%s\n", what, at, detail ? " " : "", detail ? detail : "");
  fclose(out);
}

// Whether the frame drawn so far has content: more than half of it not black, and not
// all one colour.
static const char* ReadFrame(void* renderer) {
  static int (*outputSize)(void*, int*, int*);
  static int (*readPixels)(void*, const void*, uint32_t, void*, int);
  if (!outputSize) *(void**)&outputSize = dlsym(RTLD_DEFAULT, "SDL_GetRendererOutputSize");
  if (!readPixels) *(void**)&readPixels = dlsym(RTLD_DEFAULT, "SDL_RenderReadPixels");
  int w = 0, h = 0;
  if (!outputSize || !readPixels || outputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return "unread";
  uint32_t* pixels = malloc((size_t)w * (size_t)h * 4);
  if (!pixels) return "unread";
  const char* verdict = "unread";
  if (readPixels(renderer, NULL, ARGB8888, pixels, w * 4) == 0) {
    long long lit = 0;
    int varied = 0;
    for (long long i = 0; i < (long long)w * h; ++i) {
      const uint32_t p = pixels[i];
      if (((p >> 16) & 0xff) > 16 || ((p >> 8) & 0xff) > 16 || (p & 0xff) > 16) ++lit;
      if ((p & 0xffffff) != (pixels[0] & 0xffffff)) varied = 1;
    }
    verdict = lit * 2 > (long long)w * h && varied ? "content" : "blank";
  }
  free(pixels);
  return verdict;
}

void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, uint32_t flags) {
  static void* (*real)(const char*, int, int, int, int, uint32_t);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_CreateWindow");
  void* window = real(title, x, y, w, h, flags);
  if (window) Stamp("window", Now(), NULL);
  return window;
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  const int read = !contentSeen && presents < FIRST_CONTENT_SOUGHT;
  const long long entered = Now();
  const char* what = read ? ReadFrame(renderer) : "unread";
  const long long readDone = Now();
  real(renderer);
  const long long presented = entered + (Now() - readDone);
  if (what[0] == 'c') contentSeen = 1;
  if (presents < PRESENTS_STAMPED || read) Stamp("present", presented, what);
  ++presents;
}

void SDL_GL_SwapWindow(void* window) {
  static void (*real)(void*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  real(window);
  if (presents++ < PRESENTS_STAMPED) Stamp("present", Now(), "unread");
}
