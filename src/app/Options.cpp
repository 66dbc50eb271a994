#include "app/Options.h"

#include <charconv>
#include <functional>
#include <map>

#include "platform/core/FloatText.h"

namespace cavekey {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

bool ParseNumber(const std::string& text, double& out) { return platform::ParseDouble(text, out); }

}  // namespace

const char* UsageText() {
  return "usage:\n"
         "  cavekey [--touch] [--no-sound] [--level N] [--log FILE|-]   play in a window (log: the save folder's "
         "cavekey.log)\n"
         "  cavekey --headless [options]     run without a window, on a fixed frame clock\n"
         "    --frames N  --fps F  --script FILE  --seed N  --save-dir DIR  --content DIR\n"
         "    --log FILE  --touch  --no-sound  --state-out FILE  --trace FILE  --trace-every N\n"
         "    --screenshot-dir DIR  --screenshot-every N  --ads none|house|always-loaded (default none)\n"
         "    --level N   start the run at level N (from 1; in a window too)\n"
         "  cavekey --check [--content DIR]  validate the content and exit\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  auto& errors = result.errors;

  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> valued = {
      {"--frames", [&](const std::string& v) { return ParseNumber(v, o.frames) && o.frames >= 0; }},
      {"--fps", [&](const std::string& v) { return ParseNumber(v, o.fps) && o.fps >= 1 && o.fps <= 1000; }},
      {"--script", [&](const std::string& v) { return o.script = v, true; }},
      {"--seed", [&](const std::string& v) { return ParseNumber(v, o.seed); }},
      {"--save-dir", [&](const std::string& v) { return o.saveDir = v, !v.empty(); }},
      {"--content", [&](const std::string& v) { return o.contentDir = v, !v.empty(); }},
      {"--log", [&](const std::string& v) { return o.logFile = v, !v.empty(); }},
      {"--state-out", [&](const std::string& v) { return o.stateOut = v, !v.empty(); }},
      {"--trace", [&](const std::string& v) { return o.trace = v, !v.empty(); }},
      {"--trace-every", [&](const std::string& v) { return ParseNumber(v, o.traceEvery) && o.traceEvery >= 1; }},
      {"--screenshot-dir", [&](const std::string& v) { return o.screenshotDir = v, !v.empty(); }},
      {"--screenshot-every",
       [&](const std::string& v) { return ParseNumber(v, o.screenshotEvery) && o.screenshotEvery >= 0; }},
      {"--level", [&](const std::string& v) { return ParseNumber(v, o.level) && o.level >= 1; }},
      {"--ads", [&](const std::string& v) { return o.ads = v, v == "none" || v == "house" || v == "always-loaded"; }},
  };

  bool headless = false;
  bool check = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--headless") {
      headless = true;
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--touch") {
      o.touch = true;
    } else if (arg == "--no-sound") {
      o.noSound = true;
    } else if (arg == "--help" || arg == "-h") {
      o.mode = RunMode::HELP;
      return result;
    } else if (const auto it = valued.find(arg); it != valued.end()) {
      // "--frames --script x" is a forgotten value, not a frame count of "--script".
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        errors.push_back(arg + " needs a value");
        continue;
      }
      const std::string& value = args[++i];
      if (!it->second(value)) errors.push_back("bad value for " + arg + ": \"" + value + "\"");
    } else {
      errors.push_back("unknown option \"" + arg + "\"");
    }
  }
  if (headless && check) errors.emplace_back("--headless and --check don't go together");
  o.mode = check ? RunMode::CHECK : headless ? RunMode::HEADLESS : RunMode::WINDOW;
  // Only a headless run writes these; elsewhere they are dropped before anything checks
  // or makes their paths, and the run says so rather than leave the file missing unnoticed.
  if (!headless) {
    for (auto [flag, value] : {std::pair{"--state-out", &o.stateOut}, std::pair{"--trace", &o.trace},
                               std::pair{"--screenshot-dir", &o.screenshotDir}}) {
      if (value->empty()) continue;
      result.warnings.push_back(std::string(flag) + " writes only in a --headless run; ignored");
      value->clear();
    }
  }
  return result;
}

}  // namespace cavekey
