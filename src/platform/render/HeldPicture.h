#pragma once

#include <functional>

#include "platform/core/Math.h"

namespace platform {

class Scene;

// A still of the world kept behind a panel (a failure, a win): the game takes it at the
// moment the level ends, before its objects are put away, and the draw pass shows it,
// tinted, in place of the cameras' pictures until the game lets it go. Objects on
// OVER_PICTURE_LAYER (the hero's death effect) still play over it. One per app, as a
// service; devices that keep no stills leave the cameras drawing as usual.
class HeldPicture {
 public:
  static constexpr int OVER_PICTURE_LAYER = 30;

  static HeldPicture* Of(const Scene& scene);

  // Takes the still now; false (and nothing held) when nothing draws the world.
  bool Take(Color tint);
  void Release() { held_ = false; }
  bool held() const { return held_; }
  Color tint() const { return tint_; }

  // The app: draws the world into the device's still, true when it could.
  void SetTaker(std::function<bool()> taker) { taker_ = std::move(taker); }

 private:
  std::function<bool()> taker_;
  bool held_ = false;
  Color tint_{1, 1, 1, 1};
};

}  // namespace platform
