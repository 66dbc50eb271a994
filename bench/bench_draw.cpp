// Cost of the draw pass alone (collect, cull, sort, build quads) over a null device,
// for scenes of many sprites, all in view, mostly out of it, or a fixed hundred in it.
// Frames per second of the real window: see docs/render-scene.md (Xvfb).
#include <benchmark/benchmark.h>

#include "platform/render/Camera.h"
#include "platform/render/DrawPass.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/SceneDrawSupport.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestScene.h"

namespace {

using namespace platform;

// A 20 x 11 unit view; sprites laid out on a grid of `spacing` units from its corner.
// With inView >= 0, only that many sit in the view and the rest far to its right.
void DrawScene(benchmark::State& state, float spacing, int64_t inView = -1) {
  drawtest::SquareAtlas squares;
  cavekey::testing::TestScene ts;
  ts.services().Set<SpriteAtlas>(&squares.atlas());
  GameObject& cameraObject = ts.Object("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<Camera>().orthographicSize = 5.625f;

  const char* names[] = {"red", "green", "blue"};
  const int64_t count = state.range(0);
  for (int64_t i = 0; i < count; ++i) {
    GameObject& object = ts.Object(std::to_string(i).insert(0, 1, 's'));
    const float away = inView >= 0 && i >= inView ? 1000.0f : 0.0f;
    object.transform().SetPosition({-10 + away + static_cast<float>(i % 50) * spacing,
                                    -5.5f + static_cast<float>(i / 50) * spacing * 0.25f, static_cast<float>(i % 7)});
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(&squares[names[i % 3]]);
    renderer.sortingOrder = static_cast<int32_t>(i % 5);
  }

  NullRenderDevice device({1920, 1080});
  DrawPass pass(device);
  for (auto _ : state) {
    pass.Draw(ts.scene());
    benchmark::DoNotOptimize(device.GetCounts().quads);
  }
  state.counters["drawn"] = pass.lastStats().drawn;
  state.SetComplexityN(count);
}

void BM_DrawPassInView(benchmark::State& state) { DrawScene(state, 0.4f); }
void BM_DrawPassMostlyCulled(benchmark::State& state) { DrawScene(state, 4.0f); }
// The same 100 sprites on screen however many wait off it: the cost should follow the 100.
void BM_DrawPassHundredOnScreen(benchmark::State& state) { DrawScene(state, 0.4f, 100); }

BENCHMARK(BM_DrawPassInView)->Arg(2000)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_DrawPassMostlyCulled)->Arg(2000);
BENCHMARK(BM_DrawPassHundredOnScreen)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

}  // namespace
