#pragma once

#include <string>
#include <vector>

#include "platform/render/SpriteAtlas.h"

namespace platform {

// Bakes the atlas' pages at the shares the usual screens pick (AtlasShare::Baked), each
// beside its page, scaled as a device would scale them when reading the page. Returns
// one line per fault; a share that could not be written is left out (the device then
// scales that page as it reads it).
class AtlasShareWriter {
 public:
  static std::vector<std::string> Write(const SpriteAtlas& atlas);
};

}  // namespace platform
