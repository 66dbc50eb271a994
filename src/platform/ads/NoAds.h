#pragma once

#include "platform/ads/StandInAds.h"

namespace platform {

// A build without adverts: loads are accepted and never finish, so nothing is shown.
class NoAds : public StandInAds {
 public:
  explicit NoAds(Log* log = nullptr) : StandInAds("none", std::nullopt, log) {}
};

}  // namespace platform
