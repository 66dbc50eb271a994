#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Reads one code point at pos and moves pos past it (always by at least one byte
// while pos < text.size()). Malformed input gives U+FFFD for each maximal invalid
// subpart, as Unicode recommends; overlong forms, surrogates and values above
// U+10FFFF are malformed. Never reads past the end.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

std::u32string DecodeUtf8(std::string_view text);

}  // namespace platform
