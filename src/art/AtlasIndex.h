#pragma once

#include <string>
#include <vector>

#include "art/BakedSprite.h"

namespace game::art {

// atlas.json: the page files and, per sprite, rect, pivot, pixels per unit, border, outline.
class AtlasIndex {
 public:
  static std::string Build(const std::vector<std::string>& pageFiles, const std::vector<BakedSprite>& sprites);
  // Written atomically (temp + rename).
  static void Write(const std::string& path, const std::string& text);
};

}  // namespace game::art
