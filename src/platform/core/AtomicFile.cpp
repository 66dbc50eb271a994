/*
 * Reads small files under a size limit and replaces them by writing a temporary neighbour and
 * renaming it over the target. Replace must keep its order: write, flush, close, rename, then
 * flush the folder. Its temporary names share the prefix that RemoveTemporaries later searches
 * for.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string ErrorText(int error) { return std::strerror(error); }

// Carries on after a short write and retries one interrupted by a signal. A write of 0 bytes
// counts as failure, so the loop cannot spin; empty text succeeds at once.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

AtomicFile::ReadResult AtomicFile::Read(const fs::path& path, std::uintmax_t maxBytes) {
  ReadResult result;
  RegularFile file = RegularFile::Open(path, maxBytes);
  // The status is taken after this call, so the result reflects the read as well as the opening.
  if (file.ok()) file.ReadAll(result.text, maxBytes);
  result.status = file.status();
  if (!file.ok()) result.error = file.error();
  return result;
}

std::string AtomicFile::TemporaryPrefix(const std::string& name) { return name + ".tmp-"; }

bool AtomicFile::Replace(const fs::path& folder, const std::string& name, const std::string& text, std::string& error) {
  // Shared by all calls in the process, so concurrent ones get different names; the process id
  // separates processes. For "save" in process 4120 the first name is save.tmp-4120-0.
  static std::atomic<unsigned> counter{0};
  const fs::path target = folder / name;
  fs::path temp;
  int fd = -1;
  // O_EXCL | O_NOFOLLOW: a file or symlink planted at the temporary name is never
  // written through; another name is tried instead.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder / (TemporaryPrefix(name) + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a taken name is worth another try; a missing folder or a lack of permission would fail
    // again.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = "cannot create a temporary file in " + folder.string() + " (" + ErrorText(errno) + ")";
    return false;
  }
  const bool written = WriteAll(fd, text);
  // Flushed before the rename, or a power loss could leave the new name on incomplete contents.
  // After a failed write fsync is skipped, so errno still holds the write's reason.
  const bool synced = written && ::fsync(fd) == 0;
  // The failed step's reason, before close may change errno.
  const int failure = errno;
  ::close(fd);
  if (!written || !synced) {
    error = "cannot write " + temp.string() + " (" + ErrorText(failure) + ")";
    ::unlink(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    error = "cannot replace " + target.string() + " (" + ErrorText(errno) + ")";
    ::unlink(temp.c_str());
    return false;
  }
  // The file's own fsync does not cover its folder entry, which the rename has just changed.
  SyncFolder(folder);
  return true;
}

int AtomicFile::RemoveTemporaries(const fs::path& folder, const std::string& name) {
  const std::string prefix = TemporaryPrefix(name);
  int removed = 0;
  std::error_code ec;
  // The error-code forms do not throw on a folder that cannot be listed: the loop ends and the
  // count so far is returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    // unlink removes a planted symlink itself, never what it points at.
    if (file.rfind(prefix, 0) == 0 && ::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace platform
