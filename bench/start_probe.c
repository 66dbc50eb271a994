// Stamps when a program's SDL window appears and when it presents its first frames,
// for bench/startup: LD_PRELOAD=start_probe.so START_PROBE_OUT=FILE program ...
// Lines are "window NS" and "present NS", NS being CLOCK_REALTIME in nanoseconds.
// Works on any SDL2 program, whether it draws with SDL_Renderer or with OpenGL.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { PRESENTS_STAMPED = 3 };

static int presents;

static void Stamp(const char* what) {
  const char* path = getenv("START_PROBE_OUT");
  if (!path) return;
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  FILE* out = fopen(path, "a");
  if (!out) return;
  fprintf(out, "%s %lld\n", what, (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  fclose(out);
}

static void StampPresent(void) {
  if (presents < PRESENTS_STAMPED) {
    ++presents;
    Stamp("present");
  }
}

void* SDL_CreateWindow(const char* title, int x, int y, int w, int h, uint32_t flags) {
  static void* (*real)(const char*, int, int, int, int, uint32_t);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_CreateWindow");
  void* window = real(title, x, y, w, h, flags);
  if (window) Stamp("window");
  return window;
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  StampPresent();
}

void SDL_GL_SwapWindow(void* window) {
  static void (*real)(void*);
  if (!real) *(void**)&real = dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  real(window);
  StampPresent();
}
