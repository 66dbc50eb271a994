/*
 * Turns the text of an input script into a list of events sorted by frame, plus readable error
 * messages. ParseFile loads the text and hands it to Parse, which cuts it into lines, strips
 * comments and blanks, and has ParseLine fill one event per line. A faulty line adds an error and
 * no event while parsing goes on, so a result can hold both and callers need to look at the
 * errors.
 */
#include "platform/input/ScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "platform/core/FloatText.h"
#include "platform/core/Printable.h"
#include "platform/core/RegularFile.h"
#include "platform/input/KeyNames.h"

namespace platform {

namespace {

std::string Quote(std::string_view text) { return "\"" + Printable(text) + "\""; }

// The newline is left out because Parse already splits on it. The carriage return is included, so
// lines with Windows endings lose it in Trim.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A `#` at the start of the line or after a space opens a comment; one inside a word
// (an object name like "Level#2") does not.
std::string_view StripComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

// The words are views into the given text, not copies. ParseLine relies on this when it works out
// where a click's name starts.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !IsSpace(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// Joins words from first up to but not including last, with one space between them however many
// the script had.
std::string Join(const std::vector<std::string_view>& words, size_t first, size_t last) {
  std::string out;
  for (size_t i = first; i < last; ++i) {
    if (i > first) out += ' ';
    out += words[i];
  }
  return out;
}

std::optional<ScriptAction> ParseAction(std::string_view word) {
  if (word == "down") return ScriptAction::DOWN;
  if (word == "up") return ScriptAction::UP;
  if (word == "press") return ScriptAction::PRESS;
  return std::nullopt;
}

// Fills event from one comment-free, non-empty line; returns the fault, or empty.
std::string ParseLine(std::string_view line, ScriptEvent& event) {
  const std::vector<std::string_view> words = Words(line);
  // There is at least one word, because Parse passes on only trimmed lines that are not empty.
  const std::string_view frameWord = words[0];
  int64_t frame = 0;
  const auto [end, status] = std::from_chars(frameWord.data(), frameWord.data() + frameWord.size(), frame);
  // The end check rejects a number with trailing text, such as "12a". A minus sign does parse, so
  // negative frames need their own test.
  if (status != std::errc() || end != frameWord.data() + frameWord.size() || frame < 0 ||
      frame > ScriptParser::MAX_FRAME) {
    return "bad frame number " + Quote(frameWord) + " (expected a whole number from 0 to " +
           std::to_string(ScriptParser::MAX_FRAME) + ")";
  }
  event.frame = frame;
  if (words.size() < 2) return "missing verb after the frame number";
  const std::string_view verb = words[1];

  if (verb == "key" || verb == "pad") {
    const bool isKey = verb == "key";
    const char* what = isKey ? "key" : "gamepad button";
    if (words.size() < 4) return std::string("expected: FRAME ") + std::string(verb) + " NAME down|up|press";
    const auto action = ParseAction(words.back());
    if (!action) return "bad action " + Quote(words.back()) + " (expected down, up or press)";
    // Everything between the verb and the action is the name, so names may contain spaces: "10 key
    // Left Shift down" has five words, and words 2 and 3 give "Left Shift".
    const std::string name = Join(words, 2, words.size() - 1);
    if (isKey) {
      const auto key = KeyNames::Key(name);
      if (!key) return std::string("unknown ") + what + " " + Quote(name);
      event.code = *key;
    } else {
      const auto button = KeyNames::PadButton(name);
      if (!button) return std::string("unknown ") + what + " " + Quote(name);
      event.code = *button;
    }
    event.verb = isKey ? ScriptVerb::KEY : ScriptVerb::PAD;
    event.action = *action;
    return {};
  }
  if (verb == "click") {
    if (words.size() < 3) return "expected: FRAME click OBJECT_NAME";
    event.verb = ScriptVerb::CLICK;
    // Cut from the line itself rather than joined from words, so several spaces in a row inside an
    // object name survive.
    event.name = std::string(Trim(line.substr(static_cast<size_t>(words[2].data() - line.data()))));
    return {};
  }
  if (verb == "joystick") {
    if (words.size() != 3) return "expected: FRAME joystick X (X from -1 to 1)";
    float value = 0;
    const std::string_view word = words[2];
    if (!platform::ParseFloat(word, value) || !std::isfinite(value)) {
      return "bad joystick value " + Quote(word) + " (expected a number from -1 to 1)";
    }
    if (value < -1 || value > 1) return "joystick value " + Quote(word) + " is outside -1 to 1";
    event.verb = ScriptVerb::JOYSTICK;
    event.value = value;
    return {};
  }
  if (verb == "quit") {
    if (words.size() != 2) return "unexpected text after quit";
    event.verb = ScriptVerb::QUIT;
    return {};
  }
  return "unknown verb " + Quote(verb) + " (expected key, pad, click, joystick or quit)";
}

}  // namespace

ScriptParser::Result ScriptParser::Parse(std::string_view text, std::string_view fileName) {
  Result result;
  // Editors on some systems start the file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNumber = 0;
  size_t start = 0;
  // A script full of mistakes reports the first few; the rest are counted.
  size_t unreported = 0;
  // Reads lineNumber by reference, so each message carries the line being handled at that moment.
  auto fault = [&](const std::string& what) {
    if (result.errors.size() < MAX_REPORTED_ERRORS)
      result.errors.push_back(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + what);
    else
      ++unreported;
  };
  // Equality lets the empty piece after a final newline, or an empty text, pass through once and
  // be skipped as blank. At the last line stop is the text's size, so start ends up one past it
  // and the loop finishes.
  while (start <= text.size()) {
    size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) stop = text.size();
    ++lineNumber;
    // Measures the raw line, comment and surrounding spaces included, before any of it is parsed.
    if (stop - start > MAX_LINE_BYTES) {
      fault("the line is longer than " + std::to_string(MAX_LINE_BYTES) + " characters");
      // Has to move on before the continue, or the same line would be read forever.
      start = stop + 1;
      continue;
    }
    const std::string_view line = Trim(StripComment(text.substr(start, stop - start)));
    start = stop + 1;
    if (line.empty()) continue;
    ScriptEvent event;
    event.line = lineNumber;
    const std::string problem = ParseLine(line, event);
    if (problem.empty()) {
      result.events.push_back(std::move(event));
    } else {
      fault(problem);
    }
  }
  if (unreported > 0) {
    // This summary comes on top of the limit, so the list can hold one entry more than
    // MAX_REPORTED_ERRORS.
    result.errors.push_back(std::string(fileName) + ": " + std::to_string(unreported) + " more faulty line" +
                            (unreported == 1 ? "" : "s") + " not shown");
  }
  // Scripts need not be written in frame order. The sort is stable so that events of the same
  // frame keep their order in the script: a key's down written before its up stays before it.
  std::stable_sort(result.events.begin(), result.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return result;
}

ScriptParser::Result ScriptParser::ParseFile(const std::filesystem::path& path) {
  // Only a regular file, so a FIFO never holds the start up, and only so large.
  RegularFile file = RegularFile::Open(path, MAX_FILE_BYTES);
  std::string text;
  if (!file.ok() || !file.ReadAll(text, MAX_FILE_BYTES)) {
    Result result;
    // A missing file gets the plain message; other failures add the reason that the file object
    // gives. Either way the result has one error and no events.
    const bool missing = file.status() == RegularFile::Status::MISSING;
    result.errors.push_back(path.string() + ": cannot open the script" + (missing ? "" : " (" + file.error() + ")"));
    return result;
  }
  return Parse(text, path.string());
}

}  // namespace platform
