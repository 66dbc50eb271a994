#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/ConfinedPath.h"
#include "platform/data/ContentFaults.h"
#include "platform/data/ContentLimits.h"

namespace platform {

using Json = nlohmann::json;

// Reads content files by their content-relative names ("levels/level-1.tmj"). Every
// path written in content must stay inside the content folder: ".." past its top, an
// absolute path or a symlink pointing out of it is a fault, never a read.
class ContentReader {
 public:
  static constexpr std::uintmax_t MAX_FILE_BYTES = ContentLimits::MAX_FILE_BYTES;

  explicit ContentReader(std::filesystem::path contentDir);

  const std::filesystem::path& contentDir() const { return contentDir_; }

  // The content-relative name of `reference`, written in a file of folder `fromDir`
  // (content-relative, "" for the top). Empty with `error` set when it leaves the folder.
  static std::optional<std::string> Resolve(std::string_view fromDir, std::string_view reference, std::string& error);
  // Folder part of a content-relative name: "levels/level-1.tmj" -> "levels".
  static std::string FolderOf(std::string_view name);
  // File name without folder and last extension: "levels/level-1.tmj" -> "level-1".
  static std::string StemOf(std::string_view name);

  // Reads a content file; faults go under `name`.
  std::optional<std::string> ReadText(const std::string& name, ContentFaults& faults) const;
  std::optional<Json> ReadJson(const std::string& name, ContentFaults& faults) const;
  // Bad JSON is reported with its line and column.
  static std::optional<Json> ParseJson(std::string_view text, const std::string& name, ContentFaults& faults);

 private:
  std::filesystem::path contentDir_;
  ConfinedPath confined_;
};

}  // namespace platform
