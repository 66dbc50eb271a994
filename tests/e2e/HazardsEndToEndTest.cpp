// Level 1's lever door, spiked pit and moving platform through the real binary: scripted
// input in, the traced scene state and the log out.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::CountLogLines;
using cavekey::testing::FindObject;
using cavekey::testing::InFreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunHeadless;
using cavekey::testing::WriteFile;
using nlohmann::json;

constexpr int PLAYING = 4;
constexpr int LEVEL_FAILED = 1;
// Pixels per tile: the map stores positions in pixels, while the dumps and the constants below
// count in tiles, so 6784 pixels is column 106.
constexpr float TILE = 64;
// The section of level 1 these runs play: the lever door, the pit, the gap.
constexpr float SECTION_LEFT = 85;
// Exclusive: an object at column 109.9 stays in the section, one at exactly 110 is dropped.
constexpr float SECTION_RIGHT = 110;
constexpr float RIGHT_LEDGE = 106;  // first column past the gap
constexpr float GROUND_TOP = 3;

using SectionRun = cavekey::testing::HeadlessResult;

// Returns the first match in dump order, or null. The pointer points into the dump, so it must not
// outlive it.
const json* Find(const json& dump, const std::function<bool(const json&)>& match) {
  for (const json& object : dump["objects"]) {
    if (match(object)) return &object;
  }
  return nullptr;
}

// A missing name is recorded as a failure and yields a shared null value, so the reference stays
// valid. Indexing that const null by key throws, which ends the test after the message that names
// the object.
const json& Named(const json& dump, const std::string& name) {
  static const json none;
  const json* found = Find(dump, [&](const json& o) { return o["name"] == name; });
  EXPECT_NE(found, nullptr) << "no object " << name;
  return found ? *found : none;
}

const json& Hero(const json& dump) { return Named(dump, "Hero"); }
const json& Manager(const json& dump) { return Named(dump, "GameManager")["components"]["GameManager"]; }
// An object absent from the dump counts as not shown, the same as an inactive one.
bool Shown(const json& dump, const std::string& path) {
  const json* found = FindObject(dump, path);
  return found && (*found)["active"].get<bool>();
}

struct SectionCase {
  const char* name;
  // A tile column. The hero is put at its middle, so 85 becomes 85.5 tiles, or 5472 pixels.
  float startColumn;
  // A saw blade hung in the hero's way, at this column (0: none).
  float sawColumn;
  // Stored settings to start from; empty for a fresh save.
  const char* settings;
  // One input per line: the frame, the kind of input, then its target. A key that goes down with
  // no matching up stays held to the end of the run.
  const char* script;
  int frames;
  std::function<void(const SectionRun&)> expect;
};

// GoogleTest finds this by argument lookup and prints the sentence in its reports instead of the
// raw bytes of the struct.
void PrintTo(const SectionCase& c, std::ostream* out) { *out << c.name; }

class HazardsEndToEndTest : public InFreshFolder, public ::testing::WithParamInterface<SectionCase> {
 protected:
  // The shipped content with level 1 cut down to this section, the hero starting in it.
  fs::path SectionContent(float startColumn, float sawColumn) const {
    const fs::path content = folder / "content";
    cavekey::testing::CopyShowcaseContent(content);
    const fs::path mapFile = content / "levels" / "level-1.tmj";
    json map = json::parse(ReadFile(mapFile));
    // Objects are filtered into a new array that replaces the old one at the end, because erasing
    // from an array while looping over it would invalidate the loop.
    for (json& layer : map["layers"]) {
      if (!layer.contains("objects")) continue;
      json kept = json::array();
      for (json& object : layer["objects"]) {
        const float column = object["x"].get<float>() / TILE;
        const std::string type = object.value("type", "");
        // Tested before the range check, so the start survives even when it begins outside the
        // section, as in the arrow case at column 80. Side walls are kept wherever they stand.
        if (object["name"] == "StartPosition") {
          object["x"] = (startColumn + 0.5f) * TILE;
        } else if (type != "SideWall" && (column < SECTION_LEFT || column >= SECTION_RIGHT)) {
          continue;
        }
        kept.push_back(object);
      }
      if (sawColumn > 0) {
        // The saw takes the map's next free id and moves the counter on, so its id can't clash
        // with an existing object's.
        const int id = map["nextobjectid"].get<int>();
        map["nextobjectid"] = id + 1;
        // A tile object one tile above the ground: its centre at the hero's chest.
        kept.push_back({{"id", id},
                        {"name", "Saw"},
                        {"type", "Obstacle"},
                        {"rotation", 0},
                        {"visible", true},
                        {"x", sawColumn * TILE},
                        {"y", (map["height"].get<float>() - GROUND_TOP - 1.2f) * TILE},
                        {"width", TILE},
                        {"height", TILE}});
      }
      layer["objects"] = kept;
    }
    WriteFile(mapFile, map.dump(1));
    return content;
  }

  SectionRun Play(const SectionCase& c) {
    // The settings must be on disk before the game starts. An empty string writes no file.
    if (*c.settings) WriteFile(folder / "save" / "settings.json", c.settings);
    return RunHeadless(folder, {.script = c.script,
                                .frames = c.frames,
                                .content = SectionContent(c.startColumn, c.sawColumn),
                                .traceEvery = 5,
                                // The traced moments are read for the door and the hero.
                                .traceOnly = {"/Levels/level-1/", "/Hero"},
                                .extra = {"--ads", "none"}});
  }
};

TEST_P(HazardsEndToEndTest, PlaysTheSection) {
  const SectionCase& c = GetParam();
  const SectionRun run = Play(c);
  // These are fatal checks because the expectations index into the state and the trace: a failed
  // run stops here with the program's output instead of failing later on missing data.
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  ASSERT_TRUE(run.state.is_object());
  ASSERT_FALSE(run.trace.empty());
  c.expect(run);
}

// Height of the lower end of the door. It rises as the door opens, so comparing it with the ground
// gives the clearance beneath.
float DoorFoot(const json& dump) { return Named(dump, "Bottom")["position"][1].get<float>(); }

const SectionCase SECTION_CASES[] = {
    {"a sword blow raises the door and the spiked pit kills", 85, 0, "",
     "10 click PlayButton\n40 key Q press\n420 key D down\n", 600,
     [](const SectionRun& run) {
       EXPECT_NE(run.log.find("Collision tag: PlayerWeapon Is attack pressed: True"), std::string::npos);
       // Before the walk the door stood high enough to pass under, and it never came down.
       const json* beforeWalk = nullptr;
       // Moments come in frame order, so the last one to pass the test wins: the latest at or
       // before frame 415, just ahead of the key press at 420 that starts the walk.
       for (const json& moment : run.trace) {
         if (moment["frame"].get<int>() <= 415) beforeWalk = &moment;
       }
       ASSERT_NE(beforeWalk, nullptr);
       // Together these two bounds hold the foot between 4.75 and 4.95: high enough for the hero,
       // yet stopped and not still climbing.
       EXPECT_GE(DoorFoot(*beforeWalk), GROUND_TOP + 1.75f);
       EXPECT_LT(DoorFoot(*beforeWalk), GROUND_TOP + 1.75f + 0.2f);
       // Equal heights some 180 frames apart show that the door stays put once open.
       EXPECT_FLOAT_EQ(DoorFoot(run.state), DoorFoot(*beforeWalk));
       // One death, one failure: the panel, the hidden hero and one count for the adverts.
       EXPECT_EQ(Manager(run.state)["gameState"], LEVEL_FAILED);
       EXPECT_TRUE(Shown(run.state, "/Canvas/FailedPanel"));
       EXPECT_FALSE(Shown(run.state, "/Canvas/GamePanel"));
       EXPECT_FALSE(Hero(run.state)["active"].get<bool>());
       EXPECT_EQ(Manager(run.state)["gameOverCounter"], 1);
       // At most one line, so a second entry into the spikes after the death would fail here.
       EXPECT_LE(CountLogLines(run.log, "Enter here in level failed by spikes"), 1);
       EXPECT_TRUE(Hero(run.state)["components"]["RigAnimator"]["dead"].get<bool>());
     }},
    {"an arrow pulls the lever from afar", 80, 0, R"({"selectedWeaponPref": 1})",
     "10 click PlayButton\n40 key Q press\n", 200,
     [](const SectionRun& run) {
       // The text stops before the True or False, so the hit counts whatever the attack key is
       // doing when the arrow lands.
       EXPECT_EQ(CountLogLines(run.log, "Collision tag: Arrow Is attack pressed: "), 1) << "seen once, then destroyed";
       EXPECT_EQ(Find(run.state, [](const json& o) { return o["name"] == "Arrow(Clone)"; }), nullptr);
       // The run ends at frame 200, perhaps mid-rise, so this asks for half a tile of lift and not
       // the full opening checked in the sword case.
       EXPECT_GT(DoorFoot(run.state), GROUND_TOP + 0.5f) << "the door is rising";
     }},
    {"a saw blade in the way kills", 94, 97, "", "10 click PlayButton\n150 key D down\n", 240,
     [](const SectionRun& run) {
       EXPECT_EQ(CountLogLines(run.log, "Enter here in collision with player"), 1);
       EXPECT_EQ(Manager(run.state)["gameState"], LEVEL_FAILED);
       EXPECT_TRUE(Shown(run.state, "/Canvas/FailedPanel"));
       EXPECT_EQ(Manager(run.state)["gameOverCounter"], 1);
       EXPECT_TRUE(Hero(run.state)["components"]["RigAnimator"]["dead"].get<bool>());
     }},
    {"the moving platform carries the hero over the spiked gap", 95, 0, "",
     "10 click PlayButton\n20 key D down\n28 key D up\n366 key D down\n376 key D up\n545 key D down\n575 key D up\n",
     640,
     [](const SectionRun& run) {
       // The timed key presses must bring the hero to the platform while it is in reach. This flag
       // proves the ride took place, since the height check inside the loop would pass unnoticed
       // if no moment matched.
       bool rode = false;
       for (const json& moment : run.trace) {
         const std::string path = Hero(moment)["path"];
         // The hero becomes a child of the platform while riding, so the platform's name appears
         // in the hero's path.
         if (path.find("/MovingPlatform/") != std::string::npos) {
           rode = true;
           // Standing on the platform, not sinking into it or sliding off.
           EXPECT_NEAR(Hero(moment)["position"][1].get<float>(), GROUND_TOP + 0.75f, 0.05f) << moment["frame"];
         }
       }
       EXPECT_TRUE(rode) << "the hero never stood on the platform";
       const json& hero = Hero(run.state);
       EXPECT_EQ(Manager(run.state)["gameState"], PLAYING);
       EXPECT_TRUE(hero["active"].get<bool>());
       // Past 106.5, half a tile beyond the edge of the ledge, so a hero still hanging at the
       // brink doesn't count.
       EXPECT_GT(hero["position"][0].get<float>(), RIGHT_LEDGE + 0.5f) << "across the gap";
       EXPECT_NEAR(hero["position"][1].get<float>(), GROUND_TOP + 0.75f, 0.05f);
       EXPECT_EQ(hero["path"], "/Hero") << "off the platform the hero has no parent";
       EXPECT_EQ(run.log.find("Enter here in level failed by spikes"), std::string::npos);
     }},
};

// No name generator is given, so the tests are numbered from 0. The case names contain spaces,
// which GoogleTest doesn't accept in test names.
INSTANTIATE_TEST_SUITE_P(Level1, HazardsEndToEndTest, ::testing::ValuesIn(SECTION_CASES));

}  // namespace
