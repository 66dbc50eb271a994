#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Binary.h"

// The Debian package as a user gets it: unpacked into a scratch root (dpkg -x), the game
// in /usr/games checks the content it finds in /usr/share/games/cavekey, with the font
// from fonts-dejavu-core through its link, and the package holds what a desktop needs.
// It uses the package `make deb` left in build/deb, and builds one when there is none
// (minutes: a whole build of the game); without debhelper it is skipped.
namespace {

namespace fs = std::filesystem;
using cavekey::testing::FreshFolder;
using cavekey::testing::ReadFile;
using cavekey::testing::RunProgram;

fs::path FindDeb() {
  const fs::path folder = fs::path(CAVEKEY_SOURCE_DIR) / "build" / "deb";
  const std::string prefix = std::string("cavekey_") + CAVEKEY_VERSION + "_";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && name.ends_with(".deb")) return entry.path();
  }
  return {};
}

TEST(DebianPackageTest, InstallsIntoAScratchRootAndChecksItsContent) {
  if (RunProgram({"sh", "-c", "command -v dh && command -v dpkg-buildpackage"}).status != 0) {
    GTEST_SKIP() << "debhelper is not installed (scripts/setup installs it for make deb)";
  }
  fs::path deb = FindDeb();
  if (deb.empty()) {
    const auto build = RunProgram({std::string(CAVEKEY_SOURCE_DIR) + "/scripts/make-deb"}, "JOBS=3");
    ASSERT_EQ(build.status, 0) << build.output;
    deb = FindDeb();
  }
  ASSERT_FALSE(deb.empty());

  const fs::path root = FreshFolder("deb-root");
  const auto unpack = RunProgram({"dpkg", "-x", deb.string(), root.string()});
  ASSERT_EQ(unpack.status, 0) << unpack.output;
  const fs::path data = root / "usr" / "share" / "games" / "cavekey";
  const fs::path binary = root / "usr" / "games" / "cavekey";
  ASSERT_TRUE(fs::exists(binary));
  for (const fs::path& file :
       {data / "content" / "game.scene.json", data / "art" / "atlas.json", data / "sounds" / "sounds.json",
        root / "usr" / "share" / "applications" / "cavekey.desktop",
        root / "usr" / "share" / "metainfo" / "org.cavekey.cavekey.metainfo.xml",
        root / "usr" / "share" / "man" / "man6" / "cavekey.6.gz",
        root / "usr" / "share" / "icons" / "hicolor" / "scalable" / "apps" / "cavekey.svg",
        root / "usr" / "share" / "icons" / "hicolor" / "48x48" / "apps" / "cavekey.png",
        root / "usr" / "share" / "icons" / "hicolor" / "256x256" / "apps" / "cavekey.png",
        root / "usr" / "share" / "doc" / "cavekey" / "copyright"}) {
    EXPECT_TRUE(fs::exists(file)) << file;
  }
  // The font is the system's, not a copy (debhelper makes the link relative).
  const fs::path font = data / "fonts" / "DejaVuSans.ttf";
  ASSERT_TRUE(fs::is_symlink(font));
  const fs::path link = fs::read_symlink(font);
  const fs::path target = link.is_absolute() ? root / link.relative_path() : font.parent_path() / link;
  EXPECT_EQ(target.lexically_normal(), root / "usr" / "share" / "fonts" / "truetype" / "dejavu" / "DejaVuSans.ttf");
  const auto control = RunProgram({"dpkg-deb", "--field", deb.string(), "Depends"});
  EXPECT_NE(control.output.find("fonts-dejavu-core"), std::string::npos) << control.output;
  // The dependency in the scratch root as the system has it, for the game to find there.
  fs::create_directories(target.parent_path());
  fs::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", target);

  const auto check = RunProgram({binary.string(), "--check"});
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_NE(check.output.find(data.string()), std::string::npos)
      << "the package's content, not the source tree's: " << check.output;
  const auto version = RunProgram({binary.string(), "--version"});
  EXPECT_EQ(version.output, std::string("cavekey ") + CAVEKEY_VERSION + "\n");
  fs::remove_all(root);
}

}  // namespace
