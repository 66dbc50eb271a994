// Cost of the draw pass alone (collect, cull, sort, build quads) over a null device,
// for scenes of many sprites, all in view, mostly out of it, or a fixed hundred in it,
// and for figures that move and bend every frame.
// Frames per second of the real window: see docs/render-scene.md (Xvfb).
#include <benchmark/benchmark.h>

#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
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

// Figures on kinematic bodies, each a body sprite with a chain of eight limbs below it (a
// rig's bones hang from one another): every frame each figure walks and each limb turns,
// as the rigs do, so the index refiles them all.
void BM_DrawPassMovingFigures(benchmark::State& state) {
  drawtest::SquareAtlas squares;
  cavekey::testing::TestScene ts;
  ts.services().Set<SpriteAtlas>(&squares.atlas());
  Physics::Install(ts.scene());
  GameObject& cameraObject = ts.Object("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<Camera>().orthographicSize = 5.625f;
  const int64_t count = state.range(0);
  std::vector<Transform*> figures;
  std::vector<Transform*> limbs;
  for (int64_t i = 0; i < count; ++i) {
    GameObject& figure = ts.Object("f" + std::to_string(i));
    figure.transform().SetPosition({-10 + static_cast<float>(i % 50) * 0.4f, -5 + static_cast<float>(i / 50), 0});
    figure.AddComponent<Body>().SetKinematic(true);
    figure.AddComponent<SpriteRenderer>().SetSprite(&squares["red"]);
    figures.push_back(&figure.transform());
    GameObject* parent = &figure;
    for (int limb = 0; limb < 8; ++limb) {
      GameObject& part = ts.Object("l" + std::to_string(limb), parent);
      parent = &part;
      part.AddComponent<SpriteRenderer>().SetSprite(&squares["blue"]);
      limbs.push_back(&part.transform());
    }
  }
  NullRenderDevice device({1920, 1080});
  DrawPass pass(device);
  int frame = 0;
  for (auto _ : state) {
    // To and fro, so the figures stay in view however long the run.
    const float step = ++frame % 2 == 0 ? 0.05f : -0.05f;
    for (Transform* figure : figures) figure->SetPosition(figure->position() + Vec3(step, 0, 0));
    for (Transform* limb : limbs) limb->SetLocalRotation(static_cast<float>(frame % 360));
    pass.Draw(ts.scene());
    benchmark::DoNotOptimize(device.GetCounts().quads);
  }
  state.counters["drawn"] = pass.lastStats().drawn;
}

BENCHMARK(BM_DrawPassInView)->Arg(2000)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_DrawPassMostlyCulled)->Arg(2000);
BENCHMARK(BM_DrawPassHundredOnScreen)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(BM_DrawPassMovingFigures)->Arg(100)->Arg(300);

}  // namespace
