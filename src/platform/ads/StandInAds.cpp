#include "platform/ads/StandInAds.h"

#include <algorithm>

#include "platform/ads/InitializationStatus.h"
#include "platform/ads/StandInAd.h"
#include "platform/core/Log.h"

namespace platform {

StandInAds::StandInAds(std::string network, std::optional<double> loadSeconds, Log* log)
    : network_(std::move(network)), loadSeconds_(loadSeconds), log_(log) {}

StandInAds::~StandInAds() = default;

void StandInAds::Initialize(InitializationCallback onComplete) {
  InitializationStatus status;
  status.network = network_;
  // Tests for presence, not size: a delay of 0.0 is ready, an empty one is not.
  status.ready = loadSeconds_.has_value();
  if (!status.ready) status.detail = "no adverts in this build";
  // Runs before Initialize returns, so the caller must already be prepared for it.
  if (onComplete) onComplete(status);
}

std::shared_ptr<InterstitialAd> StandInAds::CreateInterstitial(const std::string& unitId) {
  auto ad = std::make_shared<StandInAd>(*this, unitId);
  // Prunes dropped adverts on each creation, so the list does not grow without bound.
  std::erase_if(adverts_, [](const std::weak_ptr<StandInAd>& w) { return w.expired(); });
  adverts_.push_back(ad);
  lastUnitId_ = unitId;
  return ad;
}

void StandInAds::Advance(double seconds) {
  for (const auto& weak : adverts_) {
    if (const auto ad = weak.lock()) ad->Advance(seconds);
  }
}

void StandInAds::Present(StandInAd& ad) {
  ++shows_;
  Write("Advert shown: " + network_ + " " + ad.unitId());
}

void StandInAds::Write(const std::string& line) const {
  if (log_) log_->Write(line);
}

}  // namespace platform
