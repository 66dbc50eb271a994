/*
 * Turns references written in content into content-relative names, and names into text or parsed
 * JSON. Resolve works on the text alone and does not touch the disk; ReadText does the disk
 * checks, in the order confinement, file kind, size, and then reads. ReadJson chains ReadText and
 * ParseJson. Failures come back as an empty optional, with the reason in the fault list or, for
 * Resolve, in its error string.
 */
#include "platform/data/ContentReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

// confined_ is built from the member because the parameter has already been moved from; this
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
  // Both calls work on the same parts, so ".." in the reference can climb out of fromDir: "levels"
  // with "../tiles/a.png" pushes levels, pops it and ends as "tiles/a.png".
  auto push = [&](std::string_view text) {
    size_t start = 0;
    // The <= allows one last empty part, for empty text or after a trailing slash; empty parts are
    // dropped below.
    while (start <= text.size()) {
      const size_t slash = text.find('/', start);
      const std::string_view part = text.substr(start, slash == std::string_view::npos ? text.npos : slash - start);
      if (part == "..") {
        // Climbing past the top fails at once, even if later parts would lead back inside.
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
  // No parts left means the reference names the content folder itself, as "levels/.." does, and
  // not a file in it.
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
  // A leading dot is part of the name, so ".hidden" stays whole; "a.b.json" gives "a.b".
  if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
  return std::string(file);
}

std::optional<std::string> ContentReader::ReadText(const std::string& name, ContentFaults& faults) const {
  const fs::path full = contentDir_ / fs::path(name);
  std::error_code ec;
  std::string error;
  const auto confined = confined_.Resolve(full, error);
  if (!confined) {
    faults.Add(name, error);
    return std::nullopt;
  }
  // Everything below uses the path the confinement check returned, not `full`, so the file opened
  // is the one that was checked.
  const fs::path& real = *confined;
  if (!fs::is_regular_file(real, ec)) {
    faults.Add(name, "file not found");
    return std::nullopt;
  }
  // The size is checked before reading, so an oversized file is not pulled into memory. Exactly 16
  // MB still passes.
  const auto size = fs::file_size(real, ec);
  if (ec || size > MAX_FILE_BYTES) {
    faults.Add(name, ec ? "cannot read the file"
                        : "the file is too large (" + std::to_string(size) + " bytes, at most " +
                              std::to_string(MAX_FILE_BYTES >> 20) + " MB)");
    return std::nullopt;
  }
  std::ifstream in(real, std::ios::binary);
  if (!in) {
    faults.Add(name, "cannot read the file");
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file gives empty text, not a failure; ReadJson then reports it as bad JSON.
  text << in.rdbuf();
  return text.str();
}

std::optional<Json> ContentReader::ReadJson(const std::string& name, ContentFaults& faults) const {
  const auto text = ReadText(name, faults);
  if (!text) return std::nullopt;
  return ParseJson(*text, name, faults);
}

std::optional<Json> ContentReader::ParseJson(std::string_view text, const std::string& name, ContentFaults& faults) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // Count lines ourselves: the library's own position text varies between versions.
    size_t line = 1;
    size_t column = 1;
    const size_t end = std::min(text.size(), e.byte > 0 ? static_cast<size_t>(e.byte - 1) : size_t{0});
    for (size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    std::string what = e.what();
    // Cuts the library's prefix up to the first ": ", which holds its own position text.
    const size_t detail = what.find(": ");
    what = detail == std::string::npos ? what : what.substr(detail + 2);
    faults.Add(name, "bad JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
  } catch (const Json::exception& e) {
    faults.Add(name, std::string("bad JSON: ") + e.what());
  }
  return std::nullopt;
}

}  // namespace platform
