#pragma once

namespace platform {

class TypeRegistry;

// The ads module's components: HouseAdOverlay, AdUnitIds.
void RegisterAdsTypes(TypeRegistry& registry);

}  // namespace platform
