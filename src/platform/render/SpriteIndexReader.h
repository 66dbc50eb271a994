#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/Sprite.h"

namespace platform {

// Checks one entry of the atlas index's "sprites" object against the loaded pages
// (an empty size marks a page that failed). On a fault, error names what is wrong.
class SpriteIndexReader {
 public:
  explicit SpriteIndexReader(std::vector<SizeI> pageSizes) : pageSizes_(std::move(pageSizes)) {}

  bool Read(const std::string& name, const nlohmann::json& entry, Sprite& sprite, bool& outlineGiven,
            std::string& error) const;

  // Accepts a usable outline, turning a clockwise one round; false with error otherwise.
  static bool CheckOutline(std::vector<Vec2>& outline, std::string& error);

 private:
  std::vector<SizeI> pageSizes_;
};

}  // namespace platform
