/*
 * Turns the paths written in content into normalized names, and reads the files behind them as
 * text or parsed JSON. Names are first cleaned as plain text; when a file is read, its full path
 * also goes through the confinement check, because text alone cannot show where a symlink leads. A
 * failure comes back as an empty optional, with the reason in `error` or as a line in the fault
 * list.
 */
#include "platform/data/ContentReader.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/core/JsonText.h"
#include "platform/core/RegularFile.h"

namespace platform {

namespace fs = std::filesystem;

// confined_ is built from the member because the parameter has been moved from by then; this
// relies on contentDir_ being declared first.
ContentReader::ContentReader(fs::path contentDir) : contentDir_(std::move(contentDir)), confined_(contentDir_) {}

std::optional<std::string> ContentReader::Resolve(std::string_view fromDir, std::string_view reference,
                                                  std::string& error) {
  const std::string quoted = "\"" + std::string(reference) + "\"";
  if (reference.empty()) {
    error = "empty content path";
    return std::nullopt;
  }
  if (reference.find('\0') != std::string_view::npos || reference.find('\\') != std::string_view::npos) {
    error = "content path " + quoted + " must use plain '/' separators";
    return std::nullopt;
  }
  // "C:/x" and "/x" are absolute on one system or another; content paths never are.
  if (reference.front() == '/' || (reference.size() > 1 && reference[1] == ':')) {
    error = "content path " + quoted + " is absolute; it must be relative to the content folder";
    return std::nullopt;
  }
  std::vector<std::string> parts;
  // Applies one path to the stack of parts: empty and "." segments vanish, ".." drops the last
  // part, and ".." on an empty stack fails. From "levels", the reference "../prefabs/Crate.json"
  // drops "levels" and leaves "prefabs/Crate.json".
  auto push = [&](std::string_view text) {
    size_t start = 0;
    while (start <= text.size()) {
      const size_t slash = text.find('/', start);
      const std::string_view part = text.substr(start, slash == std::string_view::npos ? text.npos : slash - start);
      if (part == "..") {
        if (parts.empty()) return false;
        parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.emplace_back(part);
      }
      if (slash == std::string_view::npos) break;
      start = slash + 1;
    }
    return true;
  };
  // The folder goes in first so that ".." in the reference climbs from it. An empty result names
  // the content folder itself, as ".." from "levels" does, and is refused too.
  if (!push(fromDir) || !push(reference) || parts.empty()) {
    error = "content path " + quoted + " leaves the content folder";
    return std::nullopt;
  }
  std::string name;
  for (const auto& part : parts) name += (name.empty() ? "" : "/") + part;
  return name;
}

std::string ContentReader::FolderOf(std::string_view name) {
  const size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash));
}

std::string ContentReader::StemOf(std::string_view name) {
  const size_t slash = name.rfind('/');
  std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
  const size_t dot = file.rfind('.');
  // A leading dot belongs to the name: ".hidden" stays whole, while "a.b.json" gives "a.b".
  if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
  return std::string(file);
}

std::optional<std::string> ContentReader::ReadText(const std::string& name, ContentFaults& faults) const {
  const fs::path full = contentDir_ / fs::path(name);
  std::string error;
  const auto confined = confined_.Resolve(full, error);
  if (!confined) {
    faults.Add(name, error);
    return std::nullopt;
  }
  RegularFile file = RegularFile::Open(*confined, MAX_FILE_BYTES);
  std::string text;
  switch (file.status()) {
    case RegularFile::Status::OK:
      // A file that opened well can still fail during the read, so this fault carries the cause.
      if (file.ReadAll(text, MAX_FILE_BYTES)) return text;
      faults.Add(name, "cannot read the file (" + file.error() + ")");
      return std::nullopt;
    case RegularFile::Status::MISSING:
    case RegularFile::Status::NOT_REGULAR:
      faults.Add(name, "file not found");
      return std::nullopt;
    case RegularFile::Status::TOO_LARGE:
      // The shift turns bytes into megabytes: 16777216 >> 20 is 16.
      faults.Add(name, "the file is too large (" + std::to_string(file.size()) + " bytes, at most " +
                           std::to_string(MAX_FILE_BYTES >> 20) + " MB)");
      return std::nullopt;
    case RegularFile::Status::UNREADABLE:
      break;
  }
  faults.Add(name, "cannot read the file");
  return std::nullopt;
}

std::optional<Json> ContentReader::ReadJson(const std::string& name, ContentFaults& faults) const {
  const auto text = ReadText(name, faults);
  // ReadText has already added the fault.
  if (!text) return std::nullopt;
  return ParseJson(*text, name, faults);
}

std::optional<Json> ContentReader::ParseJson(std::string_view text, const std::string& name, ContentFaults& faults) {
  JsonText::Fault fault;
  std::optional<Json> parsed = JsonText::Parse(text, &fault);
  if (!parsed) faults.Add(name, "bad JSON at " + fault.Text());
  return parsed;
}

}  // namespace platform
