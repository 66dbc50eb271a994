#include "platform/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

Image::Image(int width, int height, Rgba8 fill)
    : width_(std::clamp(width, 0, MAX_SIDE)), height_(std::clamp(height, 0, MAX_SIDE)) {
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  Fill(fill);
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& path, std::string* error, int maxSide) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, path.string() + ": cannot open");
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  auto image = DecodePng(bytes.data(), bytes.size(), &why, maxSide);
  if (!image) SetError(error, path.string() + ": " + why);
  return image;
}

std::optional<Image> Image::DecodePng(const std::uint8_t* bytes, std::size_t size, std::string* error, int maxSide) {
  if (!bytes || size == 0 || size > static_cast<std::size_t>(INT32_MAX)) {
    SetError(error, "not a PNG image (empty or too large)");
    return std::nullopt;
  }
  int w = 0;
  int h = 0;
  int channels = 0;
  if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &channels)) {
    SetError(error, std::string("not a PNG image (") + stbi_failure_reason() + ")");
    return std::nullopt;
  }
  maxSide = std::min(maxSide, MAX_SIDE);
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
    SetError(error, "image is " + std::to_string(w) + "x" + std::to_string(h) + ", larger than " +
                        std::to_string(maxSide) + " per side");
    return std::nullopt;
  }
  stbi_uc* decoded = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
  if (!decoded) {
    SetError(error, std::string("cannot decode PNG (") + stbi_failure_reason() + ")");
    return std::nullopt;
  }
  Image image;
  image.width_ = w;
  image.height_ = h;
  image.pixels_.assign(decoded, decoded + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(decoded);
  return image;
}

bool Image::SavePng(const std::filesystem::path& path, std::string* error) const {
  if (Empty()) {
    SetError(error, path.string() + ": cannot save an empty image");
    return false;
  }
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (!stbi_write_png(path.string().c_str(), width_, height_, 4, pixels_.data(), Pitch())) {
    SetError(error, path.string() + ": cannot write PNG");
    return false;
  }
  return true;
}

Rgba8 Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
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

void Image::Blit(const Image& source, RectI from, int x, int y) {
  RectI src = from.Intersect(source.Bounds());
  // Shift the destination by what clipping the source removed.
  x += src.x - from.x;
  y += src.y - from.y;
  RectI dst = RectI{x, y, src.w, src.h}.Intersect(Bounds());
  if (src.Empty() || dst.Empty()) return;
  int sx = src.x + (dst.x - x);
  int sy = src.y + (dst.y - y);
  for (int row = 0; row < dst.h; ++row) {
    const std::uint8_t* in = &source.pixels_[(static_cast<std::size_t>(sy + row) * source.width_ + sx) * 4];
    std::uint8_t* out = &pixels_[(static_cast<std::size_t>(dst.y + row) * width_ + dst.x) * 4];
    std::copy(in, in + static_cast<std::size_t>(dst.w) * 4, out);
  }
}

void Image::BleedTransparentEdges(int passes) {
  // Which pixels hold a usable colour; grows by one ring each pass.
  std::vector<std::uint8_t> known(static_cast<std::size_t>(width_) * height_);
  for (std::size_t i = 0; i < known.size(); ++i) known[i] = pixels_[i * 4 + 3] != 0;
  std::vector<std::size_t> filled;
  for (int pass = 0; pass < passes; ++pass) {
    filled.clear();
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        std::size_t index = static_cast<std::size_t>(y) * width_ + x;
        if (known[index]) continue;
        int sum[3] = {0, 0, 0};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx;
            int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            std::size_t n = static_cast<std::size_t>(ny) * width_ + nx;
            if (known[n] != 1) continue;
            for (int c = 0; c < 3; ++c) sum[c] += pixels_[n * 4 + c];
            ++count;
          }
        }
        if (count == 0) continue;
        for (int c = 0; c < 3; ++c) pixels_[index * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
        filled.push_back(index);
        // Marked 2 so this pass does not read colours it made itself.
        known[index] = 2;
      }
    }
    if (filled.empty()) break;
    for (std::size_t index : filled) known[index] = 1;
  }
}

}  // namespace platform
