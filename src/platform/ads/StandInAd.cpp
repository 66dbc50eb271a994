#include "platform/ads/StandInAd.h"

#include "platform/ads/StandInAds.h"

namespace platform {

void StandInAd::Load(const AdRequest&) {
  sdk_.CountLoadRequest();
  const auto delay = sdk_.loadSeconds();
  if (!delay) {
    // Never fills, like a device without a network.
    state_ = State::LOADING;
    remaining_ = 0;
    return;
  }
  state_ = *delay <= 0 ? State::LOADED : State::LOADING;
  remaining_ = *delay;
}

bool StandInAd::Show() {
  if (state_ != State::LOADED) return false;
  state_ = State::SHOWN;
  sdk_.Present(*this);
  return true;
}

void StandInAd::Advance(double seconds) {
  if (state_ != State::LOADING || !sdk_.loadSeconds()) return;
  remaining_ -= seconds;
  // Real frame times never sum exactly; a microsecond short still counts as done.
  if (remaining_ <= 1e-6) state_ = State::LOADED;
}

}  // namespace platform
