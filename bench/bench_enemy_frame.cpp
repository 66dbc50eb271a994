// Cost of one headless frame of the game while enemies fight the hero: the shipped
// scene and prefabs, with level 1 swapped for a flat arena holding the enemies, played
// from the start as a restart does. Target: 1 ms with 200 melee enemies and 100 archers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/FrameDriver.h"
#include "app/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "player/CharacterManager.h"
#include "support/ArenaMap.h"

namespace {

namespace fs = std::filesystem;

constexpr int ROWS = 10;
constexpr float HERO_X = 30.5f;
// Apart, the enemies stand this far from each other along a long level.
constexpr float SPACING = 4;
constexpr float GROUND_TOP = 2;
constexpr int ENEMY_LAYER = 10;

using cavekey::testing::ArenaMap;

// Crowded, every melee enemy stands within its chase range of the hero (some within
// reach) and walks in place (speed 0), so each frame senses, chases or strikes; every
// archer has the hero inside a zone. Apart, they stand in a row beyond the hero, walking
// and watching as in a long level.
std::string Arena(int melee, int archers, bool crowded) {
  const int columns = crowded ? 60 : static_cast<int>(HERO_X + SPACING * static_cast<float>(melee + archers)) + 20;
  ArenaMap map(columns, ROWS, static_cast<int>(GROUND_TOP));
  map.Point("StartPosition", "StartPosition", HERO_X, GROUND_TOP);
  map.SideWalls();
  int placed = 0;
  auto where = [&](int i, int count) {
    if (!crowded) return HERO_X + 8 + SPACING * static_cast<float>(placed++);
    const float side = i % 2 ? 1.0f : -1.0f;
    return HERO_X + side * (1.5f + 5.0f * static_cast<float>(i / 2) / static_cast<float>(count / 2 + 1));
  };
  for (int i = 0; i < melee; ++i) {
    const float x = where(i, melee);
    // Crowded they share one far pair of markers; apart each patrols its own stretch.
    const float centre = crowded ? HERO_X : x;
    const float reach = crowded ? 8 : 1.5f;
    const int left = map.Point("Marker", "Left" + std::to_string(i), centre - reach, GROUND_TOP);
    const int right = map.Point("Marker", "Right" + std::to_string(i), centre + reach, GROUND_TOP);
    // As much health as a level may give (content numbers stop at 1e5): none falls while measured.
    map.Point("Enemy", "Enemy" + std::to_string(i), x, GROUND_TOP + 0.8f,
              {ArenaMap::Property("leftPoint", "object", left), ArenaMap::Property("rightPoint", "object", right),
               ArenaMap::Property("walkSpeed", "float", crowded ? 0 : 1),
               ArenaMap::Property("fullHealth", "float", 1e5), ArenaMap::Property("hitReducedHealth", "float", 1)});
  }
  for (int i = 0; i < archers; ++i) {
    map.Point(
        "Archer", "Archer" + std::to_string(i), where(i, archers), GROUND_TOP + 0.8f,
        {ArenaMap::Property("zoneWidth", "float", crowded ? 8 : 1.5f), ArenaMap::Property("fullHealth", "float", 1e5)});
  }
  return map.Text();
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

void BM_EnemyFrame(benchmark::State& state) {
  const bool crowded = state.range(2) != 0;
  const fs::path folder = fs::temp_directory_path() / ("cavekey-bench-enemies-" + std::to_string(state.range(0)) +
                                                       (crowded ? "-crowded" : "-apart"));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(fs::path(CAVEKEY_SOURCE_DIR) / "content", folder / "content", fs::copy_options::recursive);
  Write(folder / "content" / "levels" / "level-1.tmj",
        Arena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), crowded));
  // The restart flag plays the level at once, as after a failure.
  Write(folder / "save" / "settings.json", R"({"restartClickPref": 1})");

  cavekey::Options options;
  options.mode = cavekey::RunMode::HEADLESS;
  options.contentDir = (folder / "content").string();
  options.saveDir = (folder / "save").string();
  options.logFile = (folder / "log.txt").string();
  options.ads = "none";
  cavekey::Runtime runtime(options);
  const auto faults = runtime.Boot();
  if (!faults.empty()) {
    state.SkipWithError(faults.front().c_str());
    return;
  }
  // A crowd at one spot: the enemies' bodies pass through each other instead of piling up.
  platform::Physics::SetLayerCollision(ENEMY_LAYER, ENEMY_LAYER, false);
  cavekey::FrameDriver driver(runtime);
  const float frame = runtime.frameSeconds();
  driver.Step(frame);
  driver.Step(frame);
  // The hero takes every blow and arrow but never dies, so the fight goes on.
  platform::GameObject* hero = runtime.scene().FindWithTag("Player");
  if (!hero) {
    state.SkipWithError("no hero in play");
    return;
  }
  hero->GetComponent<game::CharacterManager>()->playerHealthManager = {};
  for (int i = 0; i < 120; ++i) driver.Step(frame);
  for (auto _ : state) driver.Step(frame);
  state.counters["objects"] = static_cast<double>(runtime.scene().objectCount());
  platform::Physics::ResetLayerCollisions();
  fs::remove_all(folder);
}
// Arguments: melee enemies, archers, crowded around the hero (1) or apart (0).
BENCHMARK(BM_EnemyFrame)
    ->Args({0, 0, 0})
    ->Args({200, 100, 0})
    ->Args({200, 100, 1})
    ->Args({20, 10, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
