#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Binary.h"

// `make install` into a staging folder, as a packager or a user without root does, then
// the installed game run from there: it must find its own content, art and font.
namespace {

namespace fs = std::filesystem;
using cavekey::testing::FreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunProgram;

TEST(InstallTest, TheStagedInstallRunsOnItsOwnFiles) {
  const fs::path stage = FreshFolder("install");
  const auto install = RunProgram({"cmake", "--install", CAVEKEY_BUILD_DIR, "--prefix", "/opt/cavekey", "--strip"},
                                  "DESTDIR='" + stage.string() + "'");
  ASSERT_EQ(install.status, 0) << install.output;
  const fs::path root = stage / "opt" / "cavekey";
  const fs::path binary = root / "bin" / "cavekey";
  ASSERT_TRUE(fs::exists(binary));

  const auto check = RunProgram({binary.string(), "--check"});
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_NE(check.output.find((root / "share" / "cavekey" / "content").string()), std::string::npos)
      << "the installed content, not the source tree's: " << check.output;

  // A few frames headless: art and font load from the installed folder without a word.
  const auto run = RunProgram({binary.string(), "--headless", "--frames", "5", "--save-dir", (stage / "save").string()},
                              "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("Art:"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Font:"), std::string::npos) << run.output;

  const std::string entry = ReadFile(root / "share" / "applications" / "cavekey.desktop");
  EXPECT_NE(entry.find("\nExec=cavekey\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=cavekey\n"), std::string::npos) << entry;
  EXPECT_TRUE(fs::exists(root / "share" / "icons" / "hicolor" / "256x256" / "apps" / "cavekey.png"));
  fs::remove_all(stage);
}

}  // namespace
