#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

// A line logged every frame reaches the file once with its count; the capture that
// tests read keeps every line exactly as written.
TEST(LogTest, RunsOfIdenticalLinesReachTheFileOnceWithTheirCount) {
  const fs::path file = fs::temp_directory_path() / ("cavekey-log-" + std::to_string(::getpid()) + ".txt");
  std::vector<std::string> captured;
  {
    platform::Log log(file.string());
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
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  fs::remove(file);
  EXPECT_EQ(text.str(),
            "X move: 0.5 (repeated 1000 times)\nJump\nX move: 0.5\n (repeated 2 times)\nJump (repeated 2 times)\n");
  ASSERT_EQ(captured.size(), 1006u);
  EXPECT_EQ(captured[999], "X move: 0.5");
  EXPECT_EQ(captured[1000], "Jump");
}

}  // namespace
