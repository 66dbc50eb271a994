/*
 * Parses JSON text and reports failures by line and column. Parse first scans for excessive
 * nesting, and only text that passes reaches the library; its exceptions are caught and turned
 * into a Fault, so the caller sees an empty optional instead.
 */
#include "platform/core/JsonText.h"

#include <algorithm>

namespace platform {

namespace {

// The offset counts from zero and is clamped to the text's length. Columns count bytes, so a
// multi-byte UTF-8 character advances them by more than one.
JsonText::Fault FaultAt(std::string_view text, std::size_t byte, std::string what) {
  // Count lines ourselves: the library's own position text varies between versions.
  JsonText::Fault fault;
  fault.what = std::move(what);
  const std::size_t end = std::min(text.size(), byte);
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++fault.line;
      fault.column = 1;
    } else {
      ++fault.column;
    }
  }
  return fault;
}

}  // namespace

std::string JsonText::Fault::Text() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
}

std::optional<std::size_t> JsonText::TooDeepAt(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skipping the escaped character keeps \" from ending the string, whose brackets must not
      // count.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Gives the offset of the first bracket that goes too deep: "[[[" with a limit of 2 returns
      // 2.
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      // Unbalanced text is the parser's to report; only depth is counted here.
      depth = std::max(0, depth - 1);
    }
  }
  return std::nullopt;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, Fault* fault) {
  if (const auto deep = TooDeepAt(text)) {
    if (fault) *fault = FaultAt(text, *deep, "nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    // Cuts the library's prefix, up to the first ": ", as FaultAt supplies the position.
    const std::size_t detail = what.find(": ");
    what = detail == std::string::npos ? what : what.substr(detail + 2);
    if (fault) *fault = FaultAt(text, e.byte > 0 ? static_cast<std::size_t>(e.byte - 1) : 0, what);
  } catch (const nlohmann::json::exception& e) {
    if (fault) *fault = FaultAt(text, 0, e.what());
  }
  return std::nullopt;
}

}  // namespace platform
