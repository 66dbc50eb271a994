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
  if (FILE* f = std::fopen(path.c_str(), "w")) {
    out_ = f;
    ownsFile_ = true;
    std::setvbuf(out_, nullptr, _IOFBF, BUFFER_BYTES);
  } else {
    std::fprintf(stderr, "Could not open log file %s; logging to stderr\n", path.c_str());
  }
}

Log::~Log() {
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
  hasLast_ = true;
}

void Log::EndRun() {
  if (!hasLast_) return;
  if (repeats_ == 0) {
    Put(last_);
  } else {
    Put(last_ + " (repeated " + std::to_string(repeats_ + 1) + " times)");
  }
  hasLast_ = false;
  repeats_ = 0;
}

void Log::Put(std::string_view line) {
  if (ownsFile_ && maxBytes_ > 0 && written_ + line.size() + 1 > maxBytes_ && written_ > 0) Rotate();
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
  written_ += line.size() + 1;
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
  if (quiet_ || !ownsFile_) return;
  std::fprintf(stderr, "cavekey: %.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::Rotate() {
  std::fclose(out_);
  std::error_code ec;
  std::filesystem::rename(path_, path_ + ".1", ec);
  written_ = 0;
  if (FILE* f = std::fopen(path_.c_str(), "w")) {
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
