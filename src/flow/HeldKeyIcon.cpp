/*
 * Matches the icon to the hero's key each frame, calling SetActive only when the two differ;
 * without a manager the icon is hidden.
 */
#include "flow/HeldKeyIcon.h"

#include "flow/GameManager.h"
#include "flow/TallyText.h"
#include "platform/core/GameObject.h"

namespace game {

void HeldKeyIcon::Describe(platform::TypeBuilder<HeldKeyIcon>& t) { t.Field("icon", &HeldKeyIcon::icon); }

void HeldKeyIcon::LateUpdate() {
  const GameManager* manager = TallyText::Manager(scene());
  const bool held = manager && manager->heroHasKey();
  if (platform::GameObject* shown = icon.Get(); shown && shown->activeSelf() != held) shown->SetActive(held);
}

}  // namespace game
