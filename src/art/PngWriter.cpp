#include "art/PngWriter.h"

#include <cairo.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace game::art {

void PngWriter::Write(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    std::memcpy(data + static_cast<size_t>(y) * stride, pixels.data() + static_cast<size_t>(y) * width,
                static_cast<size_t>(width) * 4);
  }
  cairo_surface_mark_dirty(surface);
  const std::string temp = path + ".tmp";
  const cairo_status_t status = cairo_surface_write_to_png(surface, temp.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::filesystem::remove(temp);
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
  }
  std::filesystem::rename(temp, path);
}

}  // namespace game::art
