#pragma once

#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/SpriteImage.h"

namespace game::art {

// A sprite after baking: its picture, outline and where it sits in the atlas.
struct BakedSprite {
  const SpriteDesc* desc = nullptr;
  SpriteImage image;
  std::vector<Point> outline;
  int page = 0;
  int x = 0;
  int y = 0;
};

}  // namespace game::art
