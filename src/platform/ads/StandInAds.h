#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdsSdk.h"

namespace platform {

class Log;
class StandInAd;

// Common ground of the offline SDKs: adverts load after a fixed delay (or never), and
// showing one is up to the stand-in. Counters let tests and the log tell what happened.
class StandInAds : public AdsSdk {
 public:
  StandInAds(std::string network, std::optional<double> loadSeconds, Log* log);
  ~StandInAds() override;

  void Initialize(InitializationCallback onComplete) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

  // Real seconds since the last call; finishes loads that are due.
  void Advance(double seconds);

  const std::string& network() const { return network_; }
  // Empty when adverts never load.
  std::optional<double> loadSeconds() const { return loadSeconds_; }
  int loadRequests() const { return loadRequests_; }
  int shows() const { return shows_; }
  const std::string& lastUnitId() const { return lastUnitId_; }

 protected:
  friend class StandInAd;
  void CountLoadRequest() { ++loadRequests_; }
  // Shows a loaded advert; the base only counts and logs it.
  virtual void Present(StandInAd& ad);
  void Write(const std::string& line) const;

 private:
  std::string network_;
  std::optional<double> loadSeconds_;
  Log* log_;
  std::vector<std::weak_ptr<StandInAd>> adverts_;
  int loadRequests_ = 0;
  int shows_ = 0;
  std::string lastUnitId_;
};

}  // namespace platform
