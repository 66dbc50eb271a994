#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The file's lines without their time stamps; a line without one is marked, so the
// comparison shows it.
std::string Unstamped(const std::string& text) {
  std::string out;
  std::istringstream lines(text);
  static const std::regex STAMP(R"(^\[[0-9]+\.[0-9]{3}\] )");
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    out += std::regex_search(line, match, STAMP) ? match.suffix().str() : "NO STAMP: " + line;
    out += "\n";
  }
  return out;
}

std::string SlurpUnstamped(const fs::path& path) { return Unstamped(Slurp(path)); }

class LogFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("cavekey-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// A long session never fills the disk: the file rolls over to FILE.1 when full, and
// the two together hold the latest lines.
TEST_F(LogFileTest, StaysWithinItsLimitAndKeepsTheLatestLines) {
  const fs::path path = dir / "cavekey.log";
  {
    Log log(path.string(), 100);
    for (int i = 0; i < 50; ++i) log.Write("line " + std::to_string(i));
  }
  EXPECT_LE(fs::file_size(path), 100u);
  EXPECT_LE(fs::file_size(dir / "cavekey.log.1"), 100u);
  const std::string latest = Slurp(path);
  EXPECT_NE(latest.find("line 49\n"), std::string::npos);
  EXPECT_NE(Slurp(dir / "cavekey.log.1").find("line 47\n"), std::string::npos) << "the lines just before";
  EXPECT_EQ(latest.find("line 0\n"), std::string::npos) << "the oldest lines are gone";
}

// Warnings reach the terminal as well as the file; plain lines only the file.
TEST_F(LogFileTest, WarningsAlsoReachTheTerminal) {
  const fs::path path = dir / "cavekey.log";
  testing::internal::CaptureStderr();
  {
    Log log(path.string());
    log.Write("Position player: 0");
    log.Warn("Art: atlas.json is missing");
  }
  const std::string terminal = testing::internal::GetCapturedStderr();
  EXPECT_EQ(terminal, "cavekey: Art: atlas.json is missing\n");
  EXPECT_EQ(SlurpUnstamped(path), "Position player: 0\nArt: atlas.json is missing\n");
}

// A line logged every frame reaches the file once with its count; the capture that
// tests read keeps every line exactly as written.
TEST_F(LogFileTest, RunsOfIdenticalLinesReachTheFileOnceWithTheirCount) {
  const fs::path file = dir / "cavekey.log";
  std::vector<std::string> captured;
  {
    Log log(file.string());
    log.SetCapture(true);
    for (int i = 0; i < 1000; ++i) log.Write("X move: 0.5");
    log.Write("Jump");
    log.Write("X move: 0.5");
    log.Write("");
    log.Write("");
    log.Flush();
    log.Write("Jump");
    log.Write("Jump");
    captured = log.captured();
  }
  EXPECT_EQ(SlurpUnstamped(file),
            "X move: 0.5 (repeated 1000 times)\nJump\nX move: 0.5\n (repeated 2 times)\nJump (repeated 2 times)\n");
  ASSERT_EQ(captured.size(), 1006u);
  EXPECT_EQ(captured[999], "X move: 0.5");
  EXPECT_EQ(captured[1000], "Jump");
}

// A crash loses nothing of the runs before: each start adds to the file, and a file that
// is full already rolls over at the start rather than at its first line.
TEST_F(LogFileTest, EachStartAppendsAndAFullFileRollsOverAtTheStart) {
  const fs::path path = dir / "cavekey.log";
  { Log(path.string(), 200).Write("first run"); }
  { Log(path.string(), 200).Write("second run"); }
  EXPECT_EQ(SlurpUnstamped(path), "first run\nsecond run\n");
  EXPECT_FALSE(fs::exists(dir / "cavekey.log.1"));

  std::ofstream(path, std::ios::app) << std::string(300, 'x') << "\n";
  { Log(path.string(), 200).Write("third run"); }
  EXPECT_EQ(SlurpUnstamped(path), "third run\n");
  EXPECT_NE(Slurp(dir / "cavekey.log.1").find("second run"), std::string::npos);
}

// Each line says when it came, in seconds since the log opened; a warning is on disk
// the moment it is written, with the lines before it, while plain lines wait in the buffer.
TEST_F(LogFileTest, LinesAreStampedAndWarningsReachTheDiskAtOnce) {
  const fs::path path = dir / "cavekey.log";
  testing::internal::CaptureStderr();
  Log log(path.string());
  log.Write("Position player: 0");
  EXPECT_EQ(Slurp(path), "") << "plain lines are buffered";
  log.Warn("Settings: settings.json is not a JSON object");
  const std::string onDisk = Slurp(path);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Unstamped(onDisk), "Position player: 0\nSettings: settings.json is not a JSON object\n");
  EXPECT_TRUE(onDisk.starts_with("[0.0")) << onDisk;
}

}  // namespace
}  // namespace platform
