// The loading screen covers the first two seconds of every level while the level already
// runs, so a player who holds Right through it comes out of it well into the level. Every
// shipped level gives that player time to see what is ahead: no hit and no death while the
// screen is up or in the moment after it goes, and no goblin already giving chase when it
// goes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "replays/Played.h"

namespace {

using cavekey::testing::GameManagerOf;
using cavekey::testing::InFreshFolder;
using cavekey::testing::IsActive;
using cavekey::testing::Play;
using cavekey::testing::Played;
using cavekey::testing::ShippedLevelCount;
using nlohmann::json;

// At the hero's run speed (8 tiles a second) the 6 tiles a hazard must show before the
// hero reaches it take 45 frames.
constexpr int SEEING_FRAMES = 45;
constexpr int FRAMES = 200;
constexpr int TRACE_EVERY = 5;

// The hero of a fresh save, wherever it is in the tree (a platform carries it as a child).
const json* Hero(const json& dump) {
  for (const json& object : dump["objects"]) {
    if (object["name"] == "Hero" && object["components"].contains("PlayerHealthManager")) return &object;
  }
  return nullptr;
}

// The live goblins of a state dump that chase or strike the hero.
std::vector<std::string> Chasing(const json& dump) {
  std::vector<std::string> chasing;
  for (const json& object : dump["objects"]) {
    const json* enemy = object["components"].contains("EnemyManager") ? &object["components"]["EnemyManager"] : nullptr;
    if (enemy && !(*enemy)["isDead"].get<bool>() &&
        ((*enemy)["isPlayerClose"].get<bool>() || (*enemy)["canAttackPlayer"].get<bool>())) {
      chasing.push_back(object["path"]);
    }
  }
  return chasing;
}

class RunInTest : public InFreshFolder, public ::testing::WithParamInterface<int> {};

TEST_P(RunInTest, HoldingRightThroughTheLoadingScreenIsFair) {
  const int level = GetParam();
  // The level (its goblins, and the hero while a platform carries it), the hero, the panels.
  const Played run = Play(folder, level, "0 key Right down\n", FRAMES, TRACE_EVERY,
                          {"/Levels/level-" + std::to_string(level) + "/", "/Hero", "/Canvas/LoadingPanel",
                           "/Canvas/FailedPanel", "/GameManager"});
  int shown = -1;
  for (const json& dump : run.trace) {
    const int frame = dump["frame"];
    if (shown < 0 && !IsActive(dump, "/Canvas/LoadingPanel")) {
      shown = frame;
      EXPECT_EQ(Chasing(dump), std::vector<std::string>()) << "level " << level << ": chasing when the level shows";
    }
    if (shown >= 0 && frame > shown + SEEING_FRAMES) break;
    ASSERT_FALSE(IsActive(dump, "/Canvas/FailedPanel")) << "level " << level << " lost at frame " << frame;
    const json* hero = Hero(dump);
    ASSERT_TRUE(hero) << "frame " << frame;
    EXPECT_EQ((*hero)["components"]["PlayerHealthManager"]["currentHealth"], 100.0)
        << "level " << level << ": the hero was hurt at frame " << frame << " (x " << (*hero)["position"][0] << ")";
    EXPECT_EQ(GameManagerOf(dump)["currentLevel"], level - 1);
  }
  EXPECT_GE(shown, 0) << "the loading screen never went";
}

INSTANTIATE_TEST_SUITE_P(Levels, RunInTest, ::testing::Range(1, ShippedLevelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Level" + std::to_string(param.param);
                         });

}  // namespace
