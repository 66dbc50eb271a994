#include "replays/Played.h"

#include <regex>
#include <sstream>

#include "support/Binary.h"

namespace cavekey::testing {

namespace fs = std::filesystem;
using nlohmann::json;

// The replays were recorded with this seed (crates spill their coins by it).
constexpr const char* SEED = "1";

Played Play(const fs::path& folder, int level, const std::string& script, int frames, int traceEvery) {
  WriteFile(folder / "script.txt", script);
  const fs::path save = folder / "save";
  const auto result = RunGame({"--headless",
                               "--level",
                               std::to_string(level),
                               "--frames",
                               std::to_string(frames),
                               "--script",
                               (folder / "script.txt").string(),
                               "--save-dir",
                               save.string(),
                               "--seed",
                               SEED,
                               "--no-sound",
                               "--state-out",
                               (folder / "state.json").string(),
                               "--trace",
                               (folder / "trace.jsonl").string(),
                               "--trace-every",
                               std::to_string(traceEvery),
                               "--log",
                               (folder / "log.txt").string()});
  EXPECT_EQ(result.status, 0) << result.output;
  Played played;
  std::istringstream lines(ReadFile(folder / "trace.jsonl"));
  for (std::string line; std::getline(lines, line);) played.trace.push_back(json::parse(line));
  played.state = json::parse(ReadFile(folder / "state.json"));
  played.stored = json::parse(ReadFile(save / "settings.json"));
  return played;
}

int ShippedLevelCount() {
  const json scene = json::parse(ReadFile(ShippedContent() / "game.scene.json"));
  for (const json& object : scene["objects"]) {
    for (const json& component : object.value("components", json::array())) {
      if (component.value("type", "") == "GameManager") return static_cast<int>(component["levelsList"].size());
    }
  }
  ADD_FAILURE() << "the scene has no GameManager";
  return 0;
}

const json* FindObject(const json& dump, const std::string& path) {
  for (const json& object : dump["objects"]) {
    if (object["path"] == path) return &object;
  }
  return nullptr;
}

bool IsActive(const json& dump, const std::string& path) {
  const json* object = FindObject(dump, path);
  return object && object->value("active", false);
}

const json& GameManagerOf(const json& dump) { return (*FindObject(dump, "/GameManager"))["components"]["GameManager"]; }

void InFreshFolder::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  folder = FreshFolder(
      std::regex_replace(std::string(test->test_suite_name()) + "-" + test->name(), std::regex("[^A-Za-z0-9]"), "-"));
}

void InFreshFolder::TearDown() { fs::remove_all(folder); }

}  // namespace cavekey::testing
