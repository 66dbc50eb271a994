/*
 * Runs the game headless for a test and gathers what it left behind. RunHeadless writes the
 * script, turns the fields of a HeadlessRun into arguments, waits for the game and only then reads
 * the state, trace and log files back. CountLogLines and FindObject search those results, and
 * InFreshFolder gives a test the folder to run in.
 */
#include "support/Headless.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace cavekey::testing {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The states of a trace file, one a line, each handed on as it is read.
void ReadTrace(const fs::path& file, const std::function<void(json&&)>& each) {
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    // With exceptions off, a line that isn't valid JSON is handed on as a discarded value and
    // doesn't throw.
    if (!line.empty()) each(json::parse(line, nullptr, false));
  }
}

}  // namespace

HeadlessResult RunHeadless(const fs::path& folder, const HeadlessRun& run) {
  const fs::path script = folder / "script.txt";
  const fs::path state = folder / "state.json";
  const fs::path trace = folder / "trace.jsonl";
  const fs::path log = folder / "log.txt";
  WriteFile(script, run.script);
  std::vector<std::string> args = {"--headless"};
  if (!run.level.empty()) args.insert(args.end(), {"--level", run.level});
  args.insert(args.end(), {"--frames", std::to_string(run.frames), "--script", script.string(), "--save-dir",
                           (folder / "save").string()});
  if (!run.content.empty()) args.insert(args.end(), {"--content", run.content.string()});
  if (!run.seed.empty()) args.insert(args.end(), {"--seed", run.seed});
  if (run.stateOut) args.insert(args.end(), {"--state-out", state.string()});
  if (run.traceEvery > 0) {
    args.insert(args.end(), {"--trace", trace.string(), "--trace-every", std::to_string(run.traceEvery)});
    for (const std::string& prefix : run.traceOnly) args.insert(args.end(), {"--trace-only", prefix});
    for (const std::string& path : run.traceObjects) args.insert(args.end(), {"--trace-object", path});
  }
  if (run.log) {
    // The game adds to a log file; each run here reads only its own.
    fs::remove(log);
    args.insert(args.end(), {"--log", log.string()});
  }
  args.insert(args.end(), run.extra.begin(), run.extra.end());

  HeadlessResult out;
  out.result = RunGame(args);
  // A missing state file reads as empty text, which parses to a discarded value here.
  if (run.stateOut) out.state = json::parse(ReadFile(state), nullptr, false);
  if (run.traceEvery > 0) {
    ReadTrace(
        trace, run.eachTraced ? run.eachTraced : [&](json&& dump) { out.trace.push_back(std::move(dump)); });
  }
  if (run.log) out.log = ReadFile(log);
  return out;
}

int CountLogLines(const std::string& log, const std::string& text) {
  int n = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(text) == std::string::npos) continue;
    int times = 1;
    // The search runs from the end, so the log's own mark wins over the same words inside a
    // message: "hit (repeated 3 times)" adds 3. A line without a readable number counts once.
    if (const size_t at = line.rfind(" (repeated "); at != std::string::npos) {
      std::sscanf(line.c_str() + at, " (repeated %d times)", &times);
    }
    n += times;
  }
  return n;
}

// The pointer leads into dump, so it holds only while the caller keeps dump alive and unchanged.
const json* FindObject(const json& dump, const std::string& path) {
  for (const json& object : dump["objects"]) {
    if (object["path"] == path) return &object;
  }
  return nullptr;
}

void InFreshFolder::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Names of parameterised tests hold slashes, which would nest folders, so everything but letters
  // and digits becomes a dash: Suite/0 gives Suite-0.
  folder = FreshFolder(
      std::regex_replace(std::string(test->test_suite_name()) + "-" + test->name(), std::regex("[^A-Za-z0-9]"), "-"));
}

void InFreshFolder::TearDown() { fs::remove_all(folder); }

}  // namespace cavekey::testing
