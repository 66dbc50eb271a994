/*
 * Copies one colour onto a list of sprite renderers when the object awakes, and doesn't follow
 * later changes to either. Validation reports listed objects that Awake would have to pass over
 * for want of a renderer.
 */
#include "scenery/Crystal.h"

#include "platform/core/Validator.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void Crystal::Describe(platform::TypeBuilder<Crystal>& t) {
  t.Field("color", &Crystal::color);
  t.Field("tinted", &Crystal::tinted);
}

void Crystal::Validate(platform::Validator& validator) const {
  for (const auto& entry : tinted) {
    const platform::GameObject* object = entry.Get();
    // An empty entry isn't reported; Awake skips it.
    if (object && !object->GetComponent<platform::SpriteRenderer>()) {
      validator.Fault(*this, "tinted", "\"" + object->name + "\" has no SpriteRenderer to tint");
    }
  }
}

void Crystal::Awake() {
  for (const auto& entry : tinted) {
    platform::GameObject* object = entry.Get();
    auto* renderer = object ? object->GetComponent<platform::SpriteRenderer>() : nullptr;
    if (renderer) renderer->color = {color.r, color.g, color.b, renderer->color.a};
  }
}

}  // namespace game
