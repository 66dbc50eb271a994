#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Binary.h"
#include "support/Sanitizer.h"

// The window run itself (on SDL's dummy video driver): it opens its window from the
// stored choices before the content loads, plays, and closes cleanly when the system
// asks it to, leaving the stored settings whole.
namespace {

namespace fs = std::filesystem;
using cavekey::testing::FreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunGameUnder;
using cavekey::testing::WriteFile;

#if CAVEKEY_ASAN
constexpr const char* PLAY_SECONDS = "10";
#else
constexpr const char* PLAY_SECONDS = "3";
#endif

struct WindowCase {
  const char* name;
  const char* stored;
};

class WindowRunTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowRunTest, StartsFromTheStoredChoicesAndQuitsCleanly) {
  const fs::path save = FreshFolder(std::string("window-") + GetParam().name);
  if (*GetParam().stored) WriteFile(save / "settings.json", GetParam().stored);
  // SDL turns SIGTERM into a quit request, which the frame loop ends on.
  const auto run = RunGameUnder({"timeout", "--preserve-status", "-s", "TERM", PLAY_SECONDS},
                                {"--save-dir", save.string(), "--ads", "none"});
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("could not open the window"), std::string::npos) << run.output;
  if (*GetParam().stored) {
    EXPECT_NE(ReadFile(save / "settings.json").find("coin_counter_pref"), std::string::npos);
  }
  fs::remove_all(save);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowRunTest,
                         ::testing::Values(WindowCase{"FreshSave", ""},
                                           WindowCase{"StoredChoices",
                                                      R"({"coin_counter_pref": 120, "fullscreenPref": 1,
                                                          "musicVolumePref": 40})"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
