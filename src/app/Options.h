#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cavekey {

enum class RunMode { WINDOW, HEADLESS, CHECK, HELP, VERSION };

struct Options {
  RunMode mode = RunMode::WINDOW;
  int64_t frames = -1;  // headless: run until the script quits when negative
  double fps = 60;
  std::string script;
  uint64_t seed = 0;
  std::string saveDir;  // empty: the platform's preferences folder
  std::string contentDir;
  std::string logFile;
  // Where window play keeps its capped log when no --log is given; the save folder when
  // empty (the browser build keeps it in memory, out of the stored settings).
  std::string logDir;
  bool touch = false;
  // The device itself is a phone (the browser on a touch screen): it plays as one
  // unless the stored touch-controls choice says otherwise (--touch overrides that too).
  bool touchDevice = false;
  // No sound device and no sounds loaded.
  bool noSound = false;
  std::string stateOut;
  std::string trace;
  int64_t traceEvery = 1;
  // --trace-only and --trace-object: the traced states hold only the objects whose path
  // begins with one of traceOnly or is one of traceObjects (a recorder that reads a few
  // objects of a 24-level scene); both empty: every object.
  std::vector<std::string> traceOnly;
  std::vector<std::string> traceObjects;
  std::string screenshotDir;
  int64_t screenshotEvery = 0;  // 0: only the last frame, when a folder is given
  // No advert network is wired in: a player's build shows none. `house` is the stand-in.
  std::string ads = "none";
  int level = 0;  // --level N: start the run at level N (from 1); 0 plays the stored level
  // --frame-cap: frames per second a window holds to when vsync does not; FRAME_CAP_DISPLAY
  // the display's rate, FRAME_CAP_OFF none, FRAME_CAP_STORED the settings' choice.
  static constexpr int FRAME_CAP_STORED = -2;
  static constexpr int FRAME_CAP_OFF = -1;
  static constexpr int FRAME_CAP_DISPLAY = 0;
  static constexpr int MIN_FRAME_CAP = 10;
  static constexpr int MAX_FRAME_CAP = 1000;
  int frameCap = FRAME_CAP_STORED;
};

struct ParseResult {
  Options options;
  std::vector<std::string> errors;
  // Accepted but without effect in this kind of run; the run goes on.
  std::vector<std::string> warnings;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// --help: every option with its default.
const char* UsageText();
// Every option the command line takes, by its long name.
std::vector<std::string> OptionNames();

}  // namespace cavekey
