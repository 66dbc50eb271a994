#pragma once

#include <span>
#include <string_view>

namespace platform {

// How one figure looks: the prefix of its part sprites ("<name>_head", ...), its size,
// what it holds, and whether it carries something on its back.
struct RigSkin {
  const char* name;
  float scale;
  const char* meleeSprite;
  const char* bowSprite;
  bool backItem;
};

class RigSkins {
 public:
  // nullptr for an unknown name.
  static const RigSkin* Find(std::string_view name);
  static std::span<const RigSkin> All();
  // "hero, cowboy, ..." for fault lines.
  static std::string_view NameList();
};

}  // namespace platform
