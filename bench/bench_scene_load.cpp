#include <benchmark/benchmark.h>

#include <string>

#include "platform/data/GroundBuilder.h"
#include "platform/data/PlatformTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics/Physics.h"
#include "support/TestScene.h"

namespace {

const std::string CONTENT = std::string(CAVEKEY_SOURCE_DIR) + "/content";

// Reading, parsing and building the shipped scene from disk (target: 20 ms).
void BM_LoadShippedScene(benchmark::State& state) {
  platform::RegisterPlatformTypes();
  for (auto _ : state) {
    cavekey::testing::TestScene test;
    platform::Physics::Install(test.scene());
    platform::SceneLoader loader(CONTENT);
    platform::GroundBuilder ground;
    loader.AddTileLayerBuilder(&ground);
    const auto faults = loader.Load(test.scene());
    if (!faults.empty()) state.SkipWithError(faults.front().c_str());
    benchmark::DoNotOptimize(test.scene().objectCount());
  }
}
BENCHMARK(BM_LoadShippedScene)->Unit(benchmark::kMillisecond);

// A scene reload: clear and build again from the parsed data (target: 10 ms).
void BM_RebuildShippedScene(benchmark::State& state) {
  platform::RegisterPlatformTypes();
  cavekey::testing::TestScene test;
  platform::Physics::Install(test.scene());
  platform::SceneLoader loader(CONTENT);
  platform::GroundBuilder ground;
  loader.AddTileLayerBuilder(&ground);
  if (!loader.Load(test.scene()).empty()) state.SkipWithError("the shipped content has faults");
  for (auto _ : state) {
    const auto faults = loader.Rebuild(test.scene());
    benchmark::DoNotOptimize(faults.size());
  }
}
BENCHMARK(BM_RebuildShippedScene)->Unit(benchmark::kMillisecond);

}  // namespace
