/*
 * Checks a PNG's layout by hopping from one chunk header to the next, skipping the data and
 * checksums in between. Both Check overloads wrap their source, a file or bytes in memory, in a
 * read callback and hand it to Walk, which does the checking for both. Walk returns the picture's
 * size only when it meets the end chunk after at least one pixel chunk.
 */
#include "platform/render/PngChunks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/core/RegularFile.h"

namespace platform {

namespace {

std::uint32_t BigEndian(const std::uint8_t* b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

std::optional<SizeI> Fail(std::string* why, const char* text) {
  if (why) *why = text;
  return std::nullopt;
}

}  // namespace

std::optional<SizeI> PngChunks::Check(const RegularFile& file, std::string* why) {
  return Walk([&](std::uint64_t at, std::size_t count, std::uint8_t* out) { return file.ReadAt(at, count, out); },
              file.size(), why);
}

std::optional<SizeI> PngChunks::Check(std::span<const std::uint8_t> bytes, std::string* why) {
  return Walk(
      [&](std::uint64_t at, std::size_t count, std::uint8_t* out) {
        // Compares count with what is left after at, since at + count could wrap. With 33 bytes
        // and at 30, 3 are left, so an 8-byte header is refused.
        if (at > bytes.size() || count > bytes.size() - at) return false;
        std::copy_n(bytes.data() + at, count, out);
        return true;
      },
      bytes.size(), why);
}

std::optional<SizeI> PngChunks::Walk(const Reader& read, std::uint64_t fileSize, std::string* why) {
  static constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Signature, then the first chunk's length and type, then its 13 data bytes: width starts at
  // offset 16, height at 20.
  std::array<std::uint8_t, 8 + 8 + 13> head{};
  if (!read(0, head.size(), head.data()) || std::memcmp(head.data(), SIGNATURE, 8) != 0)
    return Fail(why, "not a PNG image");
  if (BigEndian(&head[8]) != 13 || std::memcmp(&head[12], "IHDR", 4) != 0)
    return Fail(why, "not a PNG image (no header chunk)");
  const std::uint32_t width = BigEndian(&head[16]);
  const std::uint32_t height = BigEndian(&head[20]);
  // Sizes beyond int are refused by the caller's side limit just the same.
  const SizeI size{static_cast<int>(std::min<std::uint32_t>(width, INT32_MAX)),
                   static_cast<int>(std::min<std::uint32_t>(height, INT32_MAX))};
  bool pixels = false;
  // Starts over at the header chunk, so its length too is checked against the file's end.
  std::uintmax_t at = 8;
  for (int chunk = 0; chunk < MAX_CHUNKS; ++chunk) {
    std::array<std::uint8_t, 8> header{};
    if (!read(at, header.size(), header.data())) return Fail(why, "the file is cut short (no end chunk)");
    const std::uint32_t length = BigEndian(header.data());
    // Length, type, data and checksum.
    const std::uintmax_t next = at + 12 + length;
    // A chunk at 8 with length 13 gives next 33. The last chunk may end exactly at fileSize.
    if (length > INT32_MAX || next > fileSize) return Fail(why, "the file is cut short (a chunk runs past its end)");
    if (std::memcmp(&header[4], "IDAT", 4) == 0) {
      if (!pixels && length == 0) return Fail(why, "the first pixel chunk is empty");
      pixels = true;
    }
    if (std::memcmp(&header[4], "IEND", 4) == 0) {
      if (!pixels) return Fail(why, "the file holds no pixels");
      return size;
    }
    at = next;
  }
  return Fail(why, "too many chunks");
}

}  // namespace platform
