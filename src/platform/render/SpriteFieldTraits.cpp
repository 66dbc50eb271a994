/*
 * Resolves a sprite name from content to a pointer into the loaded atlas. Null and the empty
 * string both mean no sprite, while an unknown name is an error and leaves the field as it was.
 */
#include "platform/render/SpriteFieldTraits.h"

#include "platform/core/Services.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {

bool FieldTraits<const Sprite*>::Load(const Sprite*& v, const Json& j, LoadContext& ctx) {
  if (j.is_null() || (j.is_string() && j.get_ref<const std::string&>().empty())) {
    v = nullptr;
    return true;
  }
  if (!j.is_string()) return ctx.Fail("expected a sprite name");
  const SpriteAtlas* atlas = ctx.services ? ctx.services->Get<SpriteAtlas>() : nullptr;
  if (!atlas) return ctx.Fail("no sprite atlas is loaded to find \"" + j.get<std::string>() + "\"");
  const Sprite* found = atlas->Find(j.get_ref<const std::string&>());
  if (!found) return ctx.Fail("no sprite named \"" + j.get<std::string>() + "\"");
  // The atlas still owns the sprite, so this pointer ends with its next load.
  v = found;
  return true;
}

}  // namespace platform
