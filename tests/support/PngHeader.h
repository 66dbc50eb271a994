#pragma once

#include <string>

namespace cavekey::testing {

// A PNG file whose chunks are whole but whose header claims width x height: the size
// checks see a picture that large, while the file stays a few bytes and never decodes.
std::string PngClaiming(unsigned width, unsigned height);

}  // namespace cavekey::testing
