#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cavekey::testing {

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs the built cavekey binary with these arguments and waits for it.
RunResult RunGame(const std::vector<std::string>& args);
// Runs a program (the first word, then its arguments, each passed as it is) and waits.
RunResult RunProgram(const std::vector<std::string>& words, const std::string& environment = "");
// The same, started through another program first (strace and its options).
RunResult RunGameUnder(const std::vector<std::string>& wrapper, const std::vector<std::string>& args);
std::filesystem::path ShippedContent();
// Copies the shipped content to `to` with level 1 swapped for the showcase map
// (tests/maps/showcase.tmj: every kind of level object along one road), for the tests
// of those objects; returns `to`.
std::filesystem::path CopyShowcaseContent(const std::filesystem::path& to);
// The same with level 1 swapped for another map of tests/maps (its file name).
std::filesystem::path CopyContentWithMap(const std::filesystem::path& to, const std::string& map);
// The game with fresh copies of its baked files (art, sounds, font) in `to`, for tests
// that damage them: the binary is linked there (copied where a link can't be made), so
// it finds the copies beside itself. Returns the binary's path.
std::filesystem::path StageBakedFiles(const std::filesystem::path& to);
// A fresh empty folder under the temp directory, removed by the caller.
std::filesystem::path FreshFolder(const std::string& name);
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace cavekey::testing
