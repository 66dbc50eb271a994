#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace platform {

// An object's tag: exact, case-sensitive text, interned so that comparing two tags is
// comparing two numbers. Every distinct text gets its number the first time it is seen
// and keeps it for the life of the process; the empty text is number 0.
class Tag {
 public:
  Tag() = default;
  Tag(std::string_view text) : id_(Intern(text)) {}                   // NOLINT: texts and tags mix freely
  Tag(const char* text) : Tag(std::string_view(text ? text : "")) {}  // NOLINT
  Tag(const std::string& text) : Tag(std::string_view(text)) {}       // NOLINT

  uint32_t id() const { return id_; }
  bool empty() const { return id_ == 0; }
  const std::string& text() const { return TextOf(id_); }
  operator const std::string&() const { return text(); }  // NOLINT

  bool operator==(const Tag& other) const { return id_ == other.id_; }
  bool operator==(std::string_view other) const { return text() == other; }
  bool operator==(const char* other) const { return text() == std::string_view(other ? other : ""); }
  bool operator==(const std::string& other) const { return text() == other; }

  // One past the largest number handed out so far.
  static uint32_t Count();

 private:
  static uint32_t Intern(std::string_view text);
  static const std::string& TextOf(uint32_t id);

  uint32_t id_ = 0;
};

inline std::string operator+(const std::string& left, const Tag& right) { return left + right.text(); }
inline std::string operator+(const char* left, const Tag& right) { return left + right.text(); }
inline std::string operator+(const Tag& left, const std::string& right) { return left.text() + right; }
inline std::string operator+(const Tag& left, const char* right) { return left.text() + right; }
inline std::ostream& operator<<(std::ostream& out, const Tag& tag) { return out << tag.text(); }

}  // namespace platform
