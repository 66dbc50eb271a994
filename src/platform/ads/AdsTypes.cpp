/*
 * Registers the ads components under the names content uses; an unlisted component cannot be found
 * by name.
 */
#include "platform/ads/AdsTypes.h"

#include "platform/ads/AdUnitIds.h"
#include "platform/ads/HouseAdOverlay.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

void RegisterAdsTypes(TypeRegistry& registry) {
  registry.Add<HouseAdOverlay>("HouseAdOverlay");
  registry.Add<AdUnitIds>("AdUnitIds");
}

}  // namespace platform
