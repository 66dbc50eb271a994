#pragma once

#include <string>

namespace platform {

struct AdRequest;

// One full-screen advert for one unit id. Loading runs in the background; once shown
// it no longer reports loaded, so a fresh one has to be made and loaded.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual const std::string& unitId() const = 0;
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Displays it over the game; false when it was not loaded.
  virtual bool Show() = 0;
};

}  // namespace platform
