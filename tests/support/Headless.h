#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/Binary.h"

namespace cavekey::testing {

// One headless run of the game in a folder of a test's own: the script is written to
// folder/script.txt and the save lives in folder/save. What the run writes goes to
// state.json, trace.jsonl and log.txt in the folder.
struct HeadlessRun {
  std::string script{};
  int frames = 0;
  std::string level{};                      // --level, when set
  std::filesystem::path content{};          // --content, when set
  std::string seed{};                       // --seed, when set
  int traceEvery = 0;                       // --trace with --trace-every, when above 0
  std::vector<std::string> traceOnly{};     // a --trace-only for each
  std::vector<std::string> traceObjects{};  // a --trace-object for each
  bool stateOut = true;                     // --state-out
  bool log = true;                          // --log
  std::vector<std::string> extra{};         // passed after all the others
  // When set, each traced state is handed here as it is read instead of being kept: a
  // long trace of whole scenes takes far more memory parsed than what a test reads of it.
  std::function<void(nlohmann::json&&)> eachTraced{};
};

// What the run left: its exit and output, its last state (discarded when it wrote none),
// the traced states (unless handed to eachTraced) and the log.
struct HeadlessResult {
  RunResult result;
  nlohmann::json state;
  std::vector<nlohmann::json> trace;
  std::string log;
};

HeadlessResult RunHeadless(const std::filesystem::path& folder, const HeadlessRun& run);

// The lines of a log holding `text`. The log writes a run of identical lines once, as
// "LINE (repeated N times)", which counts N.
int CountLogLines(const std::string& log, const std::string& text);

// The object at `path` in a state dump, or null.
const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& path);

// Each test plays in a folder of its own, named after it and removed after it.
class InFreshFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path folder;
};

}  // namespace cavekey::testing
