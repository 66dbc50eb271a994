// The enemies through the real binary: the shipped content with level 1 swapped for a
// small flat arena holding the enemies of each case, scripted input in, the traced
// scene state and the log out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ArenaMap.h"
#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::ArenaMap;
using cavekey::testing::InFreshFolder;
using cavekey::testing::RunHeadless;
using cavekey::testing::WriteFile;
using nlohmann::json;

constexpr int COLUMNS = 50;
constexpr int ROWS = 10;
constexpr int GROUND = 3;  // solid rows; the ground's top is y 3
constexpr float HERO_START = 3.5f;
constexpr float FIGURE_Y = GROUND + 0.8f;  // a capsule's centre, feet on the ground
constexpr int LEVEL_FAILED = 1;
// The archer's cadence is read to a few frames; elsewhere a coarser trace is enough.
constexpr int TRACE_EVERY = 6;
constexpr int ARCHER_TRACE_EVERY = 3;
constexpr int NO_TRACE = 0;

// Places the enemies of one case on the arena.
using Layout = std::function<void(ArenaMap&)>;

// A melee enemy standing at x, patrolling 1.5 units either way.
Layout MeleeAt(float x, float hitReducedHealth) {
  return [=](ArenaMap& map) {
    const int left = map.Point("Marker", "EnemyLeftPoint", x - 1.5f, GROUND);
    const int right = map.Point("Marker", "EnemyRightPoint", x + 1.5f, GROUND);
    map.Point("Enemy", "Enemy", x, FIGURE_Y,
              {ArenaMap::Property("leftPoint", "object", left), ArenaMap::Property("rightPoint", "object", right),
               ArenaMap::Property("fullHealth", "float", 100),
               ArenaMap::Property("hitReducedHealth", "float", hitReducedHealth)});
  };
}

Layout ArcherAt(float x, float zoneWidth) {
  return [=](ArenaMap& map) {
    map.Point("Archer", "Archer", x, FIGURE_Y,
              {ArenaMap::Property("fullHealth", "float", 100), ArenaMap::Property("zoneWidth", "float", zoneWidth)});
  };
}

// What a test reads of one traced frame.
struct Moment {
  int frame = 0;
  int gameState = -1;
  bool failedPanel = false;
  float heroX = 0, heroHealth = 0;
  bool enemy = false, enemyDead = false;
  float enemyX = 0;
  bool archerDead = false, playerOnLeft = false;
  bool burst = false;
  int heroArrows = 0;
};

Moment Read(const json& state) {
  Moment m;
  m.frame = state["frame"];
  for (const json& o : state["objects"]) {
    const std::string path = o["path"];
    const json& c = o["components"];
    if (path == "/GameManager") m.gameState = c["GameManager"]["gameState"];
    if (path == "/Canvas/FailedPanel") m.failedPanel = o["active"];
    // The chosen hero carries the tag, shown or (after a failure) not.
    if (o["tag"] == "Player" && c.contains("PlayerHealthManager")) {
      m.heroX = o["position"][0];
      m.heroHealth = c["PlayerHealthManager"]["currentHealth"];
    }
    if (path == "/Levels/level-1/Enemy") {
      m.enemy = true;
      m.enemyX = o["position"][0];
      m.enemyDead = c["EnemyManager"]["isDead"];
    }
    if (path == "/Levels/level-1/Archer") m.archerDead = c["EnemyWithBowController"]["isDead"];
    if (path == "/Levels/level-1/Archer/LeftZone") m.playerOnLeft = c["PlayerLeftDetector"]["isPlayerOnLeft"];
    if (path == "/Levels/level-1/Enemy/HitBurst") m.burst = o["active"];
    if (o["name"] == "Arrow(Clone)") ++m.heroArrows;
  }
  return m;
}

struct Played {
  std::vector<Moment> trace;
  std::string log;
  double seconds = 0;  // the game's clock at the end
  int Count(const std::string& line) const { return cavekey::testing::CountLogLines(log, line); }
};

class EnemyEndToEnd : public InFreshFolder {
 protected:
  Played Play(const Layout& layout, const std::string& settings, const std::string& script, int frames, int fps = 60,
              int traceEvery = TRACE_EVERY) {
    const fs::path content = folder / "content";
    cavekey::testing::CopyShowcaseContent(content);
    ArenaMap map(COLUMNS, ROWS, GROUND);
    map.Point("StartPosition", "StartPosition", HERO_START, GROUND);
    map.SideWalls();
    if (layout) layout(map);
    WriteFile(content / "levels" / "level-1.tmj", map.Text());
    WriteFile(folder / "save" / "settings.json", settings);
    Played run;
    // Dumping the whole scene is the dearest part of a run; each case traces what Read
    // reads: the flow, the hero, the arena level and the arrows shot (clones at the root).
    const auto result = RunHeadless(
        folder, {.script = script,
                 .frames = frames,
                 .content = content,
                 .traceEvery = traceEvery,
                 .traceOnly = {"/GameManager", "/Canvas/FailedPanel", "/Hero", "/Levels/level-1/", "/Arrow"},
                 .extra = {"--fps", std::to_string(fps), "--ads", "none"},
                 .eachTraced = [&](const json& state) { run.trace.push_back(Read(state)); }});
    EXPECT_EQ(result.result.status, 0) << result.result.output;
    run.log = result.log;
    run.seconds = result.state.value("time", 0.0);
    return run;
  }
};

// Frames at which the hero's health fell, and by how much.
std::vector<std::pair<int, float>> Drops(const std::vector<Moment>& trace) {
  std::vector<std::pair<int, float>> drops;
  for (size_t i = 1; i < trace.size(); ++i) {
    if (trace[i].heroHealth < trace[i - 1].heroHealth) {
      drops.push_back({trace[i].frame, trace[i - 1].heroHealth - trace[i].heroHealth});
    }
  }
  return drops;
}

TEST_F(EnemyEndToEnd, AMeleeEnemyPatrolsChasesStrikesAndFallsToTheSword) {
  // Far from the hero it patrols for five seconds; then the hero walks up and swings.
  std::string script = "5 click PlayButton\n330 key D down\n480 key D up\n";
  for (int frame = 500; frame < 860; frame += 40) script += std::to_string(frame) + " key Q press\n";
  const Played run = Play(MeleeAt(25.5f, 34), R"({"selectedHero": 0})", script, 900);
  ASSERT_FALSE(run.trace.empty());

  float lowest = 1e9f, highest = -1e9f;
  for (const Moment& m : run.trace) {
    if (m.frame > 320) break;
    lowest = std::min(lowest, m.enemyX);
    highest = std::max(highest, m.enemyX);
  }
  EXPECT_NEAR(lowest, 24, 0.1f) << "turns at the left marker";
  EXPECT_NEAR(highest, 27, 0.1f) << "and at the right one";

  const auto drops = Drops(run.trace);
  ASSERT_FALSE(drops.empty()) << "the enemy's club reaches the hero";
  for (const auto& [frame, amount] : drops) EXPECT_FLOAT_EQ(amount, 10) << "frame " << frame;
  EXPECT_EQ(run.Count("Enter here in collision with enemyweapon"), static_cast<int>(drops.size()));
  EXPECT_TRUE(run.trace.back().enemyDead) << "three blows of 34 kill it";
  EXPECT_EQ(run.Count("Current health: 66"), 1);
  EXPECT_EQ(run.Count("Current health: -2"), 1);
  EXPECT_GT(run.trace.back().heroHealth, 0);
}

TEST_F(EnemyEndToEnd, TwoArrowsKillAMeleeEnemyAndVanishInABurst) {
  const Played run = Play(MeleeAt(25.5f, 34), R"({"selectedHero": 1, "selectedWeaponPref": 1})",
                          "5 click PlayButton\n200 key Q press\n260 key Q press\n", 320, 60, 10);
  const Moment& end = run.trace.back();
  EXPECT_TRUE(end.enemyDead);
  EXPECT_EQ(run.Count("Arrow attack"), 2);
  EXPECT_TRUE(std::any_of(run.trace.begin(), run.trace.end(), [](const Moment& m) { return m.heroArrows > 0; }))
      << "the arrows flew";
  EXPECT_EQ(end.heroArrows, 0) << "both arrows were taken";
  EXPECT_TRUE(end.burst);
  EXPECT_EQ(end.heroHealth, 100);
}

TEST_F(EnemyEndToEnd, AnArchersArrowsCostTwentyOnTheirCadence) {
  // The hero walks into the archer's left zone and stays.
  const Played run = Play(ArcherAt(14.5f, 6), R"({"selectedHero": 0})",
                          "5 click PlayButton\n150 key D down\n190 key D up\n", 600, 60, ARCHER_TRACE_EVERY);
  int entered = -1;
  for (const Moment& m : run.trace) {
    if (m.playerOnLeft) {
      entered = m.frame;
      break;
    }
  }
  ASSERT_GE(entered, 0);
  const auto drops = Drops(run.trace);
  ASSERT_EQ(drops.size(), 3u);
  for (size_t i = 0; i < drops.size(); ++i) {
    EXPECT_FLOAT_EQ(drops[i].second, 20);
    // Made about 2.2 s after the hero came in, then every 2 s (60 frames a second), each
    // a few frames of flight before it lands.
    const int made = 132 + 120 * static_cast<int>(i);
    EXPECT_GE(drops[i].first - entered, made - ARCHER_TRACE_EVERY) << "arrow " << i;
    EXPECT_LE(drops[i].first - entered, made + 10) << "arrow " << i;
    if (i > 0) {
      EXPECT_NEAR(drops[i].first - drops[i - 1].first, 120, ARCHER_TRACE_EVERY) << "arrow " << i;
    }
  }
  EXPECT_FALSE(run.trace.back().archerDead);
}

TEST_F(EnemyEndToEnd, AHeroBeatenByEnemiesFailsTheLevel) {
  const Layout both = [](ArenaMap& map) {
    MeleeAt(12.5f, 34)(map);
    ArcherAt(20.5f, 14)(map);
  };
  const Played run =
      Play(both, R"({"selectedHero": 0})", "5 click PlayButton\n150 key D down\n200 key D up\n", 900, 60, 60);
  const Moment& end = run.trace.back();
  EXPECT_LE(end.heroHealth, 0);
  EXPECT_EQ(end.gameState, LEVEL_FAILED);
  EXPECT_TRUE(end.failedPanel);
}

// One press of the attack key is one bow shot whatever the frame rate: at 144 frames/s
// most frames have no physics step, at 30 every frame has two.
TEST_F(EnemyEndToEnd, EachPressOfQIsOneAttackAtAnyFrameRate) {
  constexpr int PRESSES = 4;
  for (int fps : {30, 50, 60, 144}) {
    SCOPED_TRACE(fps);
    const int start = fps * 5 / 2;  // the loading screen takes 2.5 s
    std::string script = "5 click PlayButton\n";
    for (int i = 0; i < PRESSES; ++i) script += std::to_string(start + i * fps / 3) + " key Q press\n";
    const int frames = start + PRESSES * fps / 3 + fps / 2;
    const Played run = Play(nullptr, R"({"selectedHero": 0, "selectedWeaponPref": 1})", script, frames, fps, NO_TRACE);
    EXPECT_NEAR(run.seconds, static_cast<double>(frames) / fps, 1e-3) << "the run plays at its frame rate";
    EXPECT_EQ(run.Count("Name: Arrow(Clone)"), PRESSES);
    fs::remove_all(folder / "content");
  }
}

}  // namespace
