// Bad command lines and bad output paths fail at the start with a clear message,
// and never destroy stored progress or content.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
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

class CommandLineSafetyTest : public cavekey::testing::InFreshFolder {
 protected:
  void SetUp() override {
    InFreshFolder::SetUp();
    save = folder / "save";
    WriteFile(save / "settings.json", "{\"coin_counter_pref\": 400}");
  }
  fs::path save;
};

TEST_F(CommandLineSafetyTest, OutputPathsThatWouldDestroyProgressOrCantBeWrittenFailAtStart) {
  const std::string settingsFile = (save / "settings.json").string();
  const std::string missingFolder = (folder / "no" / "such" / "file").string();
  fs::create_directories(folder / "ro");
  WriteFile(folder / "plainfile", "x");
  // Another name for the same file: refused by what it is, not by what it is called.
  const fs::path hardLink = folder / "progress.log";
  fs::create_hard_link(save / "settings.json", hardLink);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--log", settingsFile}, "is the game's settings file"},
      {{"--log", hardLink.string()}, "is the game's settings file"},
      {{"--state-out", settingsFile}, "is the game's settings file"},
      {{"--log", (ShippedContent() / "game.scene.json").string()}, "inside the content folder"},
      {{"--trace", (ShippedContent() / "levels" / "new.jsonl").string()}, "inside the content folder"},
      {{"--trace", missingFolder}, "cannot write"},
      {{"--state-out", missingFolder}, "cannot write"},
      {{"--log", missingFolder}, "cannot write"},
      {{"--screenshot-dir", (folder / "plainfile").string()}, "not a folder"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--frames", "5", "--save-dir", save.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto run = RunGame(args);
    EXPECT_NE(run.status, 0) << c.args[0] << " " << c.args[1];
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
  EXPECT_EQ(ReadFile(save / "settings.json"), "{\"coin_counter_pref\": 400}");
  EXPECT_FALSE(fs::exists(ShippedContent() / "levels" / "new.jsonl"));
}

// "--log -" writes to the terminal: a working folder where no file "-" can be made (here a
// folder of that name stands in the way) doesn't refuse it, and nothing lands there.
TEST_F(CommandLineSafetyTest, LogToTheTerminalNeedsNoFileInTheWorkingFolder) {
  const fs::path work = folder / "work";
  fs::create_directories(work / "-");
  const auto run = cavekey::testing::RunGameUnder(
      {"env", "-C", work.string()}, {"--headless", "--frames", "5", "--save-dir", save.string(), "--log", "-"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Audio: headless run; playing silent"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::is_empty(work / "-"));
}

// Only a headless run writes the state, the trace and screenshots: any other run says it
// drops them and leaves their paths alone.
TEST_F(CommandLineSafetyTest, OutputsOfAHeadlessRunAreIgnoredAloudElsewhere) {
  const fs::path state = folder / "state.json";
  const fs::path shots = folder / "shots";
  const auto run = RunGame({"--check", "--state-out", state.string(), "--trace", (folder / "t.jsonl").string(),
                            "--screenshot-dir", shots.string()});
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* flag : {"--state-out", "--trace", "--screenshot-dir"}) {
    EXPECT_NE(run.output.find(std::string(flag) + " writes only in a --headless run; ignored"), std::string::npos)
        << run.output;
  }
  EXPECT_FALSE(fs::exists(state));
  EXPECT_FALSE(fs::exists(folder / "t.jsonl"));
  EXPECT_FALSE(fs::exists(shots));
}

// A log that can't be written (a full disk) is said once on the terminal, not lost unsaid.
TEST_F(CommandLineSafetyTest, ALogThatCannotBeWrittenSaysSoOnce) {
  const auto run = RunGame({"--headless", "--frames", "30", "--save-dir", save.string(), "--log", "/dev/full"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(cavekey::testing::CountLogLines(run.output, "cannot write the log file /dev/full"), 1) << run.output;
}

// A huge script is refused before it is read; a long one full of mistakes says a few of
// them and how many more (it once printed one line for each of two million).
TEST_F(CommandLineSafetyTest, AScriptIsReadOnlyUpToItsCapAndItsFaultsAreSummed) {
  const fs::path huge = folder / "huge.txt";
  WriteFile(huge, "");
  fs::resize_file(huge, 100'000'000);
  const auto refused = RunGame({"--headless", "--script", huge.string(), "--save-dir", save.string()});
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.output.find("cannot open the script (too large (100000000 bytes"), std::string::npos)
      << refused.output;

  std::string wrong;
  for (int i = 0; i < 2'000'000; ++i) wrong += "x\n";
  WriteFile(folder / "wrong.txt", wrong);
  const auto faults = RunGame({"--headless", "--script", (folder / "wrong.txt").string(), "--save-dir", save.string()});
  EXPECT_NE(faults.status, 0);
  EXPECT_LT(faults.output.size(), 4000u) << faults.output.substr(0, 4000);
  EXPECT_NE(faults.output.find("1999980 more faulty lines not shown"), std::string::npos) << faults.output;
}

TEST_F(CommandLineSafetyTest, AFlagMissingItsValueNeverTakesTheNextFlag) {
  const auto run = RunGame({"--headless", "--frames", "--save-dir", save.string()});
  EXPECT_EQ(run.status, 64) << run.output;
  EXPECT_NE(run.output.find("--frames needs a value"), std::string::npos) << run.output;
  const auto last = RunGame({"--headless", "--save-dir"});
  EXPECT_EQ(last.status, 64) << last.output;
  EXPECT_NE(last.output.find("--save-dir needs a value"), std::string::npos) << last.output;
}

}  // namespace

namespace {

// In play a broken replacement picture keeps its baked sprite; --check calls it a fault.
TEST_F(CommandLineSafetyTest, CheckReportsABrokenReplacementPicture) {
  const fs::path content = folder / "content";
  fs::copy(ShippedContent(), content, fs::copy_options::recursive);
  WriteFile(content / "art" / "arrow.png", "not a picture");
  const auto check = RunGame({"--check", "--content", content.string()});
  EXPECT_EQ(check.status, 2) << check.output;
  EXPECT_NE(check.output.find("art/arrow.png: not a PNG image"), std::string::npos) << check.output;
  const auto play =
      RunGame({"--headless", "--frames", "2", "--content", content.string(), "--save-dir", save.string()});
  EXPECT_EQ(play.status, 0) << play.output;
}

}  // namespace

namespace {

// A FIFO at the settings path once hung the start for ever; now the game plays without
// saving and says why.
TEST_F(CommandLineSafetyTest, AFifoAtTheSettingsPathNeverHangsTheStart) {
  fs::remove(save / "settings.json");
  ASSERT_EQ(::mkfifo((save / "settings.json").c_str(), 0644), 0);
  const auto run =
      cavekey::testing::RunGameUnder({"timeout", "120"}, {"--headless", "--frames", "5", "--save-dir", save.string()});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("playing without saving"), std::string::npos) << run.output;
  EXPECT_TRUE(fs::is_fifo(save / "settings.json"));
}

}  // namespace
