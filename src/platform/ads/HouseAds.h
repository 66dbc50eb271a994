#pragma once

#include "platform/ads/StandInAds.h"
#include "platform/core/Object.h"

namespace platform {

class HouseAdOverlay;

// Our own adverts, offline: a load takes a short while, as a network's would, and a
// shown advert opens the scene's house overlay, which the player closes. The overlay
// also drives the loading clock, so without one in the scene nothing ever loads (and
// nothing could be shown).
class HouseAds : public StandInAds {
 public:
  static constexpr double LOAD_SECONDS = 1.5;

  explicit HouseAds(Log* log = nullptr) : StandInAds("house", LOAD_SECONDS, log) {}

  void Install(Services& services) override;

  void AttachOverlay(HouseAdOverlay& overlay);
  void DetachOverlay(const HouseAdOverlay& overlay);
  HouseAdOverlay* overlay() const;

 protected:
  void Present(StandInAd& ad) override;

 private:
  Ref<HouseAdOverlay> overlay_;
};

}  // namespace platform
