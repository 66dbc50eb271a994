#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class InterstitialAd;
class Log;
class Services;
struct InitializationStatus;

// The advertising SDK as the game sees it. One per app, registered as a service; it
// outlives every scene and every advert object the scene holds.
class AdsSdk {
 public:
  using InitializationCallback = std::function<void(const InitializationStatus&)>;

  virtual ~AdsSdk() = default;

  virtual void Initialize(InitializationCallback onComplete) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;

  // Registers this SDK (and anything a stand-in needs to be found by) with the services.
  virtual void Install(Services& services);

  // The stand-in for `--ads none|house|always-loaded`; empty for another name.
  static std::unique_ptr<AdsSdk> Create(std::string_view mode, Log* log);
  static AdsSdk* Of(const Services& services);
};

}  // namespace platform
