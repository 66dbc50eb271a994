/*
 * Draws the icon with cairo in one fixed 256-unit square and writes it as a PNG or an SVG. Both
 * writers create a surface, let Draw scale and paint it, and hand it to Written, which frees it
 * and turns cairo's status into the result. The theme writer calls them for each size and stops at
 * the first failure.
 */
#include "art/AppIcon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <filesystem>

#include "art/DrawKit.h"
#include "art/Emblems.h"
#include "art/Palette.h"

namespace game::art {

namespace {

using namespace palette;

constexpr double PI = 3.14159265358979323846;

// Drawn on a 256-unit square, scaled to the size asked for.
void DrawIcon(cairo_t* cr) {
  RoundedRect(cr, 8, 8, 240, 240, 48);
  FillVerticalStops(cr, 8, 248, {SKY_TOP, SKY_TOP.Mix(SKY_HORIZON, 0.55)});
  StrokeOutline(cr, 6);
  {
    SavedState state(cr);
    // The hill below runs to the square's edges, past the tile's 8 to 248, so this clip cuts it to
    // the rounded corners.
    RoundedRect(cr, 8, 8, 240, 240, 48);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The hill, then the cave's mouth in it.
    cairo_move_to(cr, 0, 150);
    cairo_curve_to(cr, 60, 90, 196, 90, 256, 150);
    cairo_line_to(cr, 256, 256);
    cairo_line_to(cr, 0, 256);
    cairo_close_path(cr);
    PaintShape(cr, 100, 256, GRASS_LIGHT, GRASS_DARK, 5);
    cairo_move_to(cr, 70, 256);
    cairo_line_to(cr, 70, 185);
    // With y down, PI to 2 * PI passes over the top: from x = 128 - 58 = 70 to 128 + 58 = 186,
    // meeting both straight sides, with its peak at y = 127.
    cairo_arc(cr, 128, 185, 58, PI, 2 * PI);
    cairo_line_to(cr, 186, 256);
    cairo_close_path(cr);
    PaintShape(cr, 127, 256, CAVE_ROCK, CAVE_ROCK_DARK, 5);
  }
  KeyEmblem(cr, 128, 170, 150, -PI / 4);
  // Outlined again because the hill and cave have covered the inner half of the first stroke.
  RoundedRect(cr, 8, 8, 240, 240, 48);
  StrokeOutline(cr, 6);
}

// The icon at size × size pixels (or points, on a vector surface).
void Draw(cairo_surface_t* surface, int size) {
  cairo_t* cr = cairo_create(surface);
  // At size 64 the scale is 0.25, so the 240-unit tile comes out 60 pixels wide.
  cairo_scale(cr, size / 256.0, size / 256.0);
  DrawIcon(cr);
  cairo_destroy(cr);
}

// Releases the surface; false, with the reason, when its file did not get written.
bool Written(const std::string& path, cairo_status_t status, cairo_surface_t* surface, std::string* error) {
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_SUCCESS) return true;
  if (error) *error = "could not write " + path + ": " + cairo_status_to_string(status);
  return false;
}

}  // namespace

bool WriteAppIcon(const std::string& path, int size, std::string* error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  Draw(surface, size);
  return Written(path, cairo_surface_write_to_png(surface, path.c_str()), surface, error);
}

bool WriteAppIconSvg(const std::string& path, std::string* error) {
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), 256, 256);
  Draw(surface, 256);
  // Finishing completes the SVG output, so the status read next includes write errors.
  cairo_surface_finish(surface);
  return Written(path, cairo_surface_status(surface), surface, error);
}

bool WriteAppIconTheme(const std::string& folder, std::string* error) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(folder) / "hicolor";
  std::error_code ec;
  for (const int size : ICON_THEME_SIZES) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    // The error code is not read: a folder that can't be made shows up as a failed write below.
    fs::create_directories(root / name / "apps", ec);
    if (!WriteAppIcon((root / name / "apps" / "cavekey.png").string(), size, error)) return false;
  }
  fs::create_directories(root / "scalable" / "apps", ec);
  return WriteAppIconSvg((root / "scalable" / "apps" / "cavekey.svg").string(), error);
}

}  // namespace game::art
