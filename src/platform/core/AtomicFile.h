#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/RegularFile.h"

namespace platform {

// Careful reads and whole-file replacements of small files that matter (stored progress).
class AtomicFile {
 public:
  // What was at the path: OK, MISSING, UNREADABLE, NOT_REGULAR (never opened, so never
  // waited on) or TOO_LARGE (not read).
  using ReadStatus = RegularFile::Status;
  struct ReadResult {
    ReadStatus status = ReadStatus::MISSING;
    std::string text;
    std::string error;
  };

  // Reads a regular file of at most maxBytes.
  static ReadResult Read(const std::filesystem::path& path, std::uintmax_t maxBytes);

  // Replaces folder/name with text: a temporary file created exclusively next to it
  // (never through a symlink), flushed, renamed over the old one, and the folder
  // flushed. A kill at any moment leaves the old file or the new one. False with
  // `error` set when any step fails; the old file is then untouched.
  static bool Replace(const std::filesystem::path& folder, const std::string& name, const std::string& text,
                      std::string& error);

  // The temporary files Replace makes for name start with this.
  static std::string TemporaryPrefix(const std::string& name);
  // Removes leftover temporary files of name in folder (a kill mid-write leaves one);
  // returns how many. Only the folder's owner may call this.
  static int RemoveTemporaries(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace platform
