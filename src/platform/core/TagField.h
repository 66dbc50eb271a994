#pragma once

#include <string>
#include <string_view>

#include "platform/core/Tag.h"

namespace platform {

class GameObject;

// A game object's tag as a field: read and set like a text (`object.tag = "Player"`),
// compared as a number against a Tag. Every change goes through the object, so its
// scene keeps an index of the objects by tag.
class TagField {
 public:
  explicit TagField(GameObject& owner) : owner_(&owner) {}
  TagField(const TagField&) = delete;
  TagField& operator=(const TagField& other) { return *this = other.value_; }
  TagField& operator=(const Tag& tag);

  const Tag& value() const { return value_; }
  operator const Tag&() const { return value_; }  // NOLINT
  const std::string& text() const { return value_.text(); }
  operator const std::string&() const { return value_.text(); }  // NOLINT
  bool empty() const { return value_.empty(); }

  bool operator==(const TagField& other) const { return value_ == other.value_; }
  bool operator==(const Tag& other) const { return value_ == other; }
  bool operator==(const char* other) const { return value_ == other; }
  bool operator==(std::string_view other) const { return value_ == other; }
  bool operator==(const std::string& other) const { return value_ == other; }

 private:
  GameObject* owner_;
  Tag value_;
};

// Joined to texts and printed through Tag's operators.

}  // namespace platform
