#pragma once

namespace platform {

// What an advert load asks for. The game sends the default request: no targeting, no
// options; the fields exist for the day a real network wants them.
struct AdRequest {
  bool nonPersonalized = false;
};

}  // namespace platform
