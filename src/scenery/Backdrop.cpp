#include "scenery/Backdrop.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/Validator.h"
#include "scenery/BackdropStage.h"

namespace game {

bool Backdrop::IsLook(std::string_view name) { return std::find(LOOKS.begin(), LOOKS.end(), name) != LOOKS.end(); }

void Backdrop::Describe(platform::TypeBuilder<Backdrop>& t) {
  t.Field("look", &Backdrop::look);
  t.Private("shown", &Backdrop::shown);
}

void Backdrop::Validate(platform::Validator& validator) const {
  // One look per level: a second Backdrop beside this one would hide its choice.
  if (const platform::Transform* level = transform().parent()) {
    for (const platform::Transform* sibling : level->children()) {
      const auto* other = sibling->gameObject().GetComponent<Backdrop>();
      if (other == this) break;
      if (other) {
        validator.Fault(*this, "", "is a second Backdrop in its level; keep one");
        break;
      }
    }
  }
  if (IsLook(look)) return;
  std::string known;
  for (const std::string_view name : LOOKS) known += (known.empty() ? "\"" : ", \"") + std::string(name) + "\"";
  validator.Fault(*this, "look", "\"" + look + "\" is not a backdrop look; use one of " + known);
}

BackdropStage* Backdrop::FindStage() const {
  platform::GameObject* holder = scene().FindWithTag(BackdropStage::TAG);
  return holder ? holder->GetComponent<BackdropStage>() : nullptr;
}

void Backdrop::OnEnable() {
  if (BackdropStage* stage = FindStage()) {
    stage->Show(*this);
    shown = true;
  }
}

// A level woken in the same build as the camera may enable before the stage is live.
void Backdrop::Start() {
  if (!shown) OnEnable();
}

void Backdrop::OnDisable() {
  if (BackdropStage* stage = FindStage()) stage->Withdraw(*this);
  shown = false;
}

}  // namespace game
