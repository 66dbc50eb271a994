// The level rules of --check, each fault on a small map standing in for level 1, and the
// kill zone under a pit: sized by its Tiled rectangle, it fails the level on entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "support/ArenaMap.h"
#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::ArenaMap;
using cavekey::testing::CopyShowcaseContent;
using cavekey::testing::FindObject;
using cavekey::testing::InFreshFolder;
using cavekey::testing::RunGame;
using cavekey::testing::RunHeadless;
using cavekey::testing::WriteFile;
using nlohmann::json;

// The reference holds the id of another object in the map. An id of 0 is Tiled's value for no
// object, which the missing patrol end case relies on.
json Ref(const std::string& name, int id) { return ArenaMap::Property(name, "object", id); }

// A 30 x 10 flat level on 2 solid rows with everything a level needs (a name, a start, a
// chest with its key, a secret, a cave door) and patrol ends for an enemy.
struct SmallLevel {
  ArenaMap map{30, 10, 2};
  // Ids handed out by the map, kept so that cases can refer to these objects.
  int start = 0, chest = 0, left = 0, right = 0;

  // Builds a level that passes the check, so each case can break one thing. The order matters for
  // the chest: its property needs the id of the key, which must be placed first.
  SmallLevel() {
    map.SideWalls();
    start = map.Point("StartPosition", "StartPosition", 2.5f, 2);
    const int key = map.Point("Key", "Key", 10.5f, 2.5f);
    chest = map.Point("Chest", "Chest", 10.5f, 2.5f, json::array({Ref("keyObject", key)}));
    left = map.Point("", "EnemyLeft", 14.5f, 2);
    right = map.Point("", "EnemyRight", 20.5f, 2);
    map.Point("CaveDoor", "CaveDoor", 27.5f, 2);
  }
  // Takes the ends as ids so that a case can swap them or pass 0. The enemy stands at column 17.5,
  // between the markers at 14.5 and 20.5.
  void Enemy(int leftId, int rightId) {
    map.Point("Enemy", "Enemy", 17.5f, 2.8f, json::array({Ref("leftPoint", leftId), Ref("rightPoint", rightId)}));
  }
  // A rectangle in tiles, (x, y) its lower-left corner; Tiled counts y down.
  void Box(const std::string& type, float x, float y, float width, float height,
           const json& properties = json::array()) {
    // The 10 is the map's height in tiles. A box at (6, 2) sized 3 by 1.5 gets x = 384 and y = (10
    // - 2 - 1.5) * 64 = 416, its upper edge in Tiled's downward count. Ids run from 100 in order
    // of adding, and the boxes wait here until Text() puts them into the map.
    boxes.push_back({{"id", 100 + static_cast<int>(boxes.size())},
                     {"name", type},
                     {"type", type},
                     {"rotation", 0},
                     {"visible", true},
                     {"x", x * 64},
                     {"y", (10 - y - height) * 64},
                     {"width", width * 64},
                     {"height", height * 64},
                     {"properties", properties}});
  }
  // The level's secret, over columns 12-14, with these properties (its cover among them).
  void Secret(const json& properties) { secret = properties; }
  // The map with the key hidden, as a chest wants it, and the secret.
  std::string Text() const {
    // The switches are applied to a parsed copy when the text is made, so a case may set them in
    // any order and the map itself stays unchanged.
    json m = json::parse(map.Text());
    if (named) m["properties"] = json::array({ArenaMap::Property("name", "string", "Small Level")});
    // Box() appends to the list, so the secret goes into a copy. This lets Text() stay const, and
    // calling it twice doesn't add the secret twice.
    SmallLevel withSecret = *this;
    if (!secret.is_null()) withSecret.Box("Secret", 12, 2, 3, 3, secret);
    for (json& layer : m["layers"]) {
      if (!layer.contains("objects")) continue;
      json kept = json::array();
      for (json& o : layer["objects"]) {
        // Matches the type and not the name, so leaving out Chest removes each chest whatever it
        // is called.
        if (without.count(o["type"])) continue;
        if (o["type"] == "Key") o["visible"] = false;
        // Emptying the properties drops the chest's reference while the key itself stays in the
        // level.
        if (o["type"] == "Chest" && !chestNamesKey) o["properties"] = json::array();
        kept.push_back(o);
      }
      // Boxes join after the filter, so the list of left-out types has no effect on them.
      for (const json& box : withSecret.boxes) kept.push_back(box);
      layer["objects"] = kept;
    }
    return m.dump(1);
  }
  json boxes = json::array();
  // When false, the map is written without the name property set in Text().
  bool named = true;
  // Hidden behind the ground layer, which fades when the hero walks in; null: no secret.
  json secret = json::array({ArenaMap::Property("cover", "string", "Ground")});
  std::set<std::string> without;  // the types of object left out of the map
  // When false, chests lose their properties, and the key reference with them.
  bool chestNamesKey = true;
};

struct RuleCase {
  const char* name;
  // Changes the sound level in place, before it is turned into text.
  std::function<void(SmallLevel&)> edit;
  const char* fault;  // empty: the level passes
};

class LevelRulesTest : public InFreshFolder, public ::testing::WithParamInterface<RuleCase> {};

// Swaps the altered level into a copy of the content, runs the check and looks for the expected
// words among the lines about that level.
TEST_P(LevelRulesTest, CheckNamesTheFault) {
  SmallLevel level;
  GetParam().edit(level);
  const fs::path content = CopyShowcaseContent(folder / "content");
  // Written after the copy, so it replaces the level 1 that came with the content.
  WriteFile(content / "levels" / "level-1.tmj", level.Text());
  const auto run = RunGame({"--check", "--content", content.string()});
  // Only level 1's faults: the shipped levels beside it have their own.
  std::string faults;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    // Lines that report on other files are dropped, so a fault there can neither satisfy nor spoil
    // a case.
    if (line.starts_with("levels/level-1.tmj:")) faults += line + "\n";
  }
  const std::string fault = GetParam().fault;
  if (fault.empty()) {
    // The exit status is left out here, because faults in other levels could make it non-zero even
    // when this level passes.
    EXPECT_EQ(faults, "");
  } else {
    EXPECT_EQ(run.status, 2) << run.output;
    // A substring is enough, so one edit may cause further faults without failing the case.
    EXPECT_NE(faults.find(fault), std::string::npos) << faults;
  }
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// made of letters, digits or underscores, hence Sound or TwoStarts and not sentences.
INSTANTIATE_TEST_SUITE_P(
    Faults, LevelRulesTest,
    ::testing::Values(
        RuleCase{"Sound", [](SmallLevel& l) { l.Enemy(l.left, l.right); }, ""},
        RuleCase{"Unnamed", [](SmallLevel& l) { l.named = false; },
                 "has no name: give the map a text property \"name\""},
        RuleCase{"TwoStarts", [](SmallLevel& l) { l.map.Point("StartPosition", "StartPosition", 5.5f, 2); },
                 "has 2 start positions"},
        RuleCase{"NoChest",
                 [](SmallLevel& l) {
                   // The key goes with the chest, so no key is left lying in the level without its
                   // owner.
                   l.without = {"Chest", "Key"};
                 },
                 "has 0 chests"},
        RuleCase{"ChestWithoutKey", [](SmallLevel& l) { l.chestNamesKey = false; },
                 "keyObject\": is not set: the chest holds no key"},
        RuleCase{"NoSecret", [](SmallLevel& l) { l.secret = nullptr; }, "has no secret: a level hides at least one"},
        RuleCase{"NoDoor", [](SmallLevel& l) { l.without = {"CaveDoor"}; }, "has 0 cave doors"},
        RuleCase{"SecondChestWithoutKey", [](SmallLevel& l) { l.map.Point("Chest", "Chest2", 12.5f, 2.5f); },
                 "has 2 chests"},
        RuleCase{"SecondDoor", [](SmallLevel& l) { l.map.Point("CaveDoor", "CaveDoor2", 24.5f, 2); },
                 "has 2 cave doors"},
        RuleCase{"PatrolEndsSwapped", [](SmallLevel& l) { l.Enemy(l.right, l.left); },
                 "leftPoint\": must lie left of rightPoint"},
        RuleCase{"PatrolEndMissing", [](SmallLevel& l) { l.Enemy(l.left, 0); }, "rightPoint\": is not set"},
        RuleCase{"CoinInTheGround", [](SmallLevel& l) { l.map.Point("Coin", "Buried", 6.5f, 1.5f); },
                 "stands inside solid ground"},
        RuleCase{"SecretWithoutCover", [](SmallLevel& l) { l.Secret(json::array()); },
                 "object \"/Levels/level-1/Secret\": field \"SecretController.cover\": reference is not set"},
        RuleCase{"SecretCoverDrawsNothing",
                 [](SmallLevel& l) {
                   // The spot is a bare point with no type. The reference therefore resolves, and
                   // the fault is that its target has nothing to fade, unlike the case above where
                   // no cover is set.
                   l.map.Point("", "Spot", 13.5f, 3);
                   l.Secret(json::array({ArenaMap::Property("cover", "string", "Spot")}));
                 },
                 "\"/Levels/level-1/Secret\": field \"SecretController.cover\": draws nothing"},
        RuleCase{"SecretCoverIsItself",
                 [](SmallLevel& l) { l.Secret(json::array({ArenaMap::Property("cover", "string", "Secret/Hint")})); },
                 "\"SecretController.cover\": must be the layer in front of the place"},
        RuleCase{"SecretFadesBackwards",
                 [](SmallLevel& l) {
                   // Secret() replaces the whole property list, so a valid cover is given again.
                   // Without it the missing cover would be a fault as well.
                   l.Secret(json::array({ArenaMap::Property("cover", "string", "Ground"),
                                         ArenaMap::Property("fadeSeconds", "float", -1)}));
                 },
                 "\"SecretController.fadeSeconds\": must not be negative"},
        RuleCase{"CheckpointFlagElsewhere",
                 [](SmallLevel& l) {
                   // The name resolves to the level's key, an object that exists but isn't part of
                   // the checkpoint.
                   l.map.Point("Checkpoint", "Flag", 8.5f, 2,
                               json::array({ArenaMap::Property("flagAnimation", "string", "Key")}));
                 },
                 "\"/Levels/level-1/Flag\": field \"CheckpointController.flagAnimation\": must be on the checkpoint"},
        RuleCase{"CheckpointEffectShownAtStart",
                 [](SmallLevel& l) {
                   // The spot is left visible, while an effect is expected to be hidden until the
                   // flag is raised.
                   const int spot = l.map.Point("", "Spot", 8.5f, 4);
                   l.map.Point("Checkpoint", "Flag", 8.5f, 2, json::array({Ref("raiseEffect", spot)}));
                 },
                 "\"CheckpointController.raiseEffect\": starts shown"},
        RuleCase{"LiftMarkersSwapped",
                 [](SmallLevel& l) {
                   // For a vertical lift, leftObject is the lower end and rightObject the upper.
                   // Here they are handed over the wrong way round: left at height 8, right at
                   // height 3.
                   const int low = l.map.Point("", "Low", 24.5f, 3);
                   const int high = l.map.Point("", "High", 24.5f, 8);
                   l.Box("MovingPlatform", 23, 2.5f, 3, 0.5f,
                         json::array({Ref("leftObject", high), Ref("rightObject", low),
                                      ArenaMap::Property("vertical", "bool", true)}));
                 },
                 "\"MovingPlatformController.rightObject\": must stand above leftObject"}),
    [](const ::testing::TestParamInfo<RuleCase>& param) { return std::string(param.param.name); });

// The hero walks right into a kill zone lying on the ground: its box is the rectangle, and
// entering it fails the level.
using KillZoneTest = InFreshFolder;

TEST_F(KillZoneTest, ItsBoxIsTheRectangleAndEnteringItFailsTheLevel) {
  SmallLevel level;
  // The zone's left edge is 3.5 tiles right of the start at column 2.5, and it rests on the ground
  // at height 2, so a hero walking right must enter it.
  level.Box("KillZone", 6, 2, 3, 1.5f);
  const fs::path content = CopyShowcaseContent(folder / "content");
  WriteFile(content / "levels" / "level-1.tmj", level.Text());
  // The key goes down on frame 0 and is never released, so the hero walks for the whole run of 150
  // frames.
  const auto run = RunHeadless(
      folder, {.script = "0 key Right down\n", .frames = 150, .level = "1", .content = content, .log = false});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  // Both start as null and are filled only if the object is found. A missing zone stops at the
  // assertion below, and a missing manager makes the gameState comparison fail without a null
  // pointer being read.
  json zone, manager;
  if (const json* found = FindObject(run.state, "/Levels/level-1/KillZone")) zone = *found;
  if (const json* found = FindObject(run.state, "/GameManager")) manager = (*found)["components"]["GameManager"];
  ASSERT_FALSE(zone.is_null());
  EXPECT_EQ(zone["components"]["BoxCollider"]["size"], json::array({3.0, 1.5}));
  // The position is the centre of the rectangle, not its corner: 6 + 3 / 2 = 7.5 across and 2 +
  // 1.5 / 2 = 2.75 up.
  EXPECT_EQ(zone["position"], json::array({7.5, 2.75, 0.0}));
  EXPECT_EQ(manager["gameState"], 1) << "the level failed";
}

}  // namespace
