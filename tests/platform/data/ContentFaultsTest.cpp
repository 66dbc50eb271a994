/*
 * Loads deliberately broken content through SceneLoader and compares the fault lines it returns,
 * word for word and in order, with the expected ones. A table feeds one parameterised test: each
 * row becomes files in a ContentFixture, which are loaded into a fresh TestScene. Two more loads
 * build their own content, for the object limits and for a link that leads out of the folder, and
 * one test hands paths straight to ContentReader::Resolve. The test types have to be registered
 * before a load, since scenes, prefabs and maps name their components by registered type.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ContentFixture.h"
#include "platform/data/ContentLimits.h"
#include "platform/data/SceneLoader.h"
#include "support/TestScene.h"

namespace cavekey::testing {
namespace {

using platform::SceneLoader;
using Files = std::vector<std::pair<std::string, std::string>>;

// One row of the table: the content to write and the complete list of faults it must cause.
struct FaultCase {
  const char* label;
  // Pairs of a path relative to the content folder and the text of that file. A row brings its own
  // game.scene.json, and the test supplies the Probe prefab.
  Files files;
  // The lines in the order the loader returns them, which need not be the order of the text. In
  // "numbers out of range in the scene" the fields are written speed, offset, count but reported
  // count, offset, speed, and in "object keys" the unknown "colour" comes after the faults of the
  // known keys.
  std::vector<std::string> expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// FaultCase. Without it a failing row would be printed as raw bytes instead of its label.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }

// One object "A" holding a Probe whose fields are `probe` (a JSON members text).
std::string SceneWithProbe(const std::string& probe) {
  // The text is pasted in after a comma, so it must hold at least one member and no leading comma.
  // Empty text would leave a trailing comma, and the case would then report bad JSON instead of
  // the fault it is about.
  return R"({"objects": [{"name": "A", "components": [{"type": "Probe", )" + probe + "}]}]}";
}

// A scene whose only level is levels/l.tmj. The rows that use it expect the level's objects under
// /Levels/l, so a Probe named P is reported as "/Levels/l/P".
std::string LevelScene() { return ContentFixture::SceneWithLevels({"levels/l.tmj"}); }

// A map object of class Probe, named P and with id 1, placed as a point. Here the comma is added
// only when there are further members, so empty text is fine, unlike in SceneWithProbe.
std::string OneObject(const std::string& members) {
  return R"({"id": 1, "name": "P", "type": "Probe", "x": 32, "y": 32, "width": 0, "height": 0, "point": true)" +
         (members.empty() ? "" : ", " + members) + "}";
}

class ContentFaultsTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  // Needed before each load: without the registration every Probe would be reported as an unknown
  // component type and hide the fault under test.
  void SetUp() override { RegisterDataTestTypes(); }
};

// Writes the row's files, loads them once and compares all the lines together, so a missing,
// extra, reordered or reworded line fails the row.
TEST_P(ContentFaultsTest, ReportsEachFaultOnItsOwnLine) {
  const FaultCase& c = GetParam();
  ContentFixture content;
  // Maps create a Probe from this prefab by its class name. Its target is filled in because an
  // unset public reference is a fault of its own, which would otherwise add a line to the rows
  // that place a Probe in a map.
  content.Write("prefabs/Probe.json", R"({"components": [{"type": "Probe", "target": "."}]})");
  for (const auto& [name, text] : c.files) content.Write(name, text);
  TestScene test;
  SceneLoader loader(content.dir());
  // Load reports faults through its return value, and the whole list is compared rather than
  // searched.
  EXPECT_EQ(loader.Load(test.scene()), c.expected) << c.label;
  // Broken content never reaches the behaviours.
  EXPECT_EQ(test.scene().objectCount(), 0u) << c.label;
}

// Some rows hold good values beside the bad ones, so silence is checked too: in the row with three
// modes, A and B are reported but C, with 4, is not. B's 18446744073709551615 is 2^64 - 1 and must
// be quoted in full, where a conversion to a signed 64-bit integer would give -1. The map of 2048
// x 1024 has 2097152 tiles, twice the limit of 1048576. In the last row the missing prefab of B
// comes before the faults of A, and the level is still read after both.
const FaultCase FAULT_CASES[] = {
    {"bad JSON",
     {{"game.scene.json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}"}},
     {"game.scene.json: bad JSON at line 2, column 16: syntax error while parsing object key - unexpected '}'; "
      "expected string literal"}},
    {"scene is not an object",
     {{"game.scene.json", "[]"}},
     {"game.scene.json: expected a JSON object with \"objects\" and \"levels\""}},
    {"unknown component type",
     {{"game.scene.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})"}},
     {"game.scene.json: object \"/A\": unknown component type \"Nope\""}},
    {"unknown field",
     {{"game.scene.json", SceneWithProbe(R"("target": "/A", "cnt": 1)")}},
     {"game.scene.json: object \"/A\": field \"Probe.cnt\": unknown field"}},
    {"wrong value type",
     {{"game.scene.json", SceneWithProbe(R"("target": "/A", "count": "three", "offset": [1])")}},
     {"game.scene.json: object \"/A\": field \"Probe.count\": expected an integer",
      "game.scene.json: object \"/A\": field \"Probe.offset\": expected a list of 2 numbers"}},
    {"enumeration value outside its members",
     {{"game.scene.json", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "/A", "mode": 2}]},
        {"name": "B", "components": [{"type": "Probe", "target": "/B", "mode": 18446744073709551615}]},
        {"name": "C", "components": [{"type": "Probe", "target": "/C", "mode": 4}]}]})"}},
     {"game.scene.json: object \"/A\": field \"Probe.mode\": expected one of 0, 1, 4 (got 2)",
      "game.scene.json: object \"/B\": field \"Probe.mode\": expected one of 0, 1, 4 (got 18446744073709551615)"}},
    {"enumeration value outside its members in a map",
     {{"game.scene.json", LevelScene()},
      {"levels/l.tmj",
       ContentFixture::Map(1, 1, "0", OneObject(R"("properties": [{"name": "mode", "type": "int", "value": -1}])"))}},
     {"levels/l.tmj: object \"/Levels/l/P\": field \"Probe.mode\": expected one of 0, 1, 4 (got -1)"}},
    {"reference path not found",
     {{"game.scene.json", SceneWithProbe(R"("target": "/Nowhere")")}},
     {"game.scene.json: object \"/A\": field \"Probe.target\": no object at path \"/Nowhere\""}},
    {"public reference left unset",
     {{"game.scene.json", SceneWithProbe(R"("count": 1)")}},
     {"game.scene.json: object \"/A\": field \"Probe.target\": reference is not set"}},
    {"list entry unset",
     {{"game.scene.json", SceneWithProbe(R"("target": "/A", "list": ["/A", null, ""])")}},
     {"game.scene.json: object \"/A\": field \"Probe.list\": list entry 1 is not set",
      "game.scene.json: object \"/A\": field \"Probe.list\": list entry 2 is not set"}},
    {"list entry not found",
     {{"game.scene.json", SceneWithProbe(R"("target": "/A", "list": ["/A", "/B"])")}},
     {"game.scene.json: object \"/A\": field \"Probe.list\": entry 1: no object at path \"/B\""}},
    {"private field set",
     {{"game.scene.json", SceneWithProbe(R"("target": "/A", "secret": 3)")}},
     {"game.scene.json: object \"/A\": field \"Probe.secret\": working state of the component; content cannot set it"}},
    {"component's own check",
     {{"game.scene.json", SceneWithProbe(R"("target": "/A", "count": -1)")}},
     {"game.scene.json: object \"/A\": field \"Probe.count\": must not be negative"}},
    {"unknown prefab",
     {{"game.scene.json", R"({"objects": [{"name": "A", "prefab": "prefabs/Missing.json"}]})"}},
     {"game.scene.json: object \"/A\": unknown prefab \"prefabs/Missing.json\""}},
    {"prefab with bad JSON",
     {{"game.scene.json", R"({"objects": [{"name": "A", "prefab": "prefabs/Bad.json"}]})"},
      {"prefabs/Bad.json", "{\"name\": }"}},
     {"prefabs/Bad.json: bad JSON at line 1, column 10: syntax error while parsing value - unexpected '}'; expected "
      "'[', '{', or a literal"}},
    {"prefab containing itself",
     {{"game.scene.json", R"({"objects": [{"name": "A", "prefab": "prefabs/Loop.json"}]})"},
      {"prefabs/Loop.json", R"({"children": [{"name": "Inner", "prefab": "prefabs/Loop.json"}]})"}},
     {"prefabs/Loop.json: the prefab contains itself"}},
    {"object keys",
     {{"game.scene.json", R"({"objects": [{"name": "A", "colour": 1, "layer": 40, "position": [1, "x"]}]})"}},
     {"game.scene.json: object \"/A\": key \"layer\": expected an integer from 0 to 31",
      "game.scene.json: object \"/A\": key \"position\": expected [x, y] or [x, y, z], numbers from -100000 to "
      "100000",
      "game.scene.json: object \"/A\": unknown key \"colour\""}},
    // Numbers that would reach the physics engine as infinities or lose whole units.
    {"numbers out of range in the scene",
     {{"game.scene.json", R"({"objects": [{"name": "A", "position": [1e41, 0], "scale": [1, 100001]},
        {"name": "B", "rotation": 1e308, "components": [{"type": "Probe", "target": "/B", "speed": 1e300,
         "offset": [0, -1e6], "count": 18446744073709551615}]}]})"}},
     {"game.scene.json: object \"/A\": key \"position\": expected [x, y] or [x, y, z], numbers from -100000 to "
      "100000",
      "game.scene.json: object \"/A\": key \"scale\": expected [x, y] or [x, y, z], numbers from -100000 to 100000",
      "game.scene.json: object \"/B\": field \"Probe.count\": integer out of range",
      "game.scene.json: object \"/B\": field \"Probe.offset\": number out of range (-100000 to 100000)",
      "game.scene.json: object \"/B\": field \"Probe.speed\": number out of range (-100000 to 100000)"}},
    {"numbers out of range in a map",
     {{"game.scene.json", LevelScene()},
      {"levels/l.tmj", ContentFixture::Map(1, 1, "0",
                                           R"({"id": 1, "type": "Probe", "x": 1e41, "y": 0},
                              {"id": 2, "type": "Probe", "x": 0, "y": 0, "width": 1e300, "height": 64},
                              {"id": 3, "type": "Probe", "x": 0, "y": 0, "rotation": 1e308},
                              {"id": 4, "type": "Probe", "x": 0, "y": 0, "properties": [
                                {"name": "speed", "type": "float", "value": -1e39}]})")}},
     {"levels/l.tmj: object \"/Levels/l/Probe\": bad Tiled object 1: position and size must lie within ±100000 tiles",
      "levels/l.tmj: object \"/Levels/l/Probe\": bad Tiled object 2: position and size must lie within ±100000 tiles",
      "levels/l.tmj: object \"/Levels/l/Probe\": field \"Probe.speed\": number out of range (-100000 to 100000)"}},
    {"limits of a file",
     {{"game.scene.json", LevelScene()}, {"levels/l.tmj", ContentFixture::Map(2048, 1024, "", "")}},
     {"levels/l.tmj: bad Tiled map: the map is 2048x1024 tiles, more than 1048576 in all"}},
    {"prefab path leaving the content",
     {{"game.scene.json", R"({"objects": [{"name": "A", "prefab": "prefabs/../../outside.json"}]})"}},
     {"game.scene.json: object \"/A\": key \"prefab\": content path \"prefabs/../../outside.json\" leaves the content "
      "folder"}},
    {"absolute level path",
     {{"game.scene.json", ContentFixture::SceneWithLevels({"/etc/passwd"})}},
     {"game.scene.json: levels: file 0: content path \"/etc/passwd\" is absolute; it must be relative to the content "
      "folder"}},
    {"missing level file",
     {{"game.scene.json", ContentFixture::SceneWithLevels({"levels/none.tmj"})}},
     {"levels/none.tmj: file not found"}},
    {"levels parent missing",
     {{"game.scene.json", R"({"objects": [], "levels": {"parent": "/Levels", "files": ["levels/l.tmj"]}})"},
      {"levels/l.tmj", ContentFixture::Map(2, 1, "0, 0", "")}},
     {"game.scene.json: levels: parent \"/Levels\" is not an object of the scene"}},
    {"infinite map",
     {{"game.scene.json", LevelScene()},
      {"levels/l.tmj", ContentFixture::Map(2, 1, "0, 0", "", "\"infinite\": true, ")}},
     {"levels/l.tmj: bad Tiled map: infinite maps are not supported; turn off \"Infinite\" in the map properties"}},
    {"level name that is no text",
     {{"game.scene.json", LevelScene()},
      {"levels/l.tmj",
       ContentFixture::Map(2, 1, "0, 0", "",
                           "\"properties\": [{\"name\": \"name\", \"type\": \"int\", \"value\": 3}], ")}},
     {"levels/l.tmj: bad Tiled map: map property \"name\" must be a text of 1 to 40 characters"}},
    {"not a Tiled map",
     {{"game.scene.json", LevelScene()}, {"levels/l.tmj", R"({"width": "wide"})"}},
     {"levels/l.tmj: bad Tiled map: missing key \"orientation\"",
      "levels/l.tmj: bad Tiled map: key \"width\": expected an integer",
      "levels/l.tmj: bad Tiled map: missing key \"height\"", "levels/l.tmj: bad Tiled map: missing key \"tilewidth\"",
      "levels/l.tmj: bad Tiled map: missing key \"tileheight\"",
      "levels/l.tmj: bad Tiled map: missing key \"layers\""}},
    {"tile data of the wrong size",
     {{"game.scene.json", LevelScene()}, {"levels/l.tmj", ContentFixture::Map(2, 2, "1, 1, 1", "")}},
     {"levels/l.tmj: bad Tiled map: layer \"Ground\": \"data\" holds 3 tiles, the layer needs 4"}},
    {"tile id in no tileset",
     {{"game.scene.json", LevelScene()}, {"levels/l.tmj", ContentFixture::Map(2, 1, "1, 9", "")}},
     {"levels/l.tmj: bad Tiled map: layer \"Ground\": cell (1, 0): tile id 9 is in no tileset"}},
    {"tileset leaving the content",
     {{"game.scene.json", LevelScene()},
      {"levels/l.tmj", R"({"orientation": "orthogonal", "width": 1, "height": 1, "tilewidth": 64, "tileheight": 64,
         "tilesets": [{"firstgid": 1, "source": "../../x.tsj"}], "layers": []})"}},
     {"levels/l.tmj: bad Tiled map: tileset 0: content path \"../../x.tsj\" leaves the content folder"}},
    {"unknown object class",
     {{"game.scene.json", LevelScene()},
      {"levels/l.tmj", ContentFixture::Map(1, 1, "0", R"({"id": 1, "type": "Ghost", "x": 0, "y": 0})")}},
     {"levels/l.tmj: object \"/Levels/l/Ghost\": unknown prefab \"prefabs/Ghost.json\""}},
    {"object without a class",
     {{"game.scene.json", LevelScene()},
      {"levels/l.tmj", ContentFixture::Map(1, 1, "0", R"({"id": 3, "x": 0, "y": 0, "width": 64, "height": 64})")}},
     {"levels/l.tmj: object \"/Levels/l/object 3\": object 3 has no class; set it to a prefab name (or make it a "
      "named point)"}},
    {"object properties",
     {{"game.scene.json", LevelScene()},
      {"prefabs/Both.json", R"({"components": [{"type": "Probe", "target": "."}, {"type": "Mover"}]})"},
      {"levels/l.tmj", ContentFixture::Map(1, 1, "0",
                                           OneObject(R"("properties": [{"name": "nope", "type": "int", "value": 1},
                               {"name": "count", "type": "int", "value": 1.5},
                               {"name": "target", "type": "object", "value": 99},
                               {"name": "Door.open", "type": "bool", "value": true}])") +
                                               R"(, {"id": 2, "type": "Both", "x": 0, "y": 0,
                                  "properties": [{"name": "speed", "type": "float", "value": 2}]})")}},
     {"levels/l.tmj: object \"/Levels/l/P\": field \"nope\": no component of the object has this field",
      "levels/l.tmj: object \"/Levels/l/P\": field \"Probe.count\": bad Tiled property: expected an integer",
      "levels/l.tmj: object \"/Levels/l/P\": field \"Door.open\": the object has no Door component",
      "levels/l.tmj: object \"/Levels/l/Both\": field \"speed\": several components have this field (Probe, Mover); "
      "write it as Class.field",
      "levels/l.tmj: object \"/Levels/l/P\": field \"Probe.target\": no object with id 99 in this map"}},
    {"every fault, not just the first",
     {{"game.scene.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Nope"}, {"type": "Probe", "target": "/A", "count": true}]},
        {"name": "B", "prefab": "prefabs/Missing.json"}], "levels": {"parent": "/A", "files": ["levels/l.tmj"]}})"},
      {"levels/l.tmj",
       ContentFixture::Map(1, 1, "0", OneObject(R"("properties": [{"name": "label", "type": "int", "value": 4}])"))}},
     {"game.scene.json: object \"/B\": unknown prefab \"prefabs/Missing.json\"",
      "game.scene.json: object \"/A\": unknown component type \"Nope\"",
      "game.scene.json: object \"/A\": field \"Probe.count\": expected an integer",
      "levels/l.tmj: object \"/A/l/P\": field \"Probe.label\": expected a text"}},
};

// No name generator is given, so GoogleTest numbers the rows from 0 and shows the label as the
// parameter. A row inserted in the middle shifts the numbers of those after it, which matters to a
// test filter.
INSTANTIATE_TEST_SUITE_P(Table, ContentFaultsTest, ::testing::ValuesIn(FAULT_CASES));

// One fault names the limit; nothing past it is built.
TEST(ContentLimitsTest, TooManyObjectsInAFileOrALevelIsOneFault) {
  // This test does not use the fixture, so it has to register the types itself.
  RegisterDataTestTypes();
  std::string children;
  // The <= gives one more than half the limit: with 20000 that is 10001 children. One such list
  // fits within the limit and two do not, which is what both files below rely on.
  for (size_t i = 0; i <= platform::ContentLimits::MAX_OBJECTS / 2; ++i) {
    children += (i ? ", " : "") + std::string(R"({"name": "c"})");
  }
  ContentFixture content;
  content.Write("prefabs/Probe.json",
                R"({"components": [{"type": "Probe", "target": "."}], "children": [)" + children + "]}");
  // The list is pasted in twice, so Wide has 20002 children. The fault names the path of a child,
  // "/Wide/c", and appears once, not once for each object past the limit.
  content.Write("game.scene.json",
                ContentFixture::SceneWithLevels(
                    {"levels/l.tmj"}, R"({"name": "Wide", "children": [)" + children + ", " + children + "]}"));
  // Each Probe brings the prefab's 10001 children and itself, 10002 objects. One would fit, but
  // two make 20004, so the limit has to count what prefabs expand to and not just the two objects
  // written in the map.
  content.Write("levels/l.tmj",
                ContentFixture::Map(1, 1, "0", OneObject("") + R"(, {"id": 2, "type": "Probe", "x": 0, "y": 0})"));
  TestScene test;
  SceneLoader loader(content.dir());
  // One line per file: the fault in the scene does not keep the level from being checked as well.
  EXPECT_EQ(loader.Load(test.scene()),
            (std::vector<std::string>{"game.scene.json: object \"/Wide/c\": the file builds more than 20000 objects",
                                      "levels/l.tmj: bad Tiled map: the level holds more than 20000 objects"}));
}

TEST(ContentPathTest, KeepsEveryPathInsideTheContentFolder) {
  struct Case {
    // The folder of the file that holds the reference, relative to the content folder. The
    // reference is resolved from there, so "../tilesets/ground.tsj" seen from "levels" becomes
    // "tilesets/ground.tsj".
    const char* from;
    const char* reference;
    const char* resolved;  // nullptr: refused
  };
  // What counts is where the path ends up, not whether it contains "..". From "levels" one step up
  // reaches the content folder and is accepted, while a second one leaves it; from "a/b" it is the
  // third step that leaves. Drive letters and backslashes are refused on every platform, so
  // content does not work on one system and fail on another.
  const Case cases[] = {
      {"levels", "../tilesets/ground.tsj", "tilesets/ground.tsj"},
      {"", "prefabs/./Crate.json", "prefabs/Crate.json"},
      {"levels", "../../secret.json", nullptr},
      {"", "..", nullptr},
      {"", "/etc/passwd", nullptr},
      {"", "C:/Windows/win.ini", nullptr},
      {"", "prefabs\\..\\..\\x.json", nullptr},
      {"", "", nullptr},
      {"a/b", "../../..", nullptr},
  };
  for (const Case& c : cases) {
    std::string error;
    // Resolve is given names only and no content folder, so none of these files has to exist. It
    // returns an empty optional when it refuses and puts the reason in error.
    const auto name = platform::ContentReader::Resolve(c.from, c.reference, error);
    if (c.resolved) {
      // An unexpected refusal turns into text holding its reason, so the failure message shows
      // why, and an empty optional is never dereferenced.
      EXPECT_EQ(name.value_or("<refused: " + error + ">"), c.resolved) << c.reference;
    } else {
      EXPECT_FALSE(name) << c.reference;
      // A refusal without a reason would leave the loader with nothing to report, so the text is
      // required as well.
      EXPECT_FALSE(error.empty()) << c.reference;
    }
  }
}

// The name "prefabs/Link.json" is a proper content path and passes every check on the text alone.
// Only following the link on disk shows that the file lies elsewhere.
TEST(ContentPathTest, RefusesASymlinkPointingOutOfTheContent) {
  RegisterDataTestTypes();
  ContentFixture content;
  // A second fixture supplies a real folder apart from the first for the link to point into.
  ContentFixture outside;
  // The target is a well-formed prefab, so its place is the only thing left to complain about.
  outside.Write("Secret.json", R"({"components": []})");
  // create_symlink does not make missing folders, and no file has been written to prefabs in this
  // test.
  std::filesystem::create_directories(content.dir() / "prefabs");
  // The target comes first and the link second. The call throws if the link cannot be made, so the
  // test cannot go on without it.
  std::filesystem::create_symlink(outside.dir() / "Secret.json", content.dir() / "prefabs/Link.json");
  content.Write("game.scene.json", R"({"objects": [{"name": "A", "prefab": "prefabs/Link.json"}]})");
  TestScene test;
  SceneLoader loader(content.dir());
  // The line names the link as the content refers to it, not the path it leads to.
  EXPECT_EQ(loader.Load(test.scene()),
            std::vector<std::string>{"prefabs/Link.json: the file lies outside the content folder"});
}

}  // namespace
}  // namespace cavekey::testing
