/*
 * Checks that the integer settings store keeps progress through restarts, damaged files, unusual
 * file types, a second owner and the sudden death of its process. The fixture gives a test its own
 * folder under the temp directory and a captured log. The tests write settings.json by hand or
 * through a Settings object and read the outcome with another object or from the file itself.
 * Scopes matter here: a Settings object holds its folder until it is destroyed, and another one
 * opened meanwhile can read but not save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsBatch.h"

namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep parallel runs apart. The folder is cleared but not
    // created, so a first save has to make it.
    folder = fs::temp_directory_path() / ("cavekey-settings-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    log.SetCapture(true);
    log.SetQuiet(true);
  }
  void TearDown() override { fs::remove_all(folder); }
  void WriteFile(const std::string& text) {
    fs::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // Settings object opens the file.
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

TEST_F(SettingsTest, FileThatDoesNotParseIsMovedAsideAndDefaultsUsed) {
  // Valid JSON padded with spaces to 8 bytes over the limit, so its size alone gets it refused.
  const std::string tooLarge = "{\"a\": 1}" + std::string(platform::Settings::MAX_FILE_BYTES, ' ');
  // The list [1, 2] is valid JSON too, but its top level isn't an object.
  const std::string broken[] = {"{not json", "[1, 2]", "", "{\"a\": 1", tooLarge};
  for (const std::string& text : broken) {
    // Starting clean each time keeps the plain .corrupt name free; otherwise the next bad file
    // would get a numbered one.
    fs::remove_all(folder);
    WriteFile(text);
    platform::Settings settings(folder, &log);
    const std::string shown = text.substr(0, 20);
    EXPECT_EQ(settings.GetInt("a"), 0) << shown;
    // Moving the bad file away frees its name, so saving stays on.
    EXPECT_TRUE(settings.notSavingReason().empty()) << shown;
    EXPECT_TRUE(fs::exists(folder / "settings.json.corrupt")) << shown;
    EXPECT_FALSE(fs::exists(folder / "settings.json")) << shown;
    std::ifstream kept(folder / "settings.json.corrupt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text) << "the bad file is kept as it was";
    ASSERT_FALSE(log.captured().empty());
    EXPECT_NE(log.captured().back().find("moved it to " + (folder / "settings.json.corrupt").string()),
              std::string::npos)
        << log.captured().back();
  }
}

// One bad value costs that key alone: the coins and heroes next to it stay.
TEST_F(SettingsTest, BadValueDropsThatKeyAloneWithOneLine) {
  // Wrong types and numbers outside 32 bits: 2147483648 and -2147483649 are one past either end,
  // and 1.0 is refused as a float although its value is whole.
  const char* badValues[] = {"\"hello\"", "1.0", "18446744073709551615", "2147483648", "-2147483649",
                             "null",      "[1]", "{\"x\": 1}",           "true"};
  for (const char* bad : badValues) {
    fs::remove_all(folder);
    const size_t linesBefore = log.captured().size();
    WriteFile(std::string("{\"coin_counter_pref\": 250, \"zzz\": ") + bad + ", \"santaUnLockedPref\": 1}");
    platform::Settings settings(folder, &log);
    EXPECT_EQ(settings.GetInt("coin_counter_pref"), 250) << bad;
    EXPECT_EQ(settings.GetInt("santaUnLockedPref"), 1) << bad;
    EXPECT_FALSE(settings.HasKey("zzz")) << bad;
    EXPECT_FALSE(fs::exists(folder / "settings.json.corrupt")) << bad;
    ASSERT_EQ(log.captured().size(), linesBefore + 1) << bad;
    EXPECT_NE(log.captured().back().find("dropped \"zzz\""), std::string::npos) << log.captured().back();
  }
  platform::Settings edges(folder, &log);
  WriteFile("{\"low\": -2147483648, \"high\": 2147483647}");
  // The file was written after this object loaded, so it has to read again. Both ends of the
  // 32-bit range are valid.
  edges.Reload();
  EXPECT_EQ(edges.GetInt("low"), INT32_MIN);
  EXPECT_EQ(edges.GetInt("high"), INT32_MAX);
}

// A file the game can't read is left alone and nothing is written over it.
TEST_F(SettingsTest, SpecialFileIsLeftAloneAndTheGamePlaysWithoutSaving) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  // Opening a fifo to read can block for want of a writer, and /dev/zero never ends, so a Settings
  // object that read first and looked at the type later would hang here.
  const Case cases[] = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"folder", [](const fs::path& p) { fs::create_directories(p); }},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / platform::Settings::FILE_NAME;
    c.make(file);
    // symlink_status doesn't follow links, so a device link replaced by a regular file would show
    // up as a change of type.
    const auto type = fs::symlink_status(file).type();
    {
      platform::Settings settings(folder, &log);
      EXPECT_FALSE(settings.notSavingReason().empty()) << c.name;
      settings.SetInt("coin_counter_pref", 5);
      EXPECT_EQ(settings.GetInt("coin_counter_pref"), 5) << "play goes on in memory";
    }
    // Checked after the object is gone, so a save made on destruction would be caught as well.
    EXPECT_EQ(fs::symlink_status(file).type(), type) << c.name;
    EXPECT_FALSE(fs::exists(folder / "settings.json.corrupt")) << c.name;
  }
}

TEST_F(SettingsTest, FileWithoutReadPermissionIsLeftAlone) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions don't bind root";
  WriteFile("{\"coin_counter_pref\": 300}");
  fs::permissions(folder / platform::Settings::FILE_NAME, fs::perms::none);
  {
    platform::Settings settings(folder, &log);
    EXPECT_NE(settings.notSavingReason().find("can't be read"), std::string::npos);
    settings.SetInt("coin_counter_pref", 0);
  }
  // Readable again, the file must still hold 300 and not the 0 that was set in memory.
  fs::permissions(folder / platform::Settings::FILE_NAME, fs::perms::owner_read);
  platform::Settings again(folder, &log);
  EXPECT_EQ(again.GetInt("coin_counter_pref"), 300);
}

TEST_F(SettingsTest, BatchStoresItsWritesInOneReplacementWhenTheOutermostEnds) {
  platform::Settings settings(folder, &log);
  const fs::path file = folder / platform::Settings::FILE_NAME;
  {
    platform::SettingsBatch outer(settings);
    settings.SetInt("coin_counter_pref", 50);
    {
      platform::SettingsBatch inner(settings);
      settings.SetInt("calvoUnLockedPref", 1);
    }
    EXPECT_FALSE(fs::exists(file)) << "nothing reaches the disk before the outermost batch ends";
    EXPECT_EQ(settings.GetInt("calvoUnLockedPref"), 1);
  }
  // The first object still owns the folder, but this one loads for itself, so what it reads came
  // from the disk.
  platform::Settings reader(folder, &log);
  EXPECT_EQ(reader.GetInt("coin_counter_pref"), 50);
  EXPECT_EQ(reader.GetInt("calvoUnLockedPref"), 1);
}

// A second game on the same save folder would undo the first one's purchases.
TEST_F(SettingsTest, SecondOwnerOfASaveFolderPlaysWithoutSaving) {
  auto first = std::make_unique<platform::Settings>(folder, &log);
  first->SetInt("coin_counter_pref", 10);
  {
    platform::Settings second(folder, &log);
    EXPECT_EQ(second.GetInt("coin_counter_pref"), 10) << "the second copy still sees the progress";
    EXPECT_NE(second.notSavingReason().find("another copy"), std::string::npos);
    second.SetInt("coin_counter_pref", 0);
    // The owner goes on saving while the second copy, with its 0 kept in memory, is still open.
    first->SetInt("santaUnLockedPref", 1);
  }
  first.reset();
  platform::Settings later(folder, &log);
  EXPECT_TRUE(later.notSavingReason().empty()) << "the lock goes with its owner";
  EXPECT_EQ(later.GetInt("coin_counter_pref"), 10);
  EXPECT_EQ(later.GetInt("santaUnLockedPref"), 1);
}

// Temporary files: leftovers of a killed save go at the next start, and a symlink
// planted at a temporary name is never written through.
TEST_F(SettingsTest, TemporaryFilesAreExclusiveAndLeftoversAreRemoved) {
  fs::create_directories(folder);
  const fs::path victim = folder / "victim.txt";
  std::ofstream(victim) << "keep me";
  std::ofstream(folder / "settings.json.tmp-99999") << "{\"half\": ";
  fs::create_symlink(victim, folder / "settings.json.tmp-1-0");
  std::ofstream(folder / "other.tmp-1") << "not ours";
  platform::Settings settings(folder, &log);
  EXPECT_FALSE(fs::exists(folder / "settings.json.tmp-99999"));
  // exists would follow the link to the victim file, so the link itself is tested.
  EXPECT_FALSE(fs::is_symlink(folder / "settings.json.tmp-1-0"));
  EXPECT_TRUE(fs::exists(folder / "other.tmp-1"));
  // Planted after the start, because the start clears such names. They carry this process's id and
  // the counters 0 to 7, and the save must still succeed without writing through one.
  for (int n = 0; n < 8; ++n) {
    fs::create_symlink(victim, folder / ("settings.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)));
  }
  settings.SetInt("coin_counter_pref", 7);
  std::ifstream in(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  std::ifstream stored(folder / platform::Settings::FILE_NAME);
  EXPECT_EQ(nlohmann::json::parse(stored)["coin_counter_pref"], 7);
}

TEST_F(SettingsTest, SecondCorruptFileDoesNotOverwriteTheFirst) {
  WriteFile("{");
  { platform::Settings s(folder, &log); }
  // The first bad file has already taken the .corrupt name, so this one is kept with -1 added.
  WriteFile("}");
  { platform::Settings s(folder, &log); }
  EXPECT_TRUE(fs::exists(folder / "settings.json.corrupt"));
  EXPECT_TRUE(fs::exists(folder / "settings.json.corrupt-1"));
}

// Kill a writer at arbitrary moments: the file must always parse, with a value
// the writer had stored.
TEST_F(SettingsTest, KilledWriterNeverLeavesABrokenFile) {
  // The kill comes about 2 ms after the fork in round 0 and 18.5 ms in round 11. The folder is
  // kept between rounds, so later writers start on what a killed one left.
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::Settings settings(folder, nullptr);
      // The loop has no end, so the child can't run on into the test framework. Starting at 1
      // makes the stored values positive, which the check on the reader relies on.
      for (int i = 1;; ++i) settings.SetInt("counter", i);
    }
    ::usleep(2000 + 1500 * round);
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure it is gone before its file is read.
    int status = 0;
    ::waitpid(child, &status, 0);
    const fs::path file = folder / platform::Settings::FILE_NAME;
    if (!fs::exists(file)) continue;  // killed before the first rename
    std::ifstream in(file);
    // With exceptions off, a broken file comes back as a discarded value and the assertion can
    // name the round.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "round " << round;
    ASSERT_TRUE(doc["counter"].is_number_integer());
    platform::Settings reader(folder, &log);
    EXPECT_GT(reader.GetInt("counter"), 0);
    EXPECT_FALSE(fs::exists(folder / "settings.json.corrupt"));
  }
}

}  // namespace
