/*
 * Picks an advert SDK by mode name and makes it available through the services, where Of looks it
 * up by type.
 */
#include "platform/ads/AdsSdk.h"

#include "platform/ads/AlwaysLoadedAds.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/NoAds.h"
#include "platform/core/Services.h"

namespace platform {

void AdsSdk::Install(Services& services) { services.Set<AdsSdk>(this); }

// Names must match exactly; for others the result is null, so check it before calling Install.
std::unique_ptr<AdsSdk> AdsSdk::Create(std::string_view mode, Log* log) {
  if (mode == "none") return std::make_unique<NoAds>(log);
  if (mode == "house") return std::make_unique<HouseAds>(log);
  if (mode == "always-loaded") return std::make_unique<AlwaysLoadedAds>(log);
  return nullptr;
}

AdsSdk* AdsSdk::Of(const Services& services) { return services.Get<AdsSdk>(); }

}  // namespace platform
