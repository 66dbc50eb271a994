#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class InterstitialAd;
}

namespace game {

// Only makes an advert object when it starts; it never loads or shows it.
class AdsManager : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<AdsManager>& t);
  void Start() override;
  const std::shared_ptr<platform::InterstitialAd>& advert() const { return currentAdvert; }

 private:
  std::shared_ptr<platform::InterstitialAd> currentAdvert;
};

}  // namespace game
