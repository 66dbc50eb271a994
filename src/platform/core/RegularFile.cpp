/*
 * Opens a path only when it proves to be a regular file within a size cap, then reads it by
 * position. Open checks the path, opens it and checks the descriptor again before the returned
 * object takes it over and closes it at its end. A failure stays in the object as a status and a
 * short text, which OpenFault turns into a message.
 */
#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), status_(other.status_), error_(std::move(other.error_)), size_(other.size_) {}

// The descriptor held so far is closed first, and the source is left with -1, so no descriptor is
// closed by two objects.
RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    status_ = other.status_;
    error_ = std::move(other.error_);
    size_ = other.size_;
  }
  return *this;
}

RegularFile RegularFile::Open(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  RegularFile file;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    file.status_ = errno == ENOENT ? Status::MISSING : Status::UNREADABLE;
    file.error_ = std::strerror(errno);
    return file;
  }
  if (!S_ISREG(info.st_mode)) {
    file.status_ = Status::NOT_REGULAR;
    file.error_ = "not a regular file";
    return file;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    file.status_ = Status::UNREADABLE;
    file.error_ = std::strerror(errno);
    return file;
  }
  // The path may name something else since the stat above, so the descriptor itself is checked;
  // the size below comes from it too.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    file.status_ = Status::NOT_REGULAR;
    file.error_ = "not a regular file";
    return file;
  }
  file.size_ = static_cast<std::uintmax_t>(info.st_size);
  if (file.size_ > maxBytes) {
    ::close(fd);
    file.status_ = Status::TOO_LARGE;
    file.error_ = "too large (" + std::to_string(file.size_) + " bytes, at most " + std::to_string(maxBytes) + ")";
    return file;
  }
  file.fd_ = fd;
  file.status_ = Status::OK;
  return file;
}

bool RegularFile::ReadAt(std::uintmax_t at, std::size_t count, void* out) const {
  auto* bytes = static_cast<char*>(out);
  while (count > 0) {
    // pread may give fewer bytes than asked, so the loop moves on by what came. 0 means the file
    // ended before count bytes were read.
    const ssize_t n = ::pread(fd_, bytes, count, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    at += static_cast<std::uintmax_t>(n);
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

// Reads until pread returns 0 instead of relying on size(). The position is passed with each call,
// so a second ReadAll starts from the first byte again.
bool RegularFile::ReadAll(std::string& text, std::uintmax_t maxBytes) {
  text.clear();
  if (fd_ < 0) return false;
  char buffer[64 * 1024];
  std::uintmax_t at = 0;
  while (true) {
    const ssize_t n = ::pread(fd_, buffer, sizeof buffer, static_cast<off_t>(at));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      status_ = Status::UNREADABLE;
      error_ = std::strerror(errno);
      text.clear();
      return false;
    }
    if (n == 0) return true;
    text.append(buffer, static_cast<size_t>(n));
    at += static_cast<std::uintmax_t>(n);
    // Checked after the append, so text can pass the cap by up to one buffer before it is emptied.
    if (text.size() > maxBytes) {
      status_ = Status::TOO_LARGE;
      error_ = "too large (more than " + std::to_string(maxBytes) + " bytes)";
      text.clear();
      return false;
    }
  }
}

std::string OpenFault(const RegularFile& file, std::string_view cannotOpen) {
  switch (file.status()) {
    case RegularFile::Status::MISSING:
      return std::string(cannotOpen);
    case RegularFile::Status::UNREADABLE:
      return std::string(cannotOpen) + " (" + file.error() + ")";
    default:
      return file.error();
  }
}

}  // namespace platform
