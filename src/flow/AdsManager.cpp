/*
 * Creates one interstitial through the ads service when the behaviour starts and holds on to it.
 */
#include "flow/AdsManager.h"

#include "flow/Constants.h"
#include "platform/ads/AdFieldTraits.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/Scene.h"

namespace game {

void AdsManager::Describe(platform::TypeBuilder<AdsManager>& t) {
  t.Private("currentAdvert", &AdsManager::currentAdvert);
}

void AdsManager::Start() {
  // Without an ads service currentAdvert is left untouched.
  if (platform::AdsSdk* sdk = platform::AdsSdk::Of(scene().services())) {
    currentAdvert = sdk->CreateInterstitial(Constants::ANDROID_INTERSTITIAL_ID);
  }
}

}  // namespace game
