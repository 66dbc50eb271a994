#pragma once

#include <string>

namespace platform {

// What the advertising SDK reports when it has finished starting up.
struct InitializationStatus {
  std::string network;
  bool ready = false;
  std::string detail;

  // "house: ready", "none: not available (no adverts in this build)".
  std::string ToString() const;
};

}  // namespace platform
