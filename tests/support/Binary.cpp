/*
 * Runs the game and other programs through the shell and prepares the files that tests run them
 * on. RunGame and RunGameUnder put the words of a command together and leave quoting, running and
 * collecting the output to RunProgram. The file helpers make copies and fresh folders, so tests
 * edit those and not the source tree.
 */
#include "support/Binary.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace cavekey::testing {
namespace fs = std::filesystem;

namespace {

// Inside single quotes the shell takes everything literally but the quote itself, so that one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

RunResult RunGame(const std::vector<std::string>& args) { return RunGameUnder({}, args); }

RunResult RunGameUnder(const std::vector<std::string>& wrapper, const std::vector<std::string>& args) {
  std::vector<std::string> words = wrapper;
  words.push_back(std::string(CAVEKEY_BUILD_DIR) + "/cavekey");
  words.insert(words.end(), args.begin(), args.end());
  return RunProgram(words, "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy");
}

// The environment goes in unquoted, so the shell reads it as assignments ahead of the program. The
// status is -1 when the pipe can't be opened or the shell doesn't exit normally.
RunResult RunProgram(const std::vector<std::string>& words, const std::string& environment) {
  std::string command = environment;
  for (const auto& w : words) command += (command.empty() ? "" : " ") + Quote(w);
  command += " 2>&1";
  RunResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

fs::path ShippedContent() { return fs::path(CAVEKEY_SOURCE_DIR) / "content"; }

fs::path CopyShowcaseContent(const fs::path& to) { return CopyContentWithMap(to, "showcase.tmj"); }

fs::path CopyContentWithMap(const fs::path& to, const std::string& map) {
  // Clearing the target keeps files of an earlier copy from mixing with this one.
  fs::remove_all(to);
  fs::copy(ShippedContent(), to, fs::copy_options::recursive);
  fs::copy_file(fs::path(CAVEKEY_SOURCE_DIR) / "tests" / "maps" / map, to / "levels" / "level-1.tmj",
                fs::copy_options::overwrite_existing);
  return to;
}

fs::path StageBakedFiles(const fs::path& to) {
  const fs::path build(CAVEKEY_BUILD_DIR);
  fs::create_directories(to);
  // Fresh copies each time: what a test left there (a FIFO) is never written through.
  for (const char* folder : {"art", "sounds", "fonts"}) {
    fs::remove_all(to / folder);
    fs::copy(build / folder, to / folder, fs::copy_options::recursive);
  }
  const fs::path binary = to / "cavekey";
  std::error_code ec;
  if (fs::exists(binary, ec)) return binary;
  // A hard link can't cross file systems, so failure is taken as an error code and a copy steps
  // in.
  fs::create_hard_link(build / "cavekey", binary, ec);
  if (ec) fs::copy_file(build / "cavekey", binary);
  return binary;
}

fs::path FreshFolder(const std::string& name) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path folder = fs::temp_directory_path() / ("cavekey-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the caller goes on.
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace cavekey::testing
