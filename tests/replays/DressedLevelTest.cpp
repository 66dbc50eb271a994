// scripts/dress-level.py on a copy of the shipped levels: each world gets its own props,
// a second run adds nothing, the dressed maps pass --check, and a dressed level plays its
// replay exactly as the bare one does (props are scenery: no collider, nothing random).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::HeadlessResult;
using cavekey::testing::InFreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunGame;
using cavekey::testing::RunHeadless;
using cavekey::testing::RunProgram;
using cavekey::testing::ShippedContent;
using nlohmann::json;

const fs::path SOURCE = CAVEKEY_SOURCE_DIR;

// Pairs one level with the kinds of prop allowed on it. The test indexes the saved map texts by
// the position in WORLDS, so the two keep the same order.
struct World {
  int level;
  std::set<std::string> props;  // what the world's dressing may place
};
const World WORLDS[] = {{1, {"Tree", "Bush", "Flowers", "Fence"}},
                        {8, {"Lantern", "Signpost", "Tree"}},
                        {14, {"Crystal", "Stalactite", "Torch"}}};

fs::path Map(const fs::path& content, int level) {
  return content / "levels" / ("level-" + std::to_string(level) + ".tmj");
}

// The classes of the objects the script placed (named "Dress...").
std::multiset<std::string> Dressing(const fs::path& map) {
  // A multiset keeps repeats, so three trees count as three placed props and not as one kind.
  std::multiset<std::string> placed;
  const json level = json::parse(ReadFile(map));
  for (const json& layer : level["layers"]) {
    // A layer without an objects list, such as a tile layer, counts as empty instead of failing.
    for (const json& object : layer.value("objects", json::array())) {
      // Matching at position 0 makes this a prefix test, so a name with "Dress" further in does
      // not count.
      if (object.value("name", "").rfind("Dress", 0) == 0) placed.insert(object.value("type", ""));
    }
  }
  return placed;
}

// Runs the script once for all the levels in WORLDS. It writes into the given content folder, so
// it must be handed a copy and not the shipped content.
cavekey::testing::RunResult Dress(const fs::path& content) {
  std::vector<std::string> words{"python3", (SOURCE / "scripts" / "dress-level.py").string(), "--maps",
                                 (content / "levels").string()};
  for (const World& world : WORLDS) words.push_back(std::to_string(world.level));
  return RunProgram(words);
}

// Frame by frame, where the hero stood and what the game manager counted.
std::vector<std::string> Moves(const fs::path& folder, int level, const fs::path& content) {
  // The same recorded script is used for the bare and the dressed run, which leaves the content as
  // the one difference between them.
  const std::string text = ReadFile(SOURCE / "tests" / "replays" / ("level-" + std::to_string(level) + ".txt"));
  int last = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Lines that begin with a digit start with a frame number; stoi reads it and stops at the
    // first character after it. Other lines are skipped, and the maximum means the lines need not
    // be sorted.
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) last = std::max(last, std::stoi(line));
  }
  std::vector<std::string> moves;
  fs::create_directories(folder);
  // The fixed seed makes two runs comparable. States are sampled every 10 frames, so equality is
  // checked on those samples and not on each frame between them.
  const HeadlessResult run =
      RunHeadless(folder, {.script = text,
                           .frames = last,
                           .level = std::to_string(level),
                           .content = content,
                           .seed = "1",
                           .traceEvery = 10,
                           .traceOnly = {"/Hero", "/GameManager"},
                           .extra = {"--no-sound"},
                           .eachTraced = [&](json&& dump) {
                             // Each dump is cut down to one short line as it arrives, so the full
                             // states need not be kept.
                             std::string line = std::to_string(dump["frame"].get<int>());
                             for (const json& o : dump["objects"]) {
                               const std::string path = o["path"];
                               // The hero, under /Heroes or on its own once off a platform.
                               if (path.size() >= 5 && path.compare(path.size() - 5, 5, "/Hero") == 0) {
                                 line += " hero " + o["position"].dump();
                               }
                               if (path == "/GameManager") {
                                 const json& m = o["components"]["GameManager"];
                                 // The values go in as JSON text, so the later comparison is
                                 // exact, with no tolerance for drift.
                                 line += " coins " + m["coinCounter"].dump() + " state " + m["gameState"].dump();
                               }
                             }
                             moves.push_back(line);
                           }});
  // EXPECT is used because ASSERT can't be used in a function that returns a value; the moves
  // gathered so far are still returned.
  EXPECT_EQ(run.result.status, 0) << run.result.output;
  return moves;
}

class DressedLevelTest : public InFreshFolder {};

TEST_F(DressedLevelTest, EachWorldGetsItsPropsOnceAndPlaysAsBefore) {
  const fs::path content = folder / "content";
  // The script changes maps in place, so it works on a copy in the test's own folder.
  fs::copy(ShippedContent(), content, fs::copy_options::recursive);
  const auto dressed = Dress(content);
  ASSERT_EQ(dressed.status, 0) << dressed.output;
  // The map texts after the first run, in the order of WORLDS, to hold the second run against.
  std::vector<std::string> once;
  for (const World& world : WORLDS) {
    const auto placed = Dressing(Map(content, world.level));
    EXPECT_GE(placed.size(), 3u) << "level " << world.level << ":\n" << dressed.output;
    for (const std::string& kind : placed) {
      EXPECT_TRUE(world.props.count(kind)) << kind << " on level " << world.level;
    }
    once.push_back(ReadFile(Map(content, world.level)));
  }

  const auto again = Dress(content);
  ASSERT_EQ(again.status, 0) << again.output;
  for (size_t i = 0; i < std::size(WORLDS); ++i) {
    // The whole text is compared, so even a reordered or reformatted map would fail, not just an
    // added prop.
    EXPECT_EQ(ReadFile(Map(content, WORLDS[i].level)), once[i]) << "dressed twice: level " << WORLDS[i].level;
  }
  const auto check = RunGame({"--check", "--content", content.string()});
  EXPECT_EQ(check.status, 0) << check.output;

  for (const World& world : WORLDS) {
    const auto bare = Moves(folder / "bare", world.level, ShippedContent());
    const auto dressedMoves = Moves(folder / "dressed", world.level, content);
    // Two empty lists would compare equal and prove nothing, and back() below needs at least one
    // element.
    ASSERT_FALSE(bare.empty());
    // Makes sure the hero was really traced; without it the comparison could pass on coins and
    // state alone.
    EXPECT_NE(bare.back().find(" hero "), std::string::npos) << bare.back();
    EXPECT_EQ(dressedMoves, bare) << "level " << world.level << " plays differently dressed";
  }
}

}  // namespace
