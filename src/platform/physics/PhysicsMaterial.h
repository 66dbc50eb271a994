#pragma once

#include "platform/core/FieldTraits.h"

namespace platform {

// Surface of a collider. Two touching surfaces mix as Box2D does: friction by the
// geometric mean, bounciness by the larger value.
struct PhysicsMaterial {
  float friction = 0.4f;
  float bounciness = 0;
  bool operator==(const PhysicsMaterial&) const = default;
};

// Written as {"friction": f, "bounciness": b}; either key may be left out.
template <>
struct FieldTraits<PhysicsMaterial> : PlainFieldTraits {
  static Json Dump(const PhysicsMaterial& v, const DumpContext&) {
    return Json{{"friction", FloatToJson(v.friction)}, {"bounciness", FloatToJson(v.bounciness)}};
  }
  static bool Load(PhysicsMaterial& v, const Json& j, LoadContext& ctx);
};

}  // namespace platform
