#pragma once

#include <string>

#include "platform/core/FieldTraits.h"
#include "platform/render/Sprite.h"

namespace platform {

// One item of a rig's sprite collection: a sprite of the baked atlas under its name.
struct SpriteEntry {
  std::string name;
  const Sprite* sprite = nullptr;
  bool operator==(const SpriteEntry&) const = default;
};

// Content names an entry by its sprite's name; dumps show that name.
template <>
struct FieldTraits<SpriteEntry> : PlainFieldTraits {
  static Json Dump(const SpriteEntry& v, const DumpContext&) { return v.name.empty() ? Json(nullptr) : Json(v.name); }
  static bool Load(SpriteEntry& v, const Json& j, LoadContext& ctx);
};

}  // namespace platform
