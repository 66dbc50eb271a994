/*
 * Loads a sprite entry from content by looking its name up in the loaded atlas.
 */
#include "platform/rig/SpriteEntry.h"

#include "platform/core/Services.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {

bool FieldTraits<SpriteEntry>::Load(SpriteEntry& v, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    // Null clears the entry, mirroring Dump, which writes null for an empty name.
    v = {};
    return true;
  }
  if (!j.is_string()) return ctx.Fail("expected a sprite name");
  const std::string& name = j.get_ref<const std::string&>();
  const SpriteAtlas* atlas = ctx.services ? ctx.services->Get<SpriteAtlas>() : nullptr;
  if (!atlas) return ctx.Fail("no sprite atlas is loaded to find \"" + name + "\"");
  const Sprite* found = atlas->Find(name);
  if (!found) return ctx.Fail("no sprite named \"" + name + "\"");
  // Assigned only after the lookup succeeds, so a failed load leaves the old value untouched.
  v = {name, found};
  return true;
}

}  // namespace platform
