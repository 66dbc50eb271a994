/*
 * Shows house adverts on whichever overlay is currently attached.
 */
#include "platform/ads/HouseAds.h"

#include "platform/ads/HouseAdOverlay.h"
#include "platform/ads/StandInAd.h"
#include "platform/core/Services.h"

namespace platform {

// Registered under both types: the game asks for AdsSdk, the overlay for HouseAds.
void HouseAds::Install(Services& services) {
  StandInAds::Install(services);
  services.Set<HouseAds>(this);
}

void HouseAds::AttachOverlay(HouseAdOverlay& overlay) { overlay_ = Ref<HouseAdOverlay>(overlay); }

// Only the attached overlay may clear the link, so an old one destroyed after its successor
// attached leaves the new link alone.
void HouseAds::DetachOverlay(const HouseAdOverlay& overlay) {
  if (overlay_.Get() == &overlay) overlay_.Reset();
}

HouseAdOverlay* HouseAds::overlay() const { return overlay_.Get(); }

void HouseAds::Present(StandInAd& ad) {
  StandInAds::Present(ad);
  if (HouseAdOverlay* shown = overlay_.Get()) {
    shown->Open(ad.unitId());
  } else {
    Write("House advert: no overlay in the scene to show it on");
  }
}

}  // namespace platform
