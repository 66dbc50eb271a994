/*
 * Decodes UTF-8 one code point at a time, checking each byte before using it, and builds the
 * whole-string version on that. The lead byte sets the length and the limits for the second byte;
 * an error yields a replacement character and decoding resumes after it.
 */
#include "platform/render/Utf8.h"

namespace platform {

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return REPLACEMENT_CHARACTER;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int length = 0;
  char32_t value = 0;
  // The second byte's allowed range excludes overlong forms, surrogates and > U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    ++pos;
    return REPLACEMENT_CHARACTER;
  }
  std::size_t i = pos + 1;
  for (int k = 1; k < length; ++k, ++i) {
    if (i >= text.size()) {
      // A sequence cut off by the end of the text gives one replacement for all its bytes.
      pos = i;
      return REPLACEMENT_CHARACTER;
    }
    unsigned char c = byte(i);
    unsigned char lo = k == 1 ? low : 0x80;
    unsigned char hi = k == 1 ? high : 0xBF;
    if (c < lo || c > hi) {
      // The offending byte may start the next character; leave it unread.
      pos = i;
      return REPLACEMENT_CHARACTER;
    }
    // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (c & 0x3F);
  }
  pos = i;
  return value;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each code point uses at least one byte, so this is always enough room.
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) out.push_back(DecodeUtf8(text, pos));
  return out;
}

}  // namespace platform
