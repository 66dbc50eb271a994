#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
  EXPECT_NE(Slurp(dir / "cavekey.log.1").find("line 3"), std::string::npos);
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
  EXPECT_EQ(Slurp(path), "Position player: 0\nArt: atlas.json is missing\n");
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
  EXPECT_EQ(Slurp(file),
            "X move: 0.5 (repeated 1000 times)\nJump\nX move: 0.5\n (repeated 2 times)\nJump (repeated 2 times)\n");
  ASSERT_EQ(captured.size(), 1006u);
  EXPECT_EQ(captured[999], "X move: 0.5");
  EXPECT_EQ(captured[1000], "Jump");
}

}  // namespace
}  // namespace platform
