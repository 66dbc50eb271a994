#pragma once

#include <string>
#include <string_view>

namespace platform {

// The first maxShown bytes of text, unprintable ones as '?', with "..." when cut: keeps a
// message short and readable whatever a file holds.
inline std::string Printable(std::string_view text, size_t maxShown = 40) {
  std::string out;
  for (size_t i = 0; i < text.size() && i < maxShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  }
  if (text.size() > maxShown) out += "...";
  return out;
}

}  // namespace platform
