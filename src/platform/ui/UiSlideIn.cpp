/*
 * Slides a control by rewriting its UiRect's anchoredPosition. Awake records the resting place,
 * OnEnable restarts the clock and Update advances it until arrival. Place computes each position
 * afresh from home, so rounding does not build up, and does nothing until home is known.
 */
#include "platform/ui/UiSlideIn.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Validator.h"
#include "platform/ui/UiRect.h"

namespace platform {

void UiSlideIn::Describe(TypeBuilder<UiSlideIn>& t) {
  t.Field("offset", &UiSlideIn::offset);
  t.Field("delay", &UiSlideIn::delay);
  t.Field("duration", &UiSlideIn::duration);
  t.Private("home", &UiSlideIn::home_);
  t.Private("elapsed", &UiSlideIn::elapsed_);
}

void UiSlideIn::Validate(Validator& validator) const {
  if (!gameObject().GetComponent<UiRect>()) validator.Fault(*this, "UiRect", "needs a UiRect on the same object");
  if (!(delay >= 0)) validator.Fault(*this, "delay", "must be 0 or more");
  if (!(duration > 0)) validator.Fault(*this, "duration", "must be greater than 0");
}

void UiSlideIn::Awake() {
  if (const UiRect* rect = gameObject().GetComponent<UiRect>()) {
    home_ = rect->anchoredPosition;
    homeKnown_ = true;
  }
}

void UiSlideIn::OnEnable() {
  elapsed_ = 0;
  Place();
}

void UiSlideIn::Update() {
  // Tested before time is added, so the step that passes the end still calls Place and lands
  // exactly on home.
  if (arrived()) return;
  elapsed_ += time().unscaledDeltaTime;
  Place();
}

void UiSlideIn::Place() {
  UiRect* rect = gameObject().GetComponent<UiRect>();
  if (!rect || !homeKnown_) return;
  // With no delay, duration 0.4 and 0.2 elapsed, t is 0.5 and left 0.125: an offset of -1000 has
  // shrunk to -125.
  const float t = duration > 0 ? std::clamp((elapsed_ - delay) / duration, 0.0f, 1.0f) : 1.0f;
  // Ease out: quick at first, settling gently.
  const float left = (1 - t) * (1 - t) * (1 - t);
  rect->anchoredPosition = {home_.x + offset.x * left, home_.y + offset.y * left};
}

}  // namespace platform
