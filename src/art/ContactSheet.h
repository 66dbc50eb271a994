#pragma once

#include <string>
#include <vector>

#include "art/BakedSprite.h"

namespace game::art {

// A review picture: every sprite on a checkerboard, grouped by set, with its name, outline
// (cyan), pivot (magenta) and nine-slice guides (yellow). Not part of the build output.
class ContactSheet {
 public:
  static void Write(const std::string& path, const std::vector<BakedSprite>& sprites);
};

}  // namespace game::art
