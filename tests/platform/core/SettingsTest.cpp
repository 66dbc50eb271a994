#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("cavekey-settings-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    log.SetCapture(true);
    log.SetQuiet(true);
  }
  void TearDown() override { fs::remove_all(folder); }
  void WriteFile(const std::string& text) {
    fs::create_directories(folder);
    std::ofstream(folder / platform::Settings::FILE_NAME) << text;
  }
  fs::path folder;
  platform::Log log;
};

TEST_F(SettingsTest, MissingKeyReadsZeroAndValuesSurviveARestart) {
  {
    platform::Settings settings(folder, &log);
    EXPECT_EQ(settings.GetInt("coin_counter_pref"), 0);
    settings.SetInt("coin_counter_pref", 250);
    settings.SetInt("currentLevelPref", -3);
  }
  platform::Settings again(folder, &log);
  EXPECT_EQ(again.GetInt("coin_counter_pref"), 250);
  EXPECT_EQ(again.GetInt("currentLevelPref"), -3);
  EXPECT_FALSE(fs::exists(folder / "settings.json.corrupt"));
}

TEST_F(SettingsTest, CorruptFileIsMovedAsideAndDefaultsUsed) {
  const char* broken[] = {"{not json", "[1, 2]", "{\"a\": \"text\"}", "{\"a\": 1.5}", "{\"a\": 99999999999}"};
  for (const char* text : broken) {
    fs::remove_all(folder);
    WriteFile(text);
    platform::Settings settings(folder, &log);
    EXPECT_EQ(settings.GetInt("a"), 0) << text;
    EXPECT_TRUE(fs::exists(folder / "settings.json.corrupt")) << text;
    EXPECT_FALSE(fs::exists(folder / "settings.json")) << text;
    std::ifstream kept(folder / "settings.json.corrupt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text) << "the bad file is kept as it was";
  }
  ASSERT_FALSE(log.captured().empty());
  EXPECT_NE(log.captured().back().find("is corrupt"), std::string::npos);
}

TEST_F(SettingsTest, SecondCorruptFileDoesNotOverwriteTheFirst) {
  WriteFile("{");
  { platform::Settings s(folder, &log); }
  WriteFile("}");
  { platform::Settings s(folder, &log); }
  EXPECT_TRUE(fs::exists(folder / "settings.json.corrupt"));
  EXPECT_TRUE(fs::exists(folder / "settings.json.corrupt-1"));
}

// Kill a writer at arbitrary moments: the file must always parse, with a value
// the writer had stored.
TEST_F(SettingsTest, KilledWriterNeverLeavesABrokenFile) {
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::Settings settings(folder, nullptr);
      for (int i = 1;; ++i) settings.SetInt("counter", i);
    }
    ::usleep(2000 + 1500 * round);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const fs::path file = folder / platform::Settings::FILE_NAME;
    if (!fs::exists(file)) continue;  // killed before the first rename
    std::ifstream in(file);
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "round " << round;
    ASSERT_TRUE(doc["counter"].is_number_integer());
    platform::Settings reader(folder, &log);
    EXPECT_GT(reader.GetInt("counter"), 0);
    EXPECT_FALSE(fs::exists(folder / "settings.json.corrupt"));
  }
}

}  // namespace
