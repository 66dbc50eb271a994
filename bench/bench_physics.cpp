// One physics step of 1,000 dynamic boxes falling onto tile ground: through the engine
// (Scene::Frame with physics only) against raw Box2D with the same bodies and ground.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TileOutline.h"

namespace {

constexpr int BODIES = 1000;
constexpr int COLUMNS = 50;
constexpr int GROUND_WIDTH = 60;
// Long enough to cover the fall, the pile-up and the settling.
constexpr int STEPS = 300;

// The grid is three rows of 60 cells. Rows 1 and 2 are solid and row 0 holds the bumps at columns
// 0, 8 and so on up to 56. The origin at x -30 centres the ground under the boxes.
std::vector<std::vector<platform::Vec2>> GroundLoops() {
  // A floor two tiles deep with a bump every eight tiles, so the outline has corners.
  std::vector<bool> solid(GROUND_WIDTH * 3, false);
  for (int x = 0; x < GROUND_WIDTH; ++x) {
    solid[static_cast<size_t>(2 * GROUND_WIDTH + x)] = true;
    solid[static_cast<size_t>(GROUND_WIDTH + x)] = true;
    if (x % 8 == 0) solid[static_cast<size_t>(x)] = true;
  }
  return platform::TileOutline::Build(solid, GROUND_WIDTH, 3, 1, {-GROUND_WIDTH / 2.0f, 0});
}

// Lays the boxes out in 20 rows of 50, spaced 0.9 apart. Box 0 starts at (-22.5, 1), box 49 at x
// 21.6 and box 999 at height 18.1. Boxes are 0.5 wide, so none overlap at the start and all begin
// above the ground's width.
platform::Vec2 Spawn(int i) {
  return {static_cast<float>(i % COLUMNS) * 0.9f - COLUMNS * 0.45f, 1.0f + static_cast<float>(i / COLUMNS) * 0.9f};
}

// The steps change the world, so every iteration builds a fresh one. Building and tearing down
// happen with the clock stopped, leaving only the 300 steps timed.
void EngineStep(benchmark::State& state) {
  const auto loops = GroundLoops();
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<platform::Scene>();
    platform::Physics::Install(*scene);
    platform::Physics::AddGroundChains(*scene, loops);
    for (int i = 0; i < BODIES; ++i) {
      platform::GameObject& box = scene->CreateObject("Box");
      box.transform().SetPosition(Spawn(i));
      box.AddComponent<platform::BoxCollider>().SetSize({0.5f, 0.5f});
      box.AddComponent<platform::Body>();
    }
    state.ResumeTiming();
    for (int s = 0; s < STEPS; ++s) scene->Frame(platform::Time::FIXED_STEP);
    steps += STEPS;
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}

void RawBox2DStep(benchmark::State& state) {
  const auto loops = GroundLoops();
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    for (const auto& loop : loops) {
      std::vector<b2Vec2> points;
      // The loop's last point is left out. CreateLoop joins the end to the start itself, and a
      // repeated first point would make an edge of no length.
      for (size_t p = 0; p + 1 < loop.size(); ++p) points.emplace_back(loop[p].x, loop[p].y);
      b2ChainShape chain;
      chain.CreateLoop(points.data(), static_cast<int32>(points.size()));
      b2FixtureDef def;
      def.shape = &chain;
      def.friction = 0.4f;
      ground->CreateFixture(&def);
    }
    for (int i = 0; i < BODIES; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      const platform::Vec2 at = Spawn(i);
      def.position.Set(at.x, at.y);
      b2Body* body = world->CreateBody(&def);
      b2PolygonShape box;
      // SetAsBox takes half sizes, so this matches the engine's 0.5 by 0.5 collider.
      box.SetAsBox(0.25f, 0.25f);
      b2FixtureDef fixture;
      fixture.shape = &box;
      // An area of 0.25 at density 4 gives each box a mass of 1.
      fixture.density = 4;
      fixture.friction = 0.4f;
      body->CreateFixture(&fixture);
    }
    state.ResumeTiming();
    // Eight velocity and three position iterations per step. The comparison with the engine holds
    // only while both sides use equal solver settings.
    for (int s = 0; s < STEPS; ++s) world->Step(platform::Time::FIXED_STEP, 8, 3);
    steps += STEPS;
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}

}  // namespace

// Five iterations make 1,500 steps a run. The rate counter divides them by wall-clock time.
BENCHMARK(EngineStep)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(RawBox2DStep)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
