#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ScriptEvent.h"

namespace platform {

// Reads input scripts: one `FRAME VERB ARGS` per line, `#` starts a comment, blank
// lines are skipped. Verbs:
//   key NAME down|up|press      SDL key name, case-insensitive, may hold spaces ("Left Shift")
//   pad BUTTON down|up|press    SDL gamepad button name ("a", "start")
//   click OBJECT_NAME           the rest of the line
//   joystick X                  −1 to 1
//   quit
// Frames may come in any order; events are sorted by frame, keeping the file's order
// within a frame. Each bad line gives one "FILE:LINE: what is wrong" and is skipped.
// Frames go up to MAX_FRAME (over four hours at 60 frames/s), lines up to MAX_LINE_BYTES.
class ScriptParser {
 public:
  static constexpr int64_t MAX_FRAME = 1'000'000;
  static constexpr size_t MAX_LINE_BYTES = 4096;
  // Far above a recording of the longest run (a line per key change), far below what
  // would fill memory.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 8u << 20;
  // Faulty lines reported one by one; the rest are counted in one last line.
  static constexpr size_t MAX_REPORTED_ERRORS = 20;

  struct Result {
    std::vector<ScriptEvent> events;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
  };

  static Result Parse(std::string_view text, std::string_view fileName);
  static Result ParseFile(const std::filesystem::path& path);
};

}  // namespace platform
