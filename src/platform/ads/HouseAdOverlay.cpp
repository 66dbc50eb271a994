/*
 * Links a scene's advert panel to the house SDK. Awake attaches the overlay and OnDestroy detaches
 * it, while Update passes frame time to the SDK so that pending loads advance. The SDK calls Open
 * when an advert is shown.
 */
#include "platform/ads/HouseAdOverlay.h"

#include "platform/ads/HouseAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Validator.h"

namespace platform {

void HouseAdOverlay::Describe(TypeBuilder<HouseAdOverlay>& t) {
  t.Field("panel", &HouseAdOverlay::panel);
  t.Private("shownUnitId", &HouseAdOverlay::shownUnitId_);
  t.Private("timesShown", &HouseAdOverlay::timesShown_);
  t.Operation("Close", &HouseAdOverlay::Close);
}

// The lookup is null when another SDK is installed, and the overlay then stays idle. The SDK must
// be installed before this runs, as attaching is not retried.
void HouseAdOverlay::Awake() {
  if (auto* sdk = scene().services().Get<HouseAds>()) sdk->AttachOverlay(*this);
}

void HouseAdOverlay::OnDestroy() {
  if (auto* sdk = scene().services().Get<HouseAds>()) sdk->DetachOverlay(*this);
}

void HouseAdOverlay::Update() {
  if (auto* sdk = scene().services().Get<HouseAds>()) sdk->Advance(time().unscaledDeltaTime);
}

void HouseAdOverlay::Open(const std::string& unitId) {
  shownUnitId_ = unitId;
  ++timesShown_;
  if (GameObject* p = panel.Get()) p->SetActive(true);
}

// Closing a hidden panel does nothing, so repeated calls log only once.
void HouseAdOverlay::Close() {
  if (GameObject* p = panel.Get(); p && p->activeSelf()) {
    p->SetActive(false);
    scene().log().Write("House advert closed");
  }
}

// Uses the hierarchy state, so a panel under an inactive parent counts as closed.
bool HouseAdOverlay::isOpen() const {
  const GameObject* p = panel.Get();
  return p && p->activeInHierarchy();
}

void HouseAdOverlay::Validate(Validator& validator) const {
  const GameObject* p = panel.Get();
  if (p && !p->transform().IsChildOf(gameObject().transform())) {
    validator.Fault(*this, "panel", "the advert panel must sit below the overlay's own object");
  }
}

}  // namespace platform
