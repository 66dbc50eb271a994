#pragma once

#include <string>

#include "platform/ads/InterstitialAd.h"

namespace platform {

class StandInAds;

// The advert object of the stand-in SDKs. Its SDK decides how long a load takes and
// what showing it does.
class StandInAd : public InterstitialAd {
 public:
  enum class State { IDLE, LOADING, LOADED, SHOWN };

  StandInAd(StandInAds& sdk, std::string unitId) : sdk_(sdk), unitId_(std::move(unitId)) {}

  const std::string& unitId() const override { return unitId_; }
  void Load(const AdRequest& request) override;
  bool IsLoaded() const override { return state_ == State::LOADED; }
  bool Show() override;

  State state() const { return state_; }
  // Moves a loading advert on by that many seconds of real time.
  void Advance(double seconds);

 private:
  friend class StandInAds;
  StandInAds& sdk_;
  std::string unitId_;
  State state_ = State::IDLE;
  double remaining_ = 0;
};

}  // namespace platform
