/*
 * Picks a sign's picture to match the way the game is controlled. Validate reports a missing
 * picture or renderer, while OnEnable simply does nothing without a renderer.
 */
#include "level/ControlSign.h"

#include "platform/core/GameObject.h"
#include "platform/core/Validator.h"
#include "platform/input/Platform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFieldTraits.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void ControlSign::Describe(platform::TypeBuilder<ControlSign>& t) {
  t.Field("keysSprite", &ControlSign::keysSprite);
  t.Field("touchSprite", &ControlSign::touchSprite);
}

void ControlSign::Validate(platform::Validator& validator) const {
  if (!keysSprite) validator.Fault(*this, "keysSprite", "is required");
  if (!touchSprite) validator.Fault(*this, "touchSprite", "is required");
  if (!gameObject().GetComponent<platform::SpriteRenderer>()) {
    validator.Fault(*this, "SpriteRenderer", "needs a SpriteRenderer on the same object");
  }
}

void ControlSign::OnEnable() {
  if (auto* renderer = gameObject().GetComponent<platform::SpriteRenderer>()) {
    // The choice is made each time the sign is enabled; a change of controls while it stays
    // enabled doesn't swap the picture.
    renderer->SetSprite(platform::Platform::TouchControls() ? touchSprite : keysSprite);
  }
}

}  // namespace game
