#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Plain lines, no levels. Buffered so that logging every physics step stays cheap, and
// bounded: a run of identical lines reaches the stream once, as "LINE (repeated N times)",
// so a line logged every frame of a long session doesn't fill a disk. The in-memory
// capture keeps every line as written.
class Log {
 public:
  // Writes to stderr.
  Log();
  // Appends to a file, each line stamped with the seconds since the log opened, so the
  // tail of a crashed run stays for the next start to keep; falls back to stderr (and
  // says so) when it can't be opened. With a size limit the file never grows past it:
  // when full, at the start as during the run, it becomes FILE.1 (replacing the one
  // before) and a fresh FILE starts, so at most two files' worth is ever kept. Only a
  // regular file rolls over: a device such as /dev/null is written as it is.
  explicit Log(const std::string& path, std::uintmax_t maxBytes = 0);
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Write(std::string_view line);
  // A line a person at the terminal should see (a problem with the art, the settings
  // file, a device): logged, and also written to stderr when the log goes to a file.
  // It reaches the file at once, with everything before it, so a crash right after it
  // still leaves it there.
  void Warn(std::string_view line);
  // Writes out a pending run of repeats and the buffer.
  void Flush();
  bool toFile() const { return ownsFile_; }

  // Keeps every line in memory as well (tests read them back).
  void SetCapture(bool capture) { capture_ = capture; }
  const std::vector<std::string>& captured() const { return captured_; }
  bool Contains(std::string_view line) const;
  // Silences the output stream; capture still works.
  void SetQuiet(bool quiet) { quiet_ = quiet; }

 private:
  bool CanRotate() const;
  void Rotate();
  void EndRun();
  void Put(std::string_view line, double seconds);
  void NoteWriteFault();
  double SecondsSinceStart() const;

  FILE* out_ = stderr;
  bool ownsFile_ = false;
  bool writeFailed_ = false;
  std::string path_;
  std::uintmax_t maxBytes_ = 0;
  std::uintmax_t written_ = 0;
  bool capture_ = false;
  bool quiet_ = false;
  std::vector<std::string> captured_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::string last_;
  double lastSeconds_ = 0;
  bool hasLast_ = false;
  int64_t repeats_ = 0;
};

}  // namespace platform
