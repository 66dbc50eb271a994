/*
 * Runs the real binary as a child process and judges it by its exit status, its output and the
 * files it writes. The cases cover the content check, a plain headless run, repeatability, trace
 * filters and refused input. Each works in a fresh folder, where scripts, saves, states and
 * altered content are kept apart from the shipped files. Across the cases, status 0 means success,
 * 2 means faulty content or a faulty script, and 64 means a command line that was refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/Headless.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::ReadFile;
using cavekey::testing::RunGame;
using cavekey::testing::ShippedContent;
using cavekey::testing::WriteFile;

using HeadlessRunTest = cavekey::testing::InFreshFolder;

TEST_F(HeadlessRunTest, ShippedContentPassesTheCheck) {
  const auto run = RunGame({"--check"});
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(HeadlessRunTest, RunsTheShippedContentAndWritesItsState) {
  const fs::path state = folder / "s.json";
  const auto run = RunGame(
      {"--headless", "--frames", "120", "--save-dir", (folder / "save").string(), "--state-out", state.string()});
  ASSERT_EQ(run.status, 0) << run.output;
  // With exceptions turned off, malformed text gives a discarded value that is not an object, so
  // the next line fails cleanly instead of throwing.
  const auto doc = nlohmann::json::parse(ReadFile(state), nullptr, false);
  ASSERT_TRUE(doc.is_object());
  // The dump is taken after the last requested frame, so its counter equals the --frames value.
  EXPECT_EQ(doc["frame"], 120);
  EXPECT_TRUE(doc["objects"].is_array());
  EXPECT_FALSE(doc["objects"].empty());
}

TEST_F(HeadlessRunTest, SameScriptTwiceGivesIdenticalState) {
  WriteFile(folder / "walk.txt",
            "# walk right, jump, walk back\n"
            "10 key D down\n40 key Space press\n70 key D up\n80 key A down\n150 key A up\n");
  std::string dumps[2];
  // Both runs share the seed and the script but have their own save folder, so nothing stored by
  // the first can change the start of the second.
  for (int i = 0; i < 2; ++i) {
    const fs::path state = folder / ("s" + std::to_string(i) + ".json");
    const fs::path save = folder / ("save" + std::to_string(i));
    const auto run =
        RunGame({"--headless", "--frames", "200", "--seed", "7", "--script", (folder / "walk.txt").string(),
                 "--save-dir", save.string(), "--state-out", state.string()});
    ASSERT_EQ(run.status, 0) << run.output;
    dumps[i] = ReadFile(state);
  }
  // Two empty dumps would also compare equal, so this rules out a match that proves nothing.
  EXPECT_FALSE(dumps[0].empty());
  EXPECT_EQ(dumps[0], dumps[1]);
}

// A trace kept to a few paths holds those objects as a whole trace has them, and no others:
// everything under a --trace-only prefix, a --trace-object without its children.
TEST_F(HeadlessRunTest, TraceOnlyKeepsTheObjectsUnderItsPrefixes) {
  // Runs the game for four frames and returns the objects of the last traced moment, keyed by
  // path. The name keeps the save folder and trace file of each call apart.
  const auto traced = [&](const std::string& name, const std::vector<std::string>& only,
                          const std::vector<std::string>& objects = {}) {
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     "4",
                                     "--level",
                                     "2",
                                     "--save-dir",
                                     (folder / name).string(),
                                     "--trace",
                                     (folder / (name + ".jsonl")).string()};
    // The option is repeated once per prefix, not given a list.
    for (const std::string& prefix : only) args.insert(args.end(), {"--trace-only", prefix});
    for (const std::string& path : objects) args.insert(args.end(), {"--trace-object", path});
    const auto run = RunGame(args);
    // A fatal assertion would need a void function, and this lambda returns a map, so the failure
    // is recorded and the run goes on.
    EXPECT_EQ(run.status, 0) << run.output;
    std::map<std::string, nlohmann::json> byPath;
    std::istringstream lines(ReadFile(folder / (name + ".jsonl")));
    std::string last;
    // Each line of the trace is a complete JSON document for one moment. The loop leaves the final
    // one in last.
    for (std::string line; std::getline(lines, line);) last = line;
    const nlohmann::json state = nlohmann::json::parse(last);
    for (const auto& object : state["objects"]) byPath[object["path"]] = object;
    return byPath;
  };
  const auto whole = traced("whole", {});
  const auto kept = traced("kept", {"/Levels/level-2/", "/GameManager"}, {"/Heroes/Hero"});
  ASSERT_FALSE(kept.empty());
  EXPECT_LT(kept.size(), whole.size());
  // Without a child under the hero, the loop below couldn't tell a --trace-object path from a
  // prefix: /Heroes/Hero/GroundCheck has to be in the whole trace and absent from the kept one.
  ASSERT_TRUE(whole.contains("/Heroes/Hero/GroundCheck")) << "the hero has children";
  for (const auto& [path, object] : whole) {
    // The slash at the end of /Levels/level-2/ leaves out the level object itself and takes what
    // lies beneath it. /GameManager has none, so that object is kept too.
    const bool wanted =
        path.starts_with("/Levels/level-2/") || path.starts_with("/GameManager") || path == "/Heroes/Hero";
    EXPECT_EQ(kept.contains(path), wanted) << path;
    // Looking up a missing path with at() would throw, so the comparison is skipped when the line
    // above has already failed.
    if (wanted && kept.contains(path)) {
      EXPECT_EQ(kept.at(path), object) << path;
    }
  }
  // Levels lacks the leading slash that object paths start with, and both options refuse it as a
  // usage error.
  for (const char* option : {"--trace-only", "--trace-object"}) {
    const auto refused = RunGame({"--headless", "--frames", "1", option, "Levels"});
    EXPECT_EQ(refused.status, 64) << option << ": " << refused.output;
  }
}

TEST_F(HeadlessRunTest, BrokenReferenceIsNamedAndExitsTwo) {
  const fs::path content = folder / "content";
  fs::copy(ShippedContent(), content, fs::copy_options::recursive);
  const fs::path sceneFile = content / "game.scene.json";
  std::string scene = ReadFile(sceneFile);
  // Point the first object path reference at an object that doesn't exist.
  const auto at = scene.find("\"/");
  ASSERT_NE(at, std::string::npos) << "the shipped scene has an object reference";
  // The match covers a quote and a slash, so inserting two characters on turns a reference such as
  // "/Hero" into "/Nowhere/Hero" and leaves the JSON well formed.
  scene.insert(at + 2, "Nowhere/");
  WriteFile(sceneFile, scene);
  const auto run = RunGame({"--check", "--content", content.string()});
  EXPECT_EQ(run.status, 2) << run.output;
  // The report must name both the file and the broken path, so that a content author can find the
  // reference.
  EXPECT_NE(run.output.find("game.scene.json"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Nowhere/"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(folder / "save")) << "a check never writes settings";
}

TEST_F(HeadlessRunTest, BadCommandLineAndBadScriptAreRefused) {
  EXPECT_EQ(RunGame({"--headless", "--frames", "-3"}).status, 64);
  EXPECT_EQ(RunGame({"--bogus"}).status, 64);
  WriteFile(folder / "bad.txt", "10 dance wildly\n");
  const auto run = RunGame({"--headless", "--script", (folder / "bad.txt").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("bad.txt:1"), std::string::npos) << run.output;
}

}  // namespace
