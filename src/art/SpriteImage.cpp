/*
 * Turns a sprite description into a pixel buffer of its own, and that buffer back into a Cairo
 * surface. Rendering draws on a temporary surface, checks for errors and copies the rows out, so
 * the finished image holds no Cairo object.
 */
#include "art/SpriteImage.h"

#include <cstring>
#include <stdexcept>

namespace game::art {

SpriteImage SpriteImage::Render(const SpriteDesc& desc) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, desc.width, desc.height);
  cairo_t* cr = cairo_create(surface);

  // Fixed font options: hinting depends on the desktop otherwise, and bakes must not.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);

  if (desc.draw) {
    desc.draw(cr);
  }
  // A Cairo context keeps its first error, including one from a surface that could not be created,
  // so a single check here covers the whole drawing. It has to be read before the context is
  // destroyed.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  SpriteImage image;
  image.width = desc.width;
  image.height = desc.height;
  if (status != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    throw std::runtime_error("sprite \"" + desc.name + "\" failed to draw: " + cairo_status_to_string(status));
  }
  image.pixels.resize(static_cast<size_t>(desc.width) * desc.height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Cairo's rows may be padded, so the source steps by stride while the packed target steps by
  // width.
  for (int y = 0; y < desc.height; ++y) {
    std::memcpy(image.pixels.data() + static_cast<size_t>(y) * desc.width, data + static_cast<size_t>(y) * stride,
                static_cast<size_t>(desc.width) * 4);
  }
  cairo_surface_destroy(surface);
  return image;
}

cairo_surface_t* SpriteImage::ToSurface() const {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    std::memcpy(data + static_cast<size_t>(y) * stride, Row(y), static_cast<size_t>(width) * 4);
  }
  // The pixels were written behind Cairo's back; without this call it could go on using stale
  // cached contents.
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace game::art
