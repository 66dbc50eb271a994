#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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

  // The picture's size, or nullopt with why set. A first pixel chunk of no bytes is
  // refused too: stb_image copies it from a buffer it has not made yet.
  static std::optional<SizeI> Check(const RegularFile& file, std::string* why);
  static std::optional<SizeI> Check(std::span<const std::uint8_t> bytes, std::string* why);

 private:
  using Reader = std::function<bool(std::uint64_t at, std::size_t count, std::uint8_t* out)>;
  static std::optional<SizeI> Walk(const Reader& read, std::uint64_t size, std::string* why);
};

}  // namespace platform
