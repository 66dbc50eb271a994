#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Binary.h"

// The save folder of the releases before this one (~/.local/share/CaveKey/CaveKey) is
// taken over at the first start: moved whole to ~/.local/share/cavekey, or used where it
// is when it can't be moved, and never mixed with a new one already there. Each case
// runs the real binary with its own XDG folders and reads the progress it played with.
namespace {

namespace fs = std::filesystem;
using cavekey::testing::FreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunProgram;
using cavekey::testing::WriteFile;

struct MoveCase {
  const char* name;
  bool oldSave;
  bool newSave;
  bool lockedParent;  // the folder both live in can't be written: no move is possible
  int expectedCoins;
  bool oldStays;
};

class SaveFolderMoveTest : public ::testing::TestWithParam<MoveCase> {};

std::string Coins(int coins) { return "{\"coin_counter_pref\": " + std::to_string(coins) + "}"; }

TEST_P(SaveFolderMoveTest, PlaysWithTheRightProgressAndLosesNothing) {
  const MoveCase& c = GetParam();
  const fs::path home = FreshFolder(std::string("save-move-") + c.name);
  const fs::path dataHome = home / "data";
  const fs::path oldDir = dataHome / "CaveKey" / "CaveKey";
  const fs::path newDir = dataHome / "cavekey";
  if (c.oldSave) {
    WriteFile(oldDir / "settings.json", Coins(111));
    WriteFile(oldDir / "cavekey.log", "the old release's log\n");
  }
  if (c.newSave) WriteFile(newDir / "settings.json", Coins(222));
  fs::create_directories(dataHome);

  std::vector<std::string> words;
  if (c.lockedParent) {
    // Root writes anywhere; the game runs as nobody, who owns the old save but not the
    // folders around it.
    if (::geteuid() == 0) {
      words = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
      for (const fs::path& p : {home, dataHome, dataHome / "CaveKey"}) fs::permissions(p, fs::perms(0755));
      RunProgram({"chown", "-R", "65534:65534", oldDir.string()});
    } else {
      fs::permissions(dataHome, fs::perms(0555));
      fs::permissions(dataHome / "CaveKey", fs::perms(0555));
    }
  }
  const fs::path out = home / "out";
  fs::create_directories(out);
  fs::permissions(out, fs::perms::all);
  words.insert(words.end(), {std::string(CAVEKEY_BUILD_DIR) + "/cavekey", "--headless", "--frames", "2", "--state-out",
                             (out / "state.json").string(), "--no-sound"});
  const auto run =
      RunProgram(words, "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy HOME='" + home.string() + "' XDG_DATA_HOME='" +
                            dataHome.string() + "' XDG_STATE_HOME='" + (home / "state").string() + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto dump = nlohmann::json::parse(ReadFile(out / "state.json"), nullptr, false);
  ASSERT_FALSE(dump.is_discarded()) << run.output;
  EXPECT_EQ(dump["settings"].value("coin_counter_pref", 0), c.expectedCoins) << run.output;

  EXPECT_EQ(fs::exists(oldDir / "settings.json"), c.oldStays) << run.output;
  if (c.oldSave && !c.oldStays) {
    EXPECT_EQ(ReadFile(newDir / "cavekey.log"), "the old release's log\n") << "moved whole";
    EXPECT_FALSE(fs::exists(dataHome / "CaveKey")) << "the empty maker's folder goes too";
    EXPECT_NE(run.output.find("Save folder moved from " + oldDir.string()), std::string::npos) << run.output;
  }
  if (c.lockedParent) {
    EXPECT_FALSE(fs::exists(newDir));
    EXPECT_NE(run.output.find("using it where it is"), std::string::npos) << run.output;
  }
  fs::permissions(dataHome, fs::perms::owner_all, fs::perm_options::add);
  if (fs::exists(dataHome / "CaveKey"))
    fs::permissions(dataHome / "CaveKey", fs::perms::owner_all, fs::perm_options::add);
  fs::remove_all(home);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFolderMoveTest,
                         ::testing::Values(MoveCase{"OldOnly", true, false, false, 111, false},
                                           MoveCase{"NewOnly", false, true, false, 222, false},
                                           MoveCase{"Both", true, true, false, 222, true},
                                           MoveCase{"Unwritable", true, false, true, 111, true},
                                           MoveCase{"Neither", false, false, false, 0, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
