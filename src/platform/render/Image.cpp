/*
 * Turns PNG files into RGBA pixels and back, and edits those pixels in memory. Loading reads the
 * whole file, checks its chunk layout, then the size in its header, and only then decodes, so a
 * refused picture costs no pixel buffer. Reading just the size stops after the first two checks.
 * The drawing methods clip to the picture's bounds before they work out a buffer position.
 */
#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "platform/core/RegularFile.h"
#include "platform/render/EdgeBleed.h"
#include "platform/render/PngChunks.h"

namespace platform {

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// A caller's maxSide can lower the limit but not raise it above MAX_SIDE.
bool SizeFits(int w, int h, std::string* error, int maxSide = Image::MAX_SIDE) {
  maxSide = std::min(maxSide, Image::MAX_SIDE);
  if (w > 0 && h > 0 && w <= maxSide && h <= maxSide) return true;
  SetError(error, "image is " + std::to_string(w) + "x" + std::to_string(h) + ", larger than " +
                      std::to_string(maxSide) + " per side");
  return false;
}

}  // namespace

Image::Image(int width, int height, Rgba8 fill)
    : width_(std::clamp(width, 0, MAX_SIDE)), height_(std::clamp(height, 0, MAX_SIDE)) {
  // One zero side empties both: a request for 0x5 becomes 0x0 and the buffer holds no bytes.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_ = PixelBuffer(static_cast<std::size_t>(width_) * height_ * 4);
  // Transparent black skips the fill and keeps what PixelBuffer starts with.
  if (fill != Rgba8{}) Fill(fill);
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& path, std::string* error, int maxSide) {
  RegularFile file = RegularFile::Open(path, MAX_FILE_BYTES);
  std::string bytes;
  if (!file.ok() || !file.ReadAll(bytes, MAX_FILE_BYTES)) {
    SetError(error, path.string() + ": " + OpenFault(file, "cannot open"));
    return std::nullopt;
  }
  std::string why;
  auto image = DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &why, maxSide);
  // DecodePng knows nothing of the file, so its reason gets the path put in front here.
  if (!image) SetError(error, path.string() + ": " + why);
  return image;
}

std::optional<Image> Image::DecodePng(const std::uint8_t* bytes, std::size_t size, std::string* error, int maxSide) {
  // stb_image takes the length as an int, so a larger size could not be passed on whole.
  if (!bytes || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
    SetError(error, "not a PNG image (empty or too large)");
    return std::nullopt;
  }
  int w = 0;
  int h = 0;
  int channels = 0;
  // The layout first: stb_image decodes a file cut short or with an empty first pixel
  // chunk without complaint, or not safely.
  std::string why;
  if (!PngChunks::Check(std::span<const std::uint8_t>(bytes, size), &why)) {
    SetError(error, why);
    return std::nullopt;
  }
  if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &channels)) {
    SetError(error, std::string("not a PNG image (") + stbi_failure_reason() + ")");
    return std::nullopt;
  }
  // The header alone gave this size; with maxSide 100, a 101x50 picture stops here, before
  // stb_image allocates its pixels.
  if (!SizeFits(w, h, error, maxSide)) return std::nullopt;
  // The final 4 asks for RGBA whatever the file holds, while channels receives the file's own
  // count.
  stbi_uc* decoded = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
  if (!decoded) {
    SetError(error, std::string("cannot decode PNG (") + stbi_failure_reason() + ")");
    return std::nullopt;
  }
  Image image;
  image.width_ = w;
  image.height_ = h;
  // stb allocates with malloc (STBI_MALLOC is left alone), so the buffer is kept as it is.
  image.pixels_ = PixelBuffer::Adopt(decoded, static_cast<std::size_t>(w) * h * 4);
  return image;
}

std::optional<SizeI> Image::ReadPngSize(const std::filesystem::path& path, std::string* error, int maxSide) {
  const RegularFile file = RegularFile::Open(path, MAX_FILE_BYTES);
  if (!file.ok()) {
    SetError(error, path.string() + ": " + OpenFault(file, "cannot open"));
    return std::nullopt;
  }
  std::string why;
  const std::optional<SizeI> size = PngChunks::Check(file, &why);
  // Whichever of the two checks fails first has filled why; size is only dereferenced once the
  // first has passed.
  if (!size || !SizeFits(size->width, size->height, &why, maxSide)) {
    SetError(error, path.string() + ": " + why);
    return std::nullopt;
  }
  return size;
}

bool Image::SavePng(const std::filesystem::path& path, std::string* error) const {
  if (Empty()) {
    SetError(error, path.string() + ": cannot save an empty image");
    return false;
  }
  std::error_code ec;
  // A failure here is not reported by itself: without its directory the write below fails and
  // gives the error.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (!stbi_write_png(path.string().c_str(), width_, height_, 4, pixels_.data(), Pitch())) {
    SetError(error, path.string() + ": cannot write PNG");
    return false;
  }
  return true;
}

Rgba8 Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Four bytes a pixel, rows without gaps: in a picture 10 wide, (3, 2) starts at byte (2 * 10 +
  // 3) * 4 = 92.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Rgba8 colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = colour.a;
}

void Image::Fill(Rgba8 colour) { FillRect(Bounds(), colour); }

void Image::FillRect(RectI area, Rgba8 colour) {
  RectI r = area.Intersect(Bounds());
  for (int y = r.y; y < r.Bottom(); ++y)
    for (int x = r.x; x < r.Right(); ++x) SetPixel(x, y, colour);
}

Image Image::Crop(RectI area) const {
  RectI r = area.Intersect(Bounds());
  if (r.Empty()) return {};
  Image out(r.w, r.h);
  out.Blit(*this, r, 0, 0);
  return out;
}

// Clips the source first, then the destination. Copying from {-2, 0, 5, 5} to x = 10 leaves three
// columns from source column 0, and they land at x = 12, where they would have been without
// clipping.
void Image::Blit(const Image& source, RectI from, int x, int y) {
  RectI src = from.Intersect(source.Bounds());
  // Shift the destination by what clipping the source removed.
  x += src.x - from.x;
  y += src.y - from.y;
  RectI dst = RectI{x, y, src.w, src.h}.Intersect(Bounds());
  if (src.Empty() || dst.Empty()) return;
  // x and y still hold the place before the destination was clipped, so the difference is what was
  // cut off at the left and top: with x = -3, dst.x is 0 and reading starts three columns further
  // in.
  int sx = src.x + (dst.x - x);
  int sy = src.y + (dst.y - y);
  for (int row = 0; row < dst.h; ++row) {
    // Each side steps by its own width, as the two pictures may differ in size.
    const std::uint8_t* in = &source.pixels_[(static_cast<std::size_t>(sy + row) * source.width_ + sx) * 4];
    std::uint8_t* out = &pixels_[(static_cast<std::size_t>(dst.y + row) * width_ + dst.x) * 4];
    std::copy(in, in + static_cast<std::size_t>(dst.w) * 4, out);
  }
}

void Image::BleedTransparentEdges(int passes) { EdgeBleed::Apply(pixels_.data(), width_, height_, passes); }

}  // namespace platform
