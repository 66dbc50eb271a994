#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/Binary.h"

namespace {

namespace fs = std::filesystem;
using cavekey::testing::FreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunGame;
using cavekey::testing::ShippedContent;

// The state after a few frames of the game on the given content.
std::string StateOn(const fs::path& content, const fs::path& work) {
  const fs::path save = work / "save";
  const fs::path state = work / "state.json";
  fs::remove_all(save);
  const auto run = RunGame({"--headless", "--frames", "3", "--content", content.string(), "--save-dir", save.string(),
                            "--state-out", state.string()});
  EXPECT_EQ(run.status, 0) << run.output;
  return ReadFile(state);
}

// Designers edit the levels in Tiled: every shipped map, saved again by the editor,
// must build exactly the same scene.
TEST(TiledRoundTripTest, MapsSavedAgainByTheEditorBuildTheSameScene) {
  if (std::system("command -v tiled >/dev/null 2>&1") != 0) GTEST_SKIP() << "the Tiled editor is not installed";
  const fs::path work = FreshFolder("tiled-round-trip");
  const fs::path copy = work / "content";
  fs::copy(ShippedContent(), copy, fs::copy_options::recursive);
  int maps = 0;
  for (const auto& entry : fs::directory_iterator(copy / "levels")) {
    if (entry.path().extension() != ".tmj") continue;
    const std::string map = entry.path().string();
    const std::string command =
        "QT_QPA_PLATFORM=offscreen tiled --export-map json '" + map + "' '" + map + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << map;
    ++maps;
  }
  ASSERT_GT(maps, 0);
  EXPECT_EQ(StateOn(copy, work), StateOn(ShippedContent(), work));
  fs::remove_all(work);
}

}  // namespace
