// Loading the shipped scene the way the game does (targets: 20 ms to load, 10 ms to
// rebuild on a reload).
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameTypes.h"
#include "platform/data/GroundBuilder.h"
#include "platform/data/PlatformTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TilemapBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteAtlas.h"
#include "support/TestScene.h"

namespace {

// Times a full load of the scene and a rebuild in place. Each benchmark makes its Game outside the
// timed loop, so type registration, reading the atlas and installing physics stay out of the
// figures. The load case clears the scene and makes a fresh loader on each pass; the rebuild case
// loads once, then calls Rebuild on that same loader and scene.
const std::string CONTENT = std::string(CAVEKEY_SOURCE_DIR) + "/content";

// Types, art and a scene with physics; the loader is made per measurement.
struct Game {
  Game() {
    platform::RegisterPlatformTypes();
    cavekey::RegisterGameTypes();
    atlas.Load(std::string(CAVEKEY_BUILD_DIR) + "/art/atlas.json");
    test.services().Set<platform::SpriteAtlas>(&atlas);
    platform::Physics::Install(test.scene());
  }
  // The loader is given the addresses of this Game's builders, so it must not be used after the
  // Game is gone.
  platform::SceneLoader Loader() {
    platform::SceneLoader loader(CONTENT);
    loader.AddTileLayerBuilder(&ground);
    loader.AddTileLayerBuilder(&tiles);
    return loader;
  }
  platform::SpriteAtlas atlas;
  platform::GroundBuilder ground;
  platform::TilemapBuilder tiles;
  // Declared last so that it is destroyed first: its services were given a pointer to atlas.
  cavekey::testing::TestScene test;
};

void BM_LoadShippedScene(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.test.scene().Clear();
    auto loader = game.Loader();
    const auto faults = loader.Load(game.test.scene());
    if (!faults.empty()) state.SkipWithError(faults.front().c_str());
    benchmark::DoNotOptimize(game.test.scene().objectCount());
  }
}
BENCHMARK(BM_LoadShippedScene)->Unit(benchmark::kMillisecond);

void BM_RebuildShippedScene(benchmark::State& state) {
  Game game;
  auto loader = game.Loader();
  const auto faults = loader.Load(game.test.scene());
  // An error set before the loop keeps the loop from running, so a failed load is reported instead
  // of timed.
  if (!faults.empty()) state.SkipWithError(faults.front().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(loader.Rebuild(game.test.scene()).size());
  state.counters["objects"] = static_cast<double>(game.test.scene().objectCount());
}
BENCHMARK(BM_RebuildShippedScene)->Unit(benchmark::kMillisecond);

}  // namespace
