// Frames per second of the real window: 2,000 sprites from the baked atlas drawn through
// the draw pass onto the game window and presented, vsync off. Needs a display (Xvfb):
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" ./bench_window_draw
// SDL_RENDER_DRIVER=software or opengl picks the backend; see docs/render-scene.md.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/DrawPass.h"
#include "platform/render/GameWindow.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestScene.h"

namespace {

using namespace platform;

// Small pieces of the real art, so sprites come from one big page as in the game.
constexpr const char* SPRITES[] = {"coin_1", "crate", "tile_grass_mid", "icon_heart", "key", "tile_stone"};

void BM_WindowDraw(benchmark::State& state) {
  std::string error;
  WindowOptions options;
  options.vsync = false;
  std::unique_ptr<GameWindow> window = GameWindow::Open(options, &error);
  if (!window) {
    state.SkipWithError(("no window (is there a display?): " + error).c_str());
    return;
  }
  const std::string video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL falls back to drawing off screen when there is no display; that measures no window.
  if (video == "offscreen" || video == "dummy") {
    state.SkipWithError("no display (run under Xvfb)");
    return;
  }
  SpriteAtlas atlas;
  const auto faults = atlas.Load(CAVEKEY_BENCH_ART_DIR "/atlas.json");
  if (!faults.empty()) {
    state.SkipWithError(("cannot load the atlas: " + faults.front()).c_str());
    return;
  }

  cavekey::testing::TestScene ts;
  ts.services().Set<SpriteAtlas>(&atlas);
  ts.services().Set<Screen>(&window->screen());
  GameObject& cameraObject = ts.Object("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<Camera>().orthographicSize = 5.625f;
  const int64_t count = state.range(0);
  const float scale = static_cast<float>(state.range(1)) / 100.0f;
  for (int64_t i = 0; i < count; ++i) {
    GameObject& object = ts.Object("s" + std::to_string(i));
    // Spread over the whole 20 x 11 unit view, overlapping, at varied depths.
    object.transform().SetPosition({-9.5f + static_cast<float>(i % 50) * 0.39f,
                                    -5.0f + static_cast<float>(i / 50 % 40) * 0.26f, static_cast<float>(i % 7)});
    object.transform().SetLocalScale({scale, scale, 1.0f});
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(atlas.Find(SPRITES[i % std::size(SPRITES)]));
    renderer.sortingOrder = static_cast<int32_t>(i % 5);
  }

  DrawPass pass(window->device());
  int64_t frames = 0;
  for (auto _ : state) {
    window->PumpEvents();
    pass.Draw(ts.scene());
    window->device().Present();
    ++frames;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window->device().Renderer(), &info);
  state.SetLabel(video + "/" + (info.name ? info.name : "?"));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["drawn"] = pass.lastStats().drawn;
}

// Real time: presenting waits on the X server, which is not this process' CPU time.
// Arguments: sprites, and their scale in hundredths (at 100 they are half a unit to a unit,
// 32 to 64 pixels). 0 sprites is the cost of clearing and presenting alone; smaller
// sprites tell the cost per sprite apart from the cost per pixel.
BENCHMARK(BM_WindowDraw)
    ->ArgNames({"sprites", "scale"})
    ->Args({0, 100})
    ->Args({2000, 100})
    ->Args({2000, 25})
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
