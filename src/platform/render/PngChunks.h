#pragma once

#include <optional>
#include <string>

#include "platform/render/Geometry.h"

namespace platform {

class RegularFile;

// The chunk layout of a PNG file, read without decoding a pixel: the signature, the
// header's size, then every chunk's length and type up to the end chunk. A file cut
// short anywhere (a copy that stopped, a full disk) is refused here, at load, rather than
// found out when its pixels are wanted.
class PngChunks {
 public:
  // Far more than any writer makes (one per 8 KB of pixels at worst).
  static constexpr int MAX_CHUNKS = 1 << 16;

  // The picture's size, or nullopt with why set.
  static std::optional<SizeI> Check(const RegularFile& file, std::string* why);
};

}  // namespace platform
