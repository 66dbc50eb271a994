// The reference for bench/startup: the least an SDL2 program does to put a picture on
// the screen (a window, a renderer, a two-colour frame presented until it is told to
// quit), started and timed the same way as the game.
// In the browser (scripts/web-build builds it with the game's toolchain and SDL2 into
// build/web-bare), it draws on the page's frame callback and tells bench/web_start.js of
// its first frame the way the game's page does.
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

static SDL_Renderer* renderer;
static int running = 1;

static void Frame(void) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) running = 0;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_SetRenderDrawColor(renderer, 140, 199, 237, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect ground = {0, h * 2 / 3, w, h - h * 2 / 3};
  SDL_SetRenderDrawColor(renderer, 92, 160, 64, 255);
  SDL_RenderFillRect(renderer, &ground);
  SDL_RenderPresent(renderer);
#ifdef __EMSCRIPTEN__
  EM_ASM({
    if (!Module.cavekeyPage) Module.cavekeyPage = {firstFrameMs : performance.now()};
  });
#endif
}

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return 1;
#ifdef __EMSCRIPTEN__
  emscripten_set_main_loop(Frame, 0, 1);
#else
  while (running) Frame();
#endif
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
