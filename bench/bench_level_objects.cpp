// One headless frame of the game playing a level crowded with level objects (1,000
// resting crates, then 500 coins in flight as well), beside the same level with nothing
// on it (target: at most 1 ms). The coins cost what Box2D needs to fly them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/data/GroundBuilder.h"
#include "platform/data/PlatformTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TilemapBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteAtlas.h"
#include "support/TestScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int COLUMNS = 1000;
constexpr int ROWS = 14;
// Rows of solid tiles at the bottom. As heights here count upwards from the map's lower edge, it
// is also the height at which things stand.
constexpr int GROUND = 3;
constexpr int TILE = 64;
constexpr int FLYING_COINS = 500;
// Coins freeze after a second; a fresh flight starts this often (outside the timing).
constexpr int RELAUNCH_FRAMES = 50;

// Takes x and y in tiles, with y counted up from the bottom, and writes pixels counted down from
// the top as the map format wants. A point at y 3 lands at (14 - 3) * 64 = 704. A box is placed by
// its top edge, one tile higher at 640, so its lower edge also rests at 704.
json Object(int id, const std::string& type, double x, double y, bool point) {
  json o = {{"id", id}, {"name", type}, {"type", type}, {"rotation", 0}, {"visible", true}, {"x", x * TILE}};
  if (point) {
    o.update({{"y", (ROWS - y) * TILE}, {"width", 0}, {"height", 0}, {"point", true}});
  } else {
    o.update({{"y", (ROWS - y - 1) * TILE}, {"width", TILE}, {"height", TILE}});
  }
  return o;
}

// A long flat level: the start, the side walls and one crate a column when asked.
json Level(bool crates) {
  json data = json::array();
  for (int row = 0; row < ROWS; ++row) {
    // Rows are written from the top, so the row number is flipped before the test: 14 - 1 - row is
    // below 3 for rows 11, 12 and 13 only. Zero means an empty cell.
    for (int column = 0; column < COLUMNS; ++column) data.push_back(ROWS - 1 - row < GROUND ? 5 : 0);
  }
  json objects = json::array();
  objects.push_back(Object(1, "StartPosition", 5.5, GROUND, true));
  objects.back()["name"] = "StartPosition";
  // The walls stand in columns -1 and 1000, just outside the tiles. Ids follow the list's size:
  // the start has 1, the walls get 2 and 3, and the crates run from 4 to 1003, so no id repeats
  // and nextobjectid stays one past the last.
  for (const int x : {-1, COLUMNS}) {
    objects.push_back(Object(static_cast<int>(objects.size()) + 1, "SideWall", x, GROUND, false));
  }
  for (int column = 0; crates && column < COLUMNS; ++column) {
    objects.push_back(Object(static_cast<int>(objects.size()) + 1, "Crate", column, GROUND, false));
  }
  return {{"height", ROWS},
          {"width", COLUMNS},
          {"infinite", false},
          {"orientation", "orthogonal"},
          {"renderorder", "right-down"},
          {"tileheight", TILE},
          {"tilewidth", TILE},
          {"type", "map"},
          {"version", "1.8"},
          {"tiledversion", "1.8.2"},
          {"nextlayerid", 3},
          {"nextobjectid", objects.size() + 1},
          {"tilesets", {{{"firstgid", 1}, {"source", "../tilesets/ground.tsj"}}}},
          {"layers",
           {{{"id", 1},
             {"name", "Ground"},
             {"type", "tilelayer"},
             {"visible", true},
             {"opacity", 1},
             {"width", COLUMNS},
             {"height", ROWS},
             {"x", 0},
             {"y", 0},
             {"data", data}},
            {{"id", 2},
             {"name", "Objects"},
             {"type", "objectgroup"},
             {"visible", true},
             {"opacity", 1},
             {"draworder", "topdown"},
             {"x", 0},
             {"y", 0},
             {"objects", objects}}}}};
}

// The shipped game with its first level swapped for the generated one, in play.
struct Game {
  // The order matters: types, atlas and physics are in place before the loader builds the scene,
  // and the generated level replaces the copied one before the loader reads it.
  explicit Game(bool crates) {
    platform::RegisterPlatformTypes();
    cavekey::RegisterGameTypes();
    atlas.Load(std::string(CAVEKEY_BUILD_DIR) + "/art/atlas.json");
    test.services().Set<platform::SpriteAtlas>(&atlas);
    platform::Physics::Install(test.scene());
    // The flag ends the folder's name as 0 or 1, so the level with crates and the one without
    // never share a folder.
    content = fs::temp_directory_path() / ("cavekey-bench-level-objects-" + std::to_string(crates));
    // A folder left by an interrupted run must go first, because a plain recursive copy fails on
    // files that already exist.
    fs::remove_all(content);
    fs::copy(std::string(CAVEKEY_SOURCE_DIR) + "/content", content, fs::copy_options::recursive);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(content / "levels" / "level-1.tmj") << Level(crates).dump();
    platform::SceneLoader loader(content.string());
    loader.AddTileLayerBuilder(&ground);
    loader.AddTileLayerBuilder(&tiles);
    faults = loader.Load(test.scene());
    // On a fault the manager stays null and no frame is run. Run checks the faults before it
    // touches anything else.
    if (!faults.empty()) return;
    test.Frames(2);
    manager = test.scene().FindWithTag("GameManagerTag")->GetComponent<game::GameManager>();
    manager->ClickOnPlay();
    // The level gets 120 untimed frames after the click, so starting it and the first settling
    // stay out of the measurement.
    test.Frames(120);
  }
  ~Game() { fs::remove_all(content); }

  // Destroys the last flight and throws a new one from the crate row.
  void LaunchCoins() {
    for (platform::GameObject* coin : coins) test.scene().Destroy(*coin);
    test.scene().FlushDestroys();
    coins.clear();
    const platform::GameObject* original = test.scene().FindByPath("/Templates/Coin");
    platform::GameObject* level = test.scene().FindByPath("/Levels/level-1");
    // Without a coin template the loop never runs and the flight is empty.
    for (int i = 0; original && i < FLYING_COINS; ++i) {
      // Coins start two units apart, at 0.5, 2.5 and so on up to 998.5, so a flight of 500 spans
      // the level without two sharing a spot. Their height is 3 + 1.5 = 4.5.
      const float x = static_cast<float>(i % COLUMNS) * 2.0f + 0.5f;
      platform::GameObject* copy = test.scene().Instantiate(*original, {x, GROUND + 1.5f, 0});
      copy->transform().SetParent(&level->transform());
      coins.push_back(copy);
    }
  }

  // The scene's services hold a pointer to the atlas. Members are destroyed in reverse order, so
  // keeping the atlas and the builders above the test scene makes them outlive it.
  platform::SpriteAtlas atlas;
  platform::GroundBuilder ground;
  platform::TilemapBuilder tiles;
  cavekey::testing::TestScene test;
  fs::path content;
  std::vector<std::string> faults;
  game::GameManager* manager = nullptr;
  std::vector<platform::GameObject*> coins;
};

void Run(benchmark::State& state, bool crates, bool coins) {
  Game game(crates);
  if (!game.faults.empty()) {
    state.SkipWithError(game.faults.front().c_str());
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    // The first timed frame launches a flight, then frames 50, 100 and so on replace it. The
    // counter only moves when coins are wanted.
    if (coins && frame++ % RELAUNCH_FRAMES == 0) {
      state.PauseTiming();
      game.LaunchCoins();
      // The new coins' first frame, with its one-off start-up work, runs while the clock is
      // stopped.
      game.test.Frames(1);
      state.ResumeTiming();
    }
    game.test.scene().Frame(1.0f / 60.0f);
  }
  state.counters["objects"] = static_cast<double>(game.test.scene().objectCount());
}

void BM_LevelFrame_Empty(benchmark::State& state) { Run(state, false, false); }
BENCHMARK(BM_LevelFrame_Empty)->Unit(benchmark::kMicrosecond);

void BM_LevelFrame_1000Crates(benchmark::State& state) { Run(state, true, false); }
BENCHMARK(BM_LevelFrame_1000Crates)->Unit(benchmark::kMicrosecond);

void BM_LevelFrame_1000CratesAnd500FlyingCoins(benchmark::State& state) { Run(state, true, true); }
BENCHMARK(BM_LevelFrame_1000CratesAnd500FlyingCoins)->Unit(benchmark::kMicrosecond);

}  // namespace
