#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The one way the game parses JSON it reads from a file. Nesting is refused beyond
// MAX_DEPTH before the library sees the text: what the game does with a value later
// (printing it, copying it, walking it) recurses, and a file nested a hundred thousand
// deep would overflow the stack. No file of ours comes near the limit.
class JsonText {
 public:
  static constexpr int MAX_DEPTH = 64;

  struct Fault {
    std::size_t line = 1;
    std::size_t column = 1;
    std::string what;
    // "line L, column C: what".
    std::string Text() const;
  };

  // The parsed value, or the first fault with its place in the text.
  static std::optional<nlohmann::json> Parse(std::string_view text, Fault* fault = nullptr);
  // The byte offset of the first bracket that opens a level beyond maxDepth, if any.
  static std::optional<std::size_t> TooDeepAt(std::string_view text, int maxDepth = MAX_DEPTH);
};

}  // namespace platform
