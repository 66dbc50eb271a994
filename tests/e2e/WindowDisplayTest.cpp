#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Binary.h"
#include "support/Sanitizer.h"

// The window run on a real X server (Xvfb) and without one: no display is one line and
// status 1 at once, never a game running unseen; with vsync off (Xvfb has none to give)
// the frame cap holds the frame rate.
namespace {

namespace fs = std::filesystem;
using cavekey::testing::FreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunProgram;
using cavekey::testing::WriteFile;

std::string Binary() { return std::string(CAVEKEY_BUILD_DIR) + "/cavekey"; }

TEST(WindowDisplayTest, WithoutADisplayTheWindowRunSaysSoAndStops) {
  const fs::path save = FreshFolder("no-display");
  const auto run =
      RunProgram({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                  "XDG_RUNTIME_DIR=" + save.string(), "timeout", "20", Binary(), "--save-dir", save.string()});
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_EQ(run.output,
            "cavekey: no display: neither X11 nor Wayland is reachable; to run without a window: cavekey --headless "
            "(see cavekey --help)\n");
  fs::remove_all(save);
}

struct CapCase {
  const char* name;
  std::vector<std::string> flags;
  const char* stored;
  int cap;
};

class WindowFrameCapTest : public ::testing::TestWithParam<CapCase> {};

TEST_P(WindowFrameCapTest, HoldsTheFrameRateWithoutVsync) {
  const CapCase& c = GetParam();
  const fs::path save = FreshFolder(std::string("frame-cap-") + c.name);
  if (*c.stored) WriteFile(save / "settings.json", c.stored);
  const fs::path log = save / "run.log";
  std::vector<std::string> words = {"xvfb-run",
                                    "-a",
                                    "-s",
                                    "-screen 0 1280x720x24",
                                    "env",
                                    "-u",
                                    "SDL_VIDEODRIVER",
                                    "SDL_RENDER_VSYNC=0",
                                    "timeout",
                                    "--preserve-status",
                                    "-s",
                                    "TERM",
                                    CAVEKEY_ASAN ? "12" : "5",
                                    Binary(),
                                    "--save-dir",
                                    save.string(),
                                    "--log",
                                    log.string(),
                                    "--no-sound",
                                    "--ads",
                                    "none"};
  words.insert(words.end(), c.flags.begin(), c.flags.end());
  // A real X connection: the GL driver and D-Bus keep allocations until exit that are
  // not the game's, so the leak check stays for the runs on SDL's dummy driver.
  const auto run = RunProgram(words, "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string text = ReadFile(log);
  EXPECT_NE(text.find("Window: frame cap " + std::to_string(c.cap) + " frames/s"), std::string::npos) << text;
  // The run's last line: "Window: N frames in S s (F frames/s)".
  long long frames = 0;
  double seconds = 0;
  const size_t last = text.rfind("Window: ");
  ASSERT_NE(last, std::string::npos) << text;
  ASSERT_EQ(std::sscanf(text.c_str() + last, "Window: %lld frames in %lf s", &frames, &seconds), 2) << text;
  const double fps = static_cast<double>(frames) / seconds;
  // The cap is a ceiling: how close a loaded machine's software renderer comes to it is
  // a speed figure, so it is logged (above) and not held to a floor here.
  EXPECT_LE(fps, c.cap * 1.03) << text;
  fs::remove_all(save);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFrameCapTest,
    ::testing::Values(CapCase{"DisplayRateUnknown", {}, "", 60}, CapCase{"Flag", {"--frame-cap", "30"}, "", 30},
                      CapCase{"Stored", {}, R"({"frameCapPref": 24})", 24},
                      CapCase{"FlagOverStored", {"--frame-cap", "display"}, R"({"frameCapPref": 24})", 60}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
