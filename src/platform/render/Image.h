#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/PixelBuffer.h"

namespace platform {

struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

// RGBA8 pixels with straight alpha, rows top to bottom, no padding.
class Image {
 public:
  // Larger pictures are refused on load: no page or override needs more.
  static constexpr int MAX_SIDE = 16384;
  // Only a regular file this large at most is read.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 96u << 20;

  Image() = default;
  Image(int width, int height, Rgba8 fill = {});

  // Pictures over maxSide pixels a side are refused before any pixel is decoded.
  static std::optional<Image> LoadPng(const std::filesystem::path& path, std::string* error = nullptr,
                                      int maxSide = MAX_SIDE);
  // Reads only the chunk headers: the size LoadPng would give, without decoding, once the
  // chunks are seen to run whole to the end (a truncated file is refused here).
  static std::optional<SizeI> ReadPngSize(const std::filesystem::path& path, std::string* error = nullptr,
                                          int maxSide = MAX_SIDE);
  static std::optional<Image> DecodePng(const std::uint8_t* bytes, std::size_t size, std::string* error = nullptr,
                                        int maxSide = MAX_SIDE);
  bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  SizeI Size() const { return {width_, height_}; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  RectI Bounds() const { return {0, 0, width_, height_}; }

  std::uint8_t* Data() { return pixels_.data(); }
  const std::uint8_t* Data() const { return pixels_.data(); }
  int Pitch() const { return width_ * 4; }

  // Out-of-range reads give transparent black; out-of-range writes are ignored.
  Rgba8 Pixel(int x, int y) const;
  void SetPixel(int x, int y, Rgba8 colour);
  void Fill(Rgba8 colour);
  void FillRect(RectI area, Rgba8 colour);

  // The part of area inside the image (possibly empty).
  Image Crop(RectI area) const;
  // Copies (no blending) source's from-rectangle to (x, y), clipped on both sides.
  void Blit(const Image& source, RectI from, int x, int y);

  // Gives fully transparent pixels the colour of their visible neighbours, so that
  // linear filtering does not pull dark fringes into sprite edges. Alpha is untouched.
  void BleedTransparentEdges(int passes = 2);

 private:
  int width_ = 0;
  int height_ = 0;
  PixelBuffer pixels_;
};

}  // namespace platform
