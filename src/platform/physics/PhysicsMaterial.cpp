/*
 * Reads a physics material from a JSON object, rejecting wrong types, negative numbers and unknown
 * keys.
 */
#include "platform/physics/PhysicsMaterial.h"

namespace platform {

bool FieldTraits<PhysicsMaterial>::Load(PhysicsMaterial& v, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("expected {\"friction\": number, \"bounciness\": number}");
  // Starts from the current value, so keys left out keep their setting and an empty object changes
  // nothing. Working on a copy means a failure halfway leaves v untouched.
  PhysicsMaterial loaded = v;
  for (const auto& [key, value] : j.items()) {
    if (!value.is_number()) return ctx.Fail("\"" + key + "\" must be a number");
    const float number = value.get<float>();
    if (key == "friction") {
      if (number < 0) return ctx.Fail("friction must not be negative");
      loaded.friction = number;
    } else if (key == "bounciness") {
      if (number < 0) return ctx.Fail("bounciness must not be negative");
      loaded.bounciness = number;
    } else {
      return ctx.Fail("unknown material key \"" + key + "\"");
    }
  }
  v = loaded;
  return true;
}

}  // namespace platform
