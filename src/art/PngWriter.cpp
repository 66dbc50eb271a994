/*
 * Turns a page of premultiplied pixels into a PNG file. Write converts the pixels to straight
 * bytes, passes them through EdgeBleed, encodes them into a temporary file beside the target, and
 * renames it only after a successful close. An encoding or closing error removes the temporary
 * file and is thrown as a runtime_error naming the target path.
 */
#include "art/PngWriter.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "platform/render/EdgeBleed.h"

namespace game::art {

namespace {

std::vector<std::uint8_t> StraightRgba(const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint8_t> rgba(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t p = pixels[i];
    const std::uint32_t a = p >> 24;
    std::uint8_t* out = &rgba[i * 4];
    out[3] = static_cast<std::uint8_t>(a);
    // Avoids dividing by zero; the colour bytes stay at the 0 the vector was filled with.
    if (a == 0) {
      continue;
    }
    // Rounded the way Cairo's own encoder un-premultiplies.
    for (int c = 0; c < 3; ++c) {
      const std::uint32_t value = (p >> (16 - 8 * c)) & 0xFFu;
      // Adding a / 2 rounds to nearest: value 64 at alpha 128 gives 16384 / 128 = 128. The cap
      // covers a colour larger than its alpha.
      out[c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255u, (value * 255u + a / 2) / a));
    }
  }
  return rgba;
}

void Encode(std::FILE* file, const std::vector<std::uint8_t>& rgba, int width, int height) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("out of memory");
  }
  // Built before setjmp, because a longjmp must not skip the destructor of an object created after
  // it.
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba.data() + static_cast<size_t>(y) * width * 4);
  }
  // With no error handler set, libpng reports failure by jumping back here, where it becomes an
  // exception.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("PNG encoding failed");
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace

// The pixels must fill width * height, since row addresses are worked out from those two.
void PngWriter::Write(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height) {
  std::vector<std::uint8_t> rgba = StraightRgba(pixels);
  platform::EdgeBleed::Apply(rgba.data(), width, height);

  const std::string temp = path + ".tmp";
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) {
    throw std::runtime_error("cannot write " + path);
  }
  try {
    Encode(file, rgba, width, height);
  } catch (const std::exception& error) {
    // Closed first, as Windows won't delete an open file.
    std::fclose(file);
    std::filesystem::remove(temp);
    throw std::runtime_error("cannot write " + path + ": " + error.what());
  }
  // Buffered data is flushed here, so a full disk may only show up now.
  if (std::fclose(file) != 0) {
    std::filesystem::remove(temp);
    throw std::runtime_error("cannot write " + path);
  }
  std::filesystem::rename(temp, path);
}

}  // namespace game::art
