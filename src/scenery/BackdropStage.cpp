/*
 * Picks which backdrop group is visible from a list of the backdrops now enabled. Show and
 * Withdraw edit that list and then call Apply, which works out the look afresh and switches the
 * child groups to match.
 */
#include "scenery/BackdropStage.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Validator.h"
#include "scenery/Backdrop.h"

namespace game {

namespace {

// Looks at direct children only, and the first with a matching name wins.
platform::GameObject* LookGroup(const platform::Transform& stage, std::string_view look) {
  for (platform::Transform* child : stage.children()) {
    if (child->gameObject().name == look) return &child->gameObject();
  }
  return nullptr;
}

}  // namespace

void BackdropStage::Describe(platform::TypeBuilder<BackdropStage>& t) {
  t.Private("placed", &BackdropStage::placed);
  t.Private("shownLook", &BackdropStage::shownLook);
}

void BackdropStage::Validate(platform::Validator& validator) const {
  for (const std::string_view look : Backdrop::LOOKS) {
    if (!LookGroup(transform(), look)) {
      validator.Fault(*this, "", "needs a child named \"" + std::string(look) + "\" with that look's layers");
    }
  }
  if (gameObject().tag != TAG) validator.Fault(*this, "", std::string("must sit on an object tagged \"") + TAG + "\"");
}

// With nothing placed yet this shows the default look.
void BackdropStage::Awake() { Apply(); }

void BackdropStage::Show(Backdrop& backdrop) {
  // Removing it first keeps each backdrop in the list once and moves a repeated one to the end,
  // where it takes precedence.
  Forget(backdrop);
  placed.emplace_back(&backdrop);
  Apply();
}

void BackdropStage::Withdraw(const Backdrop& backdrop) {
  Forget(backdrop);
  Apply();
}

void BackdropStage::Forget(const Backdrop& backdrop) {
  std::erase_if(placed, [&](const platform::Ref<Backdrop>& entry) { return entry.Get() == &backdrop; });
}

void BackdropStage::Apply() {
  // Entries leave the list when their backdrop is disabled; destroyed ones read empty.
  std::string_view look = Backdrop::DEFAULT_LOOK;
  // Searches from the newest entry back: with dusk then cave placed, cave shows, and withdrawing
  // it brings dusk back. An entry with an unknown look is passed over for an older one.
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    const Backdrop* backdrop = it->Get();
    if (backdrop && Backdrop::IsLook(backdrop->look)) {
      look = backdrop->look;
      break;
    }
  }
  // Copied into a string, since the view may point into a Backdrop that does not live as long as
  // the stage.
  shownLook = look;
  for (const std::string_view name : Backdrop::LOOKS) {
    if (platform::GameObject* group = LookGroup(transform(), name)) group->SetActive(name == look);
  }
}

}  // namespace game
