#pragma once

#include "platform/ads/StandInAds.h"

namespace platform {

// For tests and recordings: every load finishes at once, and a show only counts.
class AlwaysLoadedAds : public StandInAds {
 public:
  explicit AlwaysLoadedAds(Log* log = nullptr) : StandInAds("always-loaded", 0.0, log) {}
};

}  // namespace platform
