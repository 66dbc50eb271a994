/*
 * Turns the words of a command line into an Options value, with lists of errors and warnings
 * beside it. Value-taking options live in one table that maps a flag to a closure, which both
 * stores the value and judges it; plain switches are matched in the parse loop itself. The same
 * table feeds the list of option names, so an entry added there is parsed and listed at once,
 * whereas the help text is kept by hand. Parsing carries on after an error, so one run reports
 * each bad word it meets, and the final mode is chosen only once the words have been read.
 */
#include "app/Options.h"

#include <charconv>
#include <functional>
#include <map>

#include "platform/core/FloatText.h"

namespace cavekey {
namespace {

// True only when the whole text is one number in T's range: "12x" stops at the x and fails, and so
// does an empty text. from_chars skips no blanks and takes no leading plus, and for an unsigned T
// such as the seed it refuses a minus. On "12x" out has already become 12, so the result must be
// checked before out is used.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

// A plain function wins over the template on an equal match, so a double field such as fps is
// parsed here without the caller choosing.
bool ParseNumber(const std::string& text, double& out) { return platform::ParseDouble(text, out); }

// The two words map to the special values 0 and -1. Typed numbers must lie in 10 to 1000, so "0"
// or "-1" is refused and can't pass for one of those special values. The comma expressions assign
// first and then yield true.
bool ParseFrameCap(const std::string& text, int& out) {
  if (text == "display") return out = Options::FRAME_CAP_DISPLAY, true;
  if (text == "off") return out = Options::FRAME_CAP_OFF, true;
  return ParseNumber(text, out) && out >= Options::MIN_FRAME_CAP && out <= Options::MAX_FRAME_CAP;
}

}  // namespace

// The bracketed defaults are typed by hand: a changed initial value in Options, such as fps at 60,
// has to be changed here too.
const char* UsageText() {
  return "usage:\n"
         "  cavekey [options]                play in a window\n"
         "  cavekey --headless [options]     run without a window, on a fixed frame clock\n"
         "  cavekey --check [--content DIR]  validate the content and exit (status 2 on faults)\n"
         "  cavekey --version                print the version and exit\n"
         "  cavekey --help                   print this and exit\n"
         "\n"
         "options (default in brackets):\n"
         "  --save-dir DIR         settings and progress [$XDG_DATA_HOME/cavekey, ~/.local/share/cavekey]\n"
         "  --content DIR          content folder [the installed content]\n"
         "  --log FILE|-           engine log, - for the terminal [window: $XDG_STATE_HOME/cavekey/cavekey.log\n"
         "                         (~/.local/state/cavekey), or the --save-dir folder; headless: the terminal]\n"
         "  --level N              start the run at level N, from 1 [the stored level]\n"
         "  --touch                phone platform: on-screen joystick and buttons [the stored choice]\n"
         "  --no-sound             no sound device, no sounds loaded [sound on]\n"
         "  --frame-cap N|display|off  a window's frames per second when vsync does not hold\n"
         "                         [the stored choice, else display: the display's rate, 60 when unknown]\n"
         "  --script FILE          scripted input; a window replays it on the fixed clock [none]\n"
         "  --seed N               random seed [0]\n"
         "  --ads none|house|always-loaded  advertising stand-in [none]\n"
         "headless only:\n"
         "  --frames N             stop after N frames [when the script quits, else never]\n"
         "  --fps F                frame rate of the fixed clock, 1 to 1000 [60]\n"
         "  --state-out FILE       scene state at the end, JSON [none]\n"
         "  --trace FILE           scene state every --trace-every frames, JSON Lines [none]\n"
         "  --trace-every N        [1]\n"
         "  --trace-only PREFIX    trace only the objects whose path begins with PREFIX;\n"
         "                         repeat it for more [every object]\n"
         "  --trace-object PATH    and the object at PATH, without its children; repeat\n"
         "                         it for more [none]\n"
         "  --screenshot-dir DIR   PNG frames [none]\n"
         "  --screenshot-every N   [0: the last frame only]\n"
         "\n"
         "Without a display (no X11 or Wayland), play with --headless.\n";
}

namespace {

// Read only by OptionNames; ParseOptions compares against its own literals, so a new switch has to
// be added in both places.
constexpr const char* SWITCHES[] = {"--headless", "--check", "--touch", "--no-sound", "--help", "--version"};

using Setter = std::function<bool(const std::string&)>;

// The options that take a value, each setting its field of o.
std::map<std::string, Setter> ValuedOptions(Options& o) {
  // Each closure holds a reference to o, so the map must not outlive it. Most store first and
  // judge afterwards: "--fps 0" leaves fps at 0 and returns false, so the options are fit for use
  // only when no error was reported. A repeated flag overwrites its field, except the two trace
  // lists, which grow.
  return {
      {"--frames", [&o](const std::string& v) { return ParseNumber(v, o.frames) && o.frames >= 0; }},
      {"--fps", [&o](const std::string& v) { return ParseNumber(v, o.fps) && o.fps >= 1 && o.fps <= 1000; }},
      {"--script", [&o](const std::string& v) { return o.script = v, true; }},
      {"--seed", [&o](const std::string& v) { return ParseNumber(v, o.seed); }},
      {"--save-dir", [&o](const std::string& v) { return o.saveDir = v, !v.empty(); }},
      {"--content", [&o](const std::string& v) { return o.contentDir = v, !v.empty(); }},
      {"--log", [&o](const std::string& v) { return o.logFile = v, !v.empty(); }},
      {"--state-out", [&o](const std::string& v) { return o.stateOut = v, !v.empty(); }},
      {"--trace", [&o](const std::string& v) { return o.trace = v, !v.empty(); }},
      {"--trace-every", [&o](const std::string& v) { return ParseNumber(v, o.traceEvery) && o.traceEvery >= 1; }},
      {"--trace-only", [&o](const std::string& v) { return o.traceOnly.push_back(v), v.starts_with("/"); }},
      {"--trace-object", [&o](const std::string& v) { return o.traceObjects.push_back(v), v.starts_with("/"); }},
      {"--screenshot-dir", [&o](const std::string& v) { return o.screenshotDir = v, !v.empty(); }},
      {"--screenshot-every",
       [&o](const std::string& v) { return ParseNumber(v, o.screenshotEvery) && o.screenshotEvery >= 0; }},
      {"--level", [&o](const std::string& v) { return ParseNumber(v, o.level) && o.level >= 1; }},
      {"--ads", [&o](const std::string& v) { return o.ads = v, v == "none" || v == "house" || v == "always-loaded"; }},
      {"--frame-cap", [&o](const std::string& v) { return ParseFrameCap(v, o.frameCap); }},
  };
}

}  // namespace

std::vector<std::string> OptionNames() {
  // The closures need an object to bind to, but none is called here, so this one keeps its
  // defaults.
  Options unused;
  std::vector<std::string> names(std::begin(SWITCHES), std::end(SWITCHES));
  // The switches come first, then the valued options in the map's alphabetical order.
  for (const auto& [name, setter] : ValuedOptions(unused)) names.push_back(name);
  return names;
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  auto& errors = result.errors;
  // Bound to result.options, so a setter writes straight into what is returned.
  const auto valued = ValuedOptions(o);

  // The two mode switches are only noted here and resolved after the loop, so their place on the
  // command line doesn't matter.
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
      // Returns at once: later words go unread, while errors from earlier ones stay in the result.
      o.mode = RunMode::HELP;
      return result;
    } else if (arg == "--version") {
      o.mode = RunMode::VERSION;
      return result;
    } else if (const auto it = valued.find(arg); it != valued.end()) {
      // "--frames --script x" is a forgotten value, not a frame count of "--script".
      if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        // i isn't moved on, so the next word is still read as an option of its own. Only a double
        // dash counts as a forgotten value: "--log -" passes, and "--frames -5" reaches its
        // setter, which refuses the negative count.
        errors.push_back(arg + " needs a value");
        continue;
      }
      // Steps over the value, so the loop doesn't take it for an option.
      const std::string& value = args[++i];
      if (!it->second(value)) errors.push_back("bad value for " + arg + ": \"" + value + "\"");
    } else {
      errors.push_back("unknown option \"" + arg + "\"");
    }
  }
  if (headless && check) errors.emplace_back("--headless and --check don't go together");
  // Given both switches, CHECK wins, but the error above is already recorded.
  o.mode = check ? RunMode::CHECK : headless ? RunMode::HEADLESS : RunMode::WINDOW;
  // Only a headless run writes these; elsewhere they are dropped before anything checks
  // or makes their paths, and the run says so rather than leave the file missing unnoticed.
  if (!headless) {
    // The pairs hold pointers to the fields, so clearing through them changes o itself. An emptied
    // path is one that CheckOutputPaths passes over.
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
