#include <gtest/gtest.h>

#include <string>

#include "app/Options.h"
#include "support/Binary.h"

// What a player or a packager asks the binary first: its version, and its options with
// their defaults, which the README's command-line section shows as they are.
namespace {

using cavekey::testing::ReadFile;
using cavekey::testing::RunGame;

TEST(CommandLineInfoTest, VersionIsTheProjectsOwn) {
  const auto run = RunGame({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, std::string("cavekey ") + CAVEKEY_VERSION + "\n");
}

TEST(CommandLineInfoTest, HelpListsEveryOptionWithItsDefaultAndTheReadmeShowsIt) {
  const auto run = RunGame({"--help"});
  ASSERT_EQ(run.status, 0);
  for (const std::string& name : cavekey::OptionNames()) {
    const size_t at = run.output.find(" " + name);
    ASSERT_NE(at, std::string::npos) << name << " is missing from --help:\n" << run.output;
    // Every option line but the modes' own says what happens without it, in brackets,
    // on its line or the one continuing it.
    const std::string rest = run.output.substr(at, run.output.find("\n  --", at + 1) - at);
    const bool mode = name == "--headless" || name == "--check" || name == "--help" || name == "--version";
    if (!mode) {
      EXPECT_NE(rest.find('['), std::string::npos) << name << " has no default: " << rest;
    }
  }
  const std::string readme = ReadFile(std::string(CAVEKEY_SOURCE_DIR) + "/README.md");
  EXPECT_NE(readme.find("```\n" + run.output + "```\n"), std::string::npos)
      << "README.md's command-line section is not what --help prints";
}

TEST(CommandLineInfoTest, AnUnknownOptionIsRefusedWithTheUsage) {
  const auto run = RunGame({"--frobnicate"});
  EXPECT_EQ(run.status, 64);
  EXPECT_NE(run.output.find("unknown option \"--frobnicate\""), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--save-dir DIR"), std::string::npos) << run.output;
}

}  // namespace
