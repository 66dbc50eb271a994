/*
 * Plays short scripted runs of the shipped level and checks how the hero moves, jumps and shoots.
 * For each case the fixture writes the stored settings, copies the content and runs the game
 * headless. Every traced state is reduced to a small Moment as it arrives, and the finished trace
 * goes to the case's own check function. Those functions see only samples taken some frames apart,
 * so they judge positions and ranges over time, not exact frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/Headless.h"

// The hero through the real binary on the shipped first level: scripted input in, the
// traced scene state out.
namespace {

namespace fs = std::filesystem;
using cavekey::testing::InFreshFolder;
using cavekey::testing::RunHeadless;
using cavekey::testing::WriteFile;

// Level 1: ground top at y 3, the first dip from x 15 to 17.
constexpr float GROUND_TOP = 3;
// Both edges are exclusive in the check: a hero exactly at x 15 or 17 isn't counted as over the
// dip.
constexpr float DIP_LEFT = 15;
constexpr float DIP_RIGHT = 17;
// Open flight along level 1 before the first thing that can stop an arrow.
constexpr float OPEN_FLIGHT = 40;
// Standing on ground at 3 therefore puts the hero's centre at y 3.75.
constexpr float HALF_HEIGHT = 0.75f;  // the hero's capsule
// In frames, so a run of 340 frames gives about 85 moments.
constexpr int TRACE_EVERY = 4;

// The values are copied out of the dump, so an arrow's record stays usable after the dump is gone.
struct Arrow {
  std::string name;
  float x = 0, y = 0, vx = 0, vy = 0;
};

// The position means something only when heroShown is true; otherwise it stays at 0.
struct Moment {
  int frame = 0;
  bool heroShown = false;
  float heroX = 0, heroY = 0;
  std::vector<Arrow> arrows;
};

using Trace = std::vector<Moment>;

Moment ReadMoment(const nlohmann::json& state) {
  Moment m;
  m.frame = state["frame"].get<int>();
  for (const auto& object : state["objects"]) {
    const std::string path = object["path"];
    const std::string name = object["name"];
    const auto& position = object["position"];
    // Accepts only an active direct child of /Heroes/. That prefix is 8 characters long, so a
    // further slash from index 8 on marks something deeper: "/Heroes/A" passes, "/Heroes/A/B"
    // doesn't.
    if (path.rfind("/Heroes/", 0) == 0 && path.find('/', 8) == std::string::npos && object["active"].get<bool>()) {
      m.heroShown = true;
      m.heroX = position[0];
      m.heroY = position[1];
    }
    // Only spawned copies count: an object named plain "Arrow" is passed over, while any arrow
    // name with "(Clone)" is taken, so a wrong kind of arrow reaches the check and fails there.
    if (name.find("Arrow") != std::string::npos && name.find("(Clone)") != std::string::npos) {
      const auto& velocity = object["components"]["Body"]["velocity"];
      m.arrows.push_back({name, position[0], position[1], velocity[0], velocity[1]});
    }
  }
  return m;
}

struct HeroCase {
  const char* name;
  const char* settings;
  // Passed on to the game's command line, such as --touch for the touch controls.
  std::vector<std::string> extraArgs;
  const char* script;
  int frames;
  std::function<void(const Trace&)> expect;
};

// Lets gtest show the case's name when it prints the parameter.
void PrintTo(const HeroCase& c, std::ostream* out) { *out << c.name; }

class HeroEndToEndTest : public InFreshFolder, public ::testing::WithParamInterface<HeroCase> {
 protected:
  // The callback appends to moments while the game's trace is read, so moments has to be declared
  // before the run. The final state and the log are switched off because the checks use the trace
  // alone.
  Trace Play(const HeroCase& c) {
    WriteFile(folder / "save" / "settings.json", c.settings);
    const fs::path content = cavekey::testing::CopyShowcaseContent(folder / "content");
    Trace moments;
    const auto run =
        RunHeadless(folder, {.script = c.script,
                             .frames = c.frames,
                             .content = content,
                             .traceEvery = TRACE_EVERY,
                             .stateOut = false,
                             .log = false,
                             .extra = c.extraArgs,
                             .eachTraced = [&](const nlohmann::json& state) { moments.push_back(ReadMoment(state)); }});
    // Not fatal, because a fatal gtest assertion can't be used in a function that returns a value.
    // The caller stops on an empty trace instead.
    EXPECT_EQ(run.result.status, 0) << run.result.output;
    return moments;
  }
};

TEST_P(HeroEndToEndTest, PlaysOnTheShippedLevel) {
  const HeroCase& c = GetParam();
  const Trace trace = Play(c);
  ASSERT_FALSE(trace.empty());
  ASSERT_TRUE(trace.back().heroShown) << "the hero is on the level at the end";
  c.expect(trace);
}

// Standing on the ground means the capsule's centre sits half its height above it.
bool Standing(const Moment& m) { return std::abs(m.heroY - (GROUND_TOP + HALF_HEIGHT)) < 0.05f; }

// Each sample strictly between the dip's edges must lie above standing height. At least one such
// sample is required, or a hero that never reached the dip would pass.
void RunsRightAndClearsTheDip(const Trace& trace) {
  bool crossedInTheAir = false;
  for (const Moment& m : trace) {
    if (!m.heroShown || m.heroX <= DIP_LEFT || m.heroX >= DIP_RIGHT) continue;
    EXPECT_GT(m.heroY, GROUND_TOP + HALF_HEIGHT) << "over the dip at frame " << m.frame;
    crossedInTheAir = true;
  }
  EXPECT_TRUE(crossedInTheAir);
  const Moment& end = trace.back();
  // The last sample must be beyond x 18, a full tile past the dip, so the landing isn't judged at
  // its edge.
  EXPECT_GT(end.heroX, DIP_RIGHT + 1);
  EXPECT_TRUE(Standing(end)) << "lands on the ground beyond the dip, y " << end.heroY;
}

// Gathers the first moment with an arrow, the furthest x and the last frame with an arrow in one
// pass, then judges them. Speed is checked in every sample, so an arrow that slows or drops fails.
void ShootsAnArrowThatFliesUntilItHitsSomething(const Trace& trace) {
  const Moment* first = nullptr;
  float furthest = 0;
  int lastSeen = 0;
  for (const Moment& m : trace) {
    for (const Arrow& arrow : m.arrows) {
      EXPECT_EQ(arrow.name, "Arrow(Clone)") << "the hero faces right, so no left arrow";
      EXPECT_FLOAT_EQ(arrow.vx, 80);
      EXPECT_FLOAT_EQ(arrow.vy, 0);
      if (!first) first = &m;
      // At speed 80 and 60 frames a second an arrow covers about 5.3 tiles between samples, so
      // this can fall short of the true end of the flight by that much.
      furthest = std::max(furthest, arrow.x);
      lastSeen = m.frame;
    }
  }
  ASSERT_NE(first, nullptr) << "Q with the stored bow shoots";
  // first is set only inside the loop over arrows, so this list has at least one entry.
  const Arrow& shot = first->arrows.front();
  EXPECT_GT(shot.x, first->heroX) << "in front of the hero";
  EXPECT_GT(shot.y, first->heroY) << "from the bow at chest height, above the hero's middle";
  EXPECT_LT(shot.y, first->heroY + HALF_HEIGHT) << "and below the head";
  EXPECT_GT(furthest, OPEN_FLIGHT) << "flies far along the level";
  EXPECT_LT(lastSeen, trace.back().frame) << "and is gone once it hits something";
  EXPECT_TRUE(trace.back().arrows.empty());
}

// Measures from standing height: a top y of 6.95 gives a rise of 3.2. Moments without a hero hold
// y 0 and so can't raise the maximum.
float HighestRise(const Trace& trace) {
  float highest = 0;
  for (const Moment& m : trace) highest = std::max(highest, m.heroY);
  return highest - (GROUND_TOP + HALF_HEIGHT);
}

void JumpsFromTheButton(const Trace& trace) {
  EXPECT_GT(HighestRise(trace), 3) << "a full jump clears three tiles";
  EXPECT_TRUE(Standing(trace.back())) << "and comes back down";
}

// Without touch controls the jump button is neither shown nor pressable, by a script too.
void HiddenButtonDoesNothing(const Trace& trace) {
  // The case differs from the touch button case only in lacking --touch, so a jump here could come
  // only from the hidden button. The 0.1 leaves room for small physics movement.
  EXPECT_LT(HighestRise(trace), 0.1f) << "the hero jumped from a hidden button";
  EXPECT_TRUE(Standing(trace.back()));
}

// Input starts at frame 150, once the loading screen is gone. Presses come in pairs
// four frames apart: Q is read only in physics steps, and at 60 frames/s one frame in
// six has none, so one of the two always counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroEndToEndTest,
    ::testing::Values(HeroCase{"RunJumpDip",
                               R"({"selectedHero": 0})",
                               {},
                               "5 click PlayButton\n150 key D down\n164 key Space press\n"
                               "223 key Space press\n227 key Space press\n231 key Space press\n235 key Space press\n",
                               340,
                               RunsRightAndClearsTheDip},
                      // Shot from the top of a jump, over the crates.
                      HeroCase{"StoredBowShoots",
                               R"({"selectedHero": 1, "selectedWeaponPref": 1})",
                               {},
                               "5 click PlayButton\n150 key Space press\n"
                               "165 key Q down\n167 key Q up\n169 key Q down\n171 key Q up\n",
                               340,
                               ShootsAnArrowThatFliesUntilItHitsSomething},
                      HeroCase{"TouchJumpButton",
                               R"({"selectedHero": 3, "santaUnLockedPref": 1})",
                               {"--touch"},
                               "5 click PlayButton\n150 click JumpButton\n",
                               240,
                               JumpsFromTheButton},
                      HeroCase{"HiddenJumpButton",
                               R"({"selectedHero": 3, "santaUnLockedPref": 1})",
                               {},
                               "5 click PlayButton\n150 click JumpButton\n",
                               240,
                               HiddenButtonDoesNothing}),
    [](const ::testing::TestParamInfo<HeroCase>& param) { return std::string(param.param.name); });

}  // namespace
