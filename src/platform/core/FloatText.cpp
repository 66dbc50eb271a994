#include "platform/core/FloatText.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

// The browser build's C++ library has std::to_chars and std::from_chars for integers
// only; there the C library does the same work.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define CAVEKEY_FLOAT_CHARCONV 1
#endif

namespace platform {

namespace {

#ifndef CAVEKEY_FLOAT_CHARCONV
// strtod also takes spaces, a '+', hexadecimal and the locale's notation: refuse those.
bool PlainNumber(std::string_view text) {
  if (text.empty()) return false;
  const size_t digits = text.front() == '-' ? 1 : 0;
  if (digits >= text.size()) return false;
  const unsigned char first = static_cast<unsigned char>(text[digits]);
  if (first == '+' || std::isspace(first)) return false;
  return text.substr(digits).rfind("0x", 0) != 0 && text.substr(digits).rfind("0X", 0) != 0;
}
#endif

template <class T>
bool Parse(std::string_view text, T& out) {
#ifdef CAVEKEY_FLOAT_CHARCONV
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
#else
  if (!PlainNumber(text)) return false;
  const std::string copy(text);
  char* end = nullptr;
  const T value = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(copy.c_str(), &end))
                                             : static_cast<T>(std::strtod(copy.c_str(), &end));
  if (end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
#endif
}

}  // namespace

std::string FloatText(float value) {
  char buffer[48];
#ifdef CAVEKEY_FLOAT_CHARCONV
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
#else
  // The fewest significant digits that read back as the same float (at most nine).
  for (int digits = 1;; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (digits >= 9 || std::strtof(buffer, nullptr) == value) return buffer;
  }
#endif
}

bool ParseFloat(std::string_view text, float& out) { return Parse(text, out); }
bool ParseDouble(std::string_view text, double& out) { return Parse(text, out); }

}  // namespace platform
