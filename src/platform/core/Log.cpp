#include "platform/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

constexpr size_t BUFFER_BYTES = 64 * 1024;

}  // namespace

Log::Log() = default;

Log::Log(const std::string& path, std::uintmax_t maxBytes) : path_(path), maxBytes_(maxBytes) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec) written_ = size;
  // A full log from the runs before starts a fresh file now, not at its first line.
  if (maxBytes_ > 0 && written_ >= maxBytes_ && CanRotate()) {
    std::filesystem::rename(path_, path_ + ".1", ec);
    if (!ec) written_ = 0;
  }
  if (FILE* f = std::fopen(path.c_str(), "a")) {
    out_ = f;
    ownsFile_ = true;
    std::setvbuf(out_, nullptr, _IOFBF, BUFFER_BYTES);
  } else {
    std::fprintf(stderr, "Could not open log file %s; logging to stderr\n", path.c_str());
  }
}

Log::~Log() {
  // The last line is still held in last_, so it has to go out before the file closes.
  Flush();
  if (ownsFile_) std::fclose(out_);
}

void Log::Write(std::string_view line) {
  if (capture_) captured_.emplace_back(line);
  if (quiet_) return;
  if (hasLast_ && line == last_) {
    ++repeats_;
    return;
  }
  EndRun();
  last_.assign(line);
  lastSeconds_ = SecondsSinceStart();
  hasLast_ = true;
}

double Log::SecondsSinceStart() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Log::EndRun() {
  if (!hasLast_) return;
  if (repeats_ == 0) {
    Put(last_, lastSeconds_);
  } else {
    Put(last_ + " (repeated " + std::to_string(repeats_ + 1) + " times)", lastSeconds_);
  }
  hasLast_ = false;
  repeats_ = 0;
}

void Log::Put(std::string_view line, double seconds) {
  // The terminal gets the lines as they are; a file says when each came, for reading
  // a run back after the fact.
  char stamp[32] = "";
  int stampBytes = 0;
  if (ownsFile_) stampBytes = std::snprintf(stamp, sizeof stamp, "[%.3f] ", seconds);
  const std::uintmax_t bytes = static_cast<std::uintmax_t>(stampBytes) + line.size() + 1;
  if (ownsFile_ && maxBytes_ > 0 && written_ + bytes > maxBytes_ && written_ > 0 && CanRotate()) Rotate();
  std::fwrite(stamp, 1, static_cast<size_t>(stampBytes), out_);
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
  written_ += bytes;
  NoteWriteFault();
}

void Log::NoteWriteFault() {
  // A full disk or a device that refuses writes: the person at the terminal hears of it
  // once, rather than finding an empty log after the run.
  if (!ownsFile_ || writeFailed_ || !std::ferror(out_)) return;
  writeFailed_ = true;
  std::fprintf(stderr, "cavekey: cannot write the log file %s (%s); its lines are lost\n", path_.c_str(),
               std::strerror(errno));
}

void Log::Warn(std::string_view line) {
  Write(line);
  if (quiet_) return;
  Flush();
  if (!ownsFile_) return;
  std::fprintf(stderr, "cavekey: %.*s\n", static_cast<int>(line.size()), line.data());
}

bool Log::CanRotate() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path_, ec);
}

void Log::Rotate() {
  std::fclose(out_);
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  written_ = 0;
  if (FILE* f = std::fopen(path_.c_str(), "a")) {
    out_ = f;
    return;
  }
  // Nowhere left to write but the terminal.
  out_ = stderr;
  ownsFile_ = false;
}

void Log::Flush() {
  EndRun();
  std::fflush(out_);
  NoteWriteFault();
}

bool Log::Contains(std::string_view line) const {
  return std::find(captured_.begin(), captured_.end(), line) != captured_.end();
}

}  // namespace platform
