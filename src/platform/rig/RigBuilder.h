#pragma once

#include <string>

namespace platform {

class GameObject;
class SpriteAtlas;
struct RigSkin;

// Makes the bone objects of one view from a skin: each bone a child object with a
// sprite renderer at its rest place, plus the view's RigView and sprite collection.
class RigBuilder {
 public:
  struct Settings {
    const RigSkin* skin = nullptr;
    const SpriteAtlas* atlas = nullptr;
    int sortingOrder = 0;
    int layer = 0;
  };

  explicit RigBuilder(Settings settings) : settings_(settings) {}

  // weapon, when given, becomes the view's weapon bone (moved under the hand) and keeps
  // its own components and sprite. Returns a line per missing sprite.
  std::string BuildView(GameObject& view, GameObject* weapon) const;

 private:
  Settings settings_;
};

}  // namespace platform
