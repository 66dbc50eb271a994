// A kill at any moment of a stored operation leaves the old progress or the new one.
// The real game runs under strace, which kills it at the N-th rename (the moment a
// save replaces the file), for every N of one run that buys a hero, picks up the bow,
// banks a coin and moves on to the next level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/Binary.h"
#include "support/ContentEdits.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::AddGamePanelButton;
using cavekey::testing::ReadFile;
using cavekey::testing::RunGame;
using cavekey::testing::RunGameUnder;
using cavekey::testing::ShippedContent;
using cavekey::testing::WriteFile;
using json = nlohmann::json;

// coins, Calvo bought, level, bow
using Progress = std::tuple<int, int, int, int>;

Progress Read(const json& stored) {
  auto get = [&](const char* key) { return stored.value(key, 0); };
  return {get("coin_counter_pref"), get("calvoUnLockedPref"), get("currentLevelPref"), get("selectedWeaponPref")};
}

class StoredProgressKillTest : public cavekey::testing::InFreshFolder {
 protected:
  void SetUp() override {
    InFreshFolder::SetUp();
    save = folder / "save";
    if (std::system("strace -qq -o /dev/null true >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace can't trace here";
    MakeContent();
    WriteFile(folder / "script.txt",
              "5 click HeroesButton\n10 click SelectButton2\n15 click BackButton\n"
              "20 click PlayButton\n120 click WinButton\n150 click NextButton\n");
  }
  // The shipped content with level 2 a copy of level 1, a coin and the bow at the first start, and
  // a button that wins the level at once.
  void MakeContent() {
    content = folder / "content";
    cavekey::testing::CopyShowcaseContent(content);
    fs::copy_file(content / "levels" / "level-1.tmj", content / "levels" / "level-2.tmj",
                  fs::copy_options::overwrite_existing);

    json map = json::parse(ReadFile(content / "levels" / "level-1.tmj"));
    int nextId = map.value("nextobjectid", 1000);
    for (json& layer : map["layers"]) {
      if (layer["type"] != "objectgroup") continue;
      json start;
      for (const json& o : layer["objects"]) {
        if (o.value("type", "") == "StartPosition" || o.value("class", "") == "StartPosition") start = o;
      }
      if (start.is_null()) continue;
      for (const char* type : {"TestCoin", "BowPickup"}) {
        layer["objects"].push_back({{"id", nextId++},
                                    {"name", type},
                                    {"type", type},
                                    {"x", start["x"]},
                                    {"y", start["y"]},
                                    {"point", true},
                                    {"rotation", 0},
                                    {"visible", true},
                                    {"width", 0},
                                    {"height", 0}});
      }
    }
    map["nextobjectid"] = nextId;
    WriteFile(content / "levels" / "level-1.tmj", map.dump(1));
    WriteFile(content / "prefabs" / "TestCoin.json", R"({"name": "TestCoin", "tag": "CoinTag", "layer": 9,
      "components": [{"type": "BoxCollider", "size": [3, 3], "isTrigger": true}]})");

    AddGamePanelButton(content, "WinButton", "GameManager.LevelWin");
  }

  std::vector<std::string> Args() const {
    return {"--headless", "--frames",    "170",       "--script",      (folder / "script.txt").string(),
            "--save-dir", save.string(), "--content", content.string()};
  }

  void Seed() const {
    fs::remove_all(save);
    WriteFile(save / "settings.json", json{{"coin_counter_pref", 250}, {"restartClickPref", 0}}.dump());
  }

  fs::path content;
  fs::path save;
};

TEST_F(StoredProgressKillTest, AKillAtAnySaveLeavesTheOldProgressOrTheNew) {
  // The run stores, in order: the purchase, the bow, the level won with its coin.
  const std::set<Progress> allowed = {{250, 0, 0, 0}, {50, 1, 0, 0}, {50, 1, 0, 1}, {51, 1, 1, 1}};
  Seed();
  const auto full = RunGame(Args());
  ASSERT_EQ(full.status, 0) << full.output;
  ASSERT_EQ(Read(json::parse(ReadFile(save / "settings.json"))), Progress(51, 1, 1, 1)) << "the run without kills";

  // The run makes three renames; a kill at each leaves its temporary file behind.
  for (int n = 1; n <= 3; ++n) {
    Seed();
    const std::string inject = "rename,renameat,renameat2";
    RunGameUnder({"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + inject, "-e",
                  "inject=" + inject + ":signal=SIGKILL:when=" + std::to_string(n)},
                 Args());
    const json stored = json::parse(ReadFile(save / "settings.json"), nullptr, false);
    ASSERT_TRUE(stored.is_object()) << "kill at rename " << n;
    EXPECT_TRUE(allowed.count(Read(stored))) << "kill at rename " << n << " left " << stored.dump();
  }

  // The next start sweeps away what the kill left behind and changes nothing else.
  const Progress killed = Read(json::parse(ReadFile(save / "settings.json")));
  auto leftovers = [&] {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(save)) {
      count += entry.path().filename().string().find(".tmp-") != std::string::npos;
    }
    return count;
  };
  ASSERT_EQ(leftovers(), 1) << "the kill interrupted a save";
  const auto after = RunGame({"--headless", "--frames", "1", "--save-dir", save.string()});
  ASSERT_EQ(after.status, 0) << after.output;
  EXPECT_EQ(leftovers(), 0);
  EXPECT_EQ(Read(json::parse(ReadFile(save / "settings.json"))), killed);
}

// A win stores the level's record, its coins and the level to play next in one write; the
// last level's win stores its record, its coins and the finished run in one more.
TEST_F(StoredProgressKillTest, AKillAtEachWriteOfAWinLeavesTheOldRecordOrTheNew) {
  // coins, level, run finished, level 1 won and its coins, level 2 won
  using Road = std::tuple<int, int, int, int, int, int>;
  auto read = [](const json& stored) {
    auto get = [&](const char* key) { return stored.value(key, 0); };
    return Road{get("coin_counter_pref"), get("currentLevelPref"), get("runFinishedPref"),
                get("level-1.won"),       get("level-1.coins"),    get("level-2.won")};
  };
  const std::set<Road> allowed = {{0, 0, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 0}, {1, 1, 1, 1, 1, 1}};
  WriteFile(folder / "script.txt",
            "20 click PlayButton\n120 click WinButton\n150 click NextButton\n250 click WinButton\n"
            "280 click ExitButton\n");
  // Two levels, so the second is the last.
  json scene = json::parse(ReadFile(content / "game.scene.json"));
  scene["levels"]["files"] = json::array({"levels/level-1.tmj", "levels/level-2.tmj"});
  for (json& object : scene["objects"]) {
    if (!object.contains("components")) continue;
    for (json& component : object["components"]) {
      if (component.value("type", "") != "GameManager") continue;
      for (const char* list : {"levelsList", "startingPositionsList"}) {
        json& entries = component[list];
        entries.erase(entries.begin() + 2, entries.end());
      }
    }
  }
  WriteFile(content / "game.scene.json", scene.dump(2));
  std::vector<std::string> args = Args();
  args[2] = "300";
  auto seed = [&] {
    fs::remove_all(save);
    WriteFile(save / "settings.json", json{{"coin_counter_pref", 0}, {"restartClickPref", 0}}.dump());
  };
  seed();
  const auto full = RunGame(args);
  ASSERT_EQ(full.status, 0) << full.output;
  const json finished = json::parse(ReadFile(save / "settings.json"));
  ASSERT_EQ(read(finished), Road(1, 1, 1, 1, 1, 1)) << finished.dump();
  EXPECT_GT(finished.value("level-2.bestTime", 0), 0);

  for (int n = 1; n <= 2; ++n) {
    seed();
    const std::string inject = "rename,renameat,renameat2";
    RunGameUnder({"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + inject, "-e",
                  "inject=" + inject + ":signal=SIGKILL:when=" + std::to_string(n)},
                 args);
    const json stored = json::parse(ReadFile(save / "settings.json"), nullptr, false);
    ASSERT_TRUE(stored.is_object()) << "kill at rename " << n;
    EXPECT_TRUE(allowed.count(read(stored))) << "kill at rename " << n << " left " << stored.dump();
    EXPECT_NE(read(stored), Road(1, 1, 1, 1, 1, 1)) << "the kill at rename " << n << " came after the last save";
  }
}

}  // namespace
