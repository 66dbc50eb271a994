#include "platform/core/Log.h"

#include <algorithm>

namespace platform {

Log::Log() = default;

Log::Log(const std::string& path) {
  if (FILE* f = std::fopen(path.c_str(), "w")) {
    out_ = f;
    ownsFile_ = true;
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
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
}

void Log::Flush() { std::fflush(out_); }

bool Log::Contains(std::string_view line) const {
  return std::find(captured_.begin(), captured_.end(), line) != captured_.end();
}

}  // namespace platform
