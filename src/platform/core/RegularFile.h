#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// An open regular file, closed when this goes. Every file the game reads is opened
// through here: a FIFO waits forever for a writer and a device may never end, so only a
// regular file is opened, non-blocking in case one is swapped in between the checks.
class RegularFile {
 public:
  enum class Status {
    OK,
    MISSING,      // nothing at the path
    UNREADABLE,   // permissions, I/O error: `error` says which
    NOT_REGULAR,  // a folder, FIFO, device or socket: never opened, so never waited on
    TOO_LARGE,    // over the size cap; not opened further
  };

  RegularFile() = default;
  ~RegularFile();
  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  // Opens path for reading when it is a regular file of at most maxBytes.
  static RegularFile Open(const std::filesystem::path& path, std::uintmax_t maxBytes);

  bool ok() const { return status_ == Status::OK; }
  Status status() const { return status_; }
  // Why it did not open, in a few words ("not a regular file", "No such file or directory").
  const std::string& error() const { return error_; }
  int fd() const { return fd_; }
  std::uintmax_t size() const { return size_; }

  // Reads [at, at + count) into out; false when the file ends early or a read fails.
  bool ReadAt(std::uintmax_t at, std::size_t count, void* out) const;
  // The whole file, at most maxBytes of it (the file may grow while it is read): false
  // with error() set when it can't be read or grew past the cap.
  bool ReadAll(std::string& text, std::uintmax_t maxBytes);

 private:
  int fd_ = -1;
  Status status_ = Status::MISSING;
  std::string error_;
  std::uintmax_t size_ = 0;
};

// A fault text for a file that did not open: cannotOpen (with the system's reason when
// there is something at the path), "not a regular file", "too large (N bytes, at most M)".
std::string OpenFault(const RegularFile& file, std::string_view cannotOpen = "cannot be opened");

}  // namespace platform
