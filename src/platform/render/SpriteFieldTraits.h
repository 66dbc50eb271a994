#pragma once

#include "platform/core/FieldTraits.h"
#include "platform/render/Sprite.h"

namespace platform {

// Content names sprites by text; the atlas among the loader's services resolves them.
// Dumps show the name, or null for no sprite.
template <>
struct FieldTraits<const Sprite*> : PlainFieldTraits {
  static Json Dump(const Sprite* const& v, const DumpContext&) { return v ? Json(v->name) : Json(nullptr); }
  static bool Load(const Sprite*& v, const Json& j, LoadContext& ctx);
};

}  // namespace platform
