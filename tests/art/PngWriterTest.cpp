/*
 * Writes a tiny picture with PngWriter and reads it back through libpng's simplified API, to check
 * the stored bytes rather than the writer's own view of them. ReadRgba supplies the pixels as four
 * bytes each in R, G, B, A order.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>

#include "art/PngWriter.h"

namespace game::art {
namespace {

// Returns an empty list on failure and leaves width and height alone. The caller starts them at 0,
// so its size checks stop the test before it indexes any pixel.
std::vector<std::uint8_t> ReadRgba(const std::string& path, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return pixels;
}

TEST(PngWriter, WritesStraightAlphaWithColouredTransparentEdges) {
  // Premultiplied ARGB32: a half-transparent orange pixel, then three transparent ones.
  const std::vector<std::uint32_t> premultiplied = {0x80804000u, 0u, 0u, 0u};
  // The process id keeps test processes running at the same time from sharing a file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("cavekey-png-" + std::to_string(::getpid()) + ".png")).string();
  PngWriter::Write(path, premultiplied, 4, 1);
  int width = 0;
  int height = 0;
  const std::vector<std::uint8_t> rgba = ReadRgba(path, width, height);
  std::filesystem::remove(path);
  ASSERT_EQ(width, 4);
  ASSERT_EQ(height, 1);
  // Un-premultiplied, rounded.
  EXPECT_EQ(rgba[0], 255);
  // Green is 0x40 = 64 under alpha 128: 64 * 255 / 128 = 127.5, which rounds up to 128. Red is 128
  // * 255 / 128 = 255.
  EXPECT_EQ(rgba[1], 128);
  EXPECT_EQ(rgba[2], 0);
  EXPECT_EQ(rgba[3], 128);
  // Two rings take the visible colour and stay transparent; the third keeps none.
  for (int x = 1; x <= 2; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(rgba[x * 4 + 0], 255);
    EXPECT_EQ(rgba[x * 4 + 1], 128);
    EXPECT_EQ(rgba[x * 4 + 3], 0);
  }
  EXPECT_EQ(rgba[12], 0);
  EXPECT_EQ(rgba[15], 0);
}

}  // namespace
}  // namespace game::art
