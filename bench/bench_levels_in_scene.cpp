// One frame of level 1 in play (update and the draw pass, submitted to the null device)
// with the scene holding N levels: the shipped ones, then copies of them in turn. Levels
// that wait their turn must cost nothing: 24 at most 1.1x the frame of 8.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "BootedGame.h"
#include "platform/render/NullRenderDevice.h"
#include "player/CharacterManager.h"

namespace {

namespace fs = std::filesystem;
using cavekey::bench::BootedGame;
using nlohmann::json;

constexpr int SHIPPED_LEVELS = 8;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Levels beyond the shipped ones are copies of them, listed like them in the scene.
void AddLevels(const fs::path& content, int count) {
  const fs::path scenePath = content / "game.scene.json";
  json scene = json::parse(ReadText(scenePath));
  json files = json::array();
  json levels = json::array();
  json starts = json::array();
  for (int i = 1; i <= count; ++i) {
    const std::string name = "level-" + std::to_string(i);
    if (i > SHIPPED_LEVELS) {
      fs::copy_file(content / "levels" / ("level-" + std::to_string((i - 1) % SHIPPED_LEVELS + 1) + ".tmj"),
                    content / "levels" / (name + ".tmj"), fs::copy_options::overwrite_existing);
    }
    files.push_back("levels/" + name + ".tmj");
    levels.push_back("/Levels/" + name);
    starts.push_back("/Levels/" + name + "/StartPosition");
  }
  scene["levels"]["files"] = files;
  for (json& object : scene["objects"]) {
    if (!object.contains("components")) continue;
    for (json& component : object["components"]) {
      if (component.value("type", "") != "GameManager") continue;
      component["levelsList"] = levels;
      component["startingPositionsList"] = starts;
    }
  }
  BootedGame::Write(scenePath, scene.dump(1));
}

void BM_LevelsInScene(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  BootedGame game("cavekey-bench-levels-" + std::to_string(levels));
  AddLevels(game.content(), levels);
  if (!game.Boot()) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  platform::NullRenderDevice device({1280, 720});
  game.Frames(2);
  // The hero stands at the start and never dies, so level 1 stays in play.
  platform::GameObject* hero = game.scene().FindWithTag("Player");
  if (!hero) {
    state.SkipWithError("no hero in play");
    return;
  }
  hero->GetComponent<game::CharacterManager>()->playerHealthManager = {};
  for (int i = 0; i < 120; ++i) {
    game.Frames(1);
    game.driver().Draw(device);
  }
  for (auto _ : state) {
    game.Frames(1);
    game.driver().Draw(device);
  }
  state.counters["objects"] = static_cast<double>(game.scene().objectCount());
}
BENCHMARK(BM_LevelsInScene)->Arg(8)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
