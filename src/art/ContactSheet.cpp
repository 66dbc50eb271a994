/*
 * Draws the baked sprites in captioned rows, grouped under set headings, and saves them as one
 * PNG. Write works in two passes: the first fixes every position and the total height, the second
 * creates the surface and draws. Cells only point at the caller's sprites.
 */
#include "art/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "art/DrawKit.h"

namespace game::art {

namespace {

constexpr double SHEET_WIDTH = 2400;
constexpr double MARGIN = 24;
constexpr double GAP = 18;
constexpr double MAX_CELL = 400;
constexpr double LABEL = 20;
constexpr double HEADING = 40;

// x and y are the top-left corner of the scaled picture; the caption goes beneath it.
struct Cell {
  const BakedSprite* sprite;
  double scale;
  double x;
  double y;
};

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  SavedState state(cr);
  // The clip trims the squares that run past the right and bottom edges.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.80, 0.80, 0.82);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.66, 0.66, 0.70);
  const double square = 12;
  for (double sy = 0; sy < h; sy += square) {
    // Odd rows start one square in: sy = 0 starts at 0, sy = 12 at 12, and sy = 24 at 0 again.
    for (double sx = std::fmod(sy / square, 2.0) * square; sx < w; sx += 2 * square) {
      cairo_rectangle(cr, x + sx, y + sy, square, square);
    }
  }
  cairo_fill(cr);
}

void Label(cairo_t* cr, const std::string& text, double x, double y, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, 0.95, 0.93, 0.88);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

void DrawCell(cairo_t* cr, const Cell& cell) {
  const SpriteDesc& desc = *cell.sprite->desc;
  const double w = desc.width * cell.scale;
  const double h = desc.height * cell.scale;
  Checkerboard(cr, cell.x, cell.y, w, h);
  {
    SavedState state(cr);
    cairo_translate(cr, cell.x, cell.y);
    cairo_scale(cr, cell.scale, cell.scale);
    cairo_surface_t* surface = cell.sprite->image.ToSurface();
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    // The context holds its own reference to the source, so this gives up only the one from
    // ToSurface.
    cairo_surface_destroy(surface);
  }
  const double pivotX = cell.x + desc.pivot[0] * w;
  // The pivot is measured from the bottom while y runs down the sheet, hence 1 - pivot. Outline
  // points are in units from the pivot with y up: x = 0.5 at 100 pixels per unit and scale 2 lands
  // 100 sheet pixels to its right.
  const double pivotY = cell.y + (1.0 - desc.pivot[1]) * h;
  const double unit = desc.pixelsPerUnit * cell.scale;
  cairo_set_line_width(cr, 1.5);
  cairo_new_path(cr);
  // After cairo_new_path there is no current point, so the first line_to acts as a move_to.
  for (const Point& p : cell.sprite->outline) {
    cairo_line_to(cr, pivotX + p.x * unit, pivotY - p.y * unit);
  }
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.1, 0.9, 1.0, 0.9);
  cairo_stroke(cr);
  if (desc.border != std::array<int, 4>{0, 0, 0, 0}) {
    const double dash = 4;
    cairo_set_dash(cr, &dash, 1, 0);
    cairo_set_source_rgba(cr, 1.0, 0.9, 0.1, 0.9);
    // The border order is left, bottom, right, top, so index 3 is measured down from the top and
    // index 1 up from the bottom.
    const double left = cell.x + desc.border[0] * cell.scale;
    const double right = cell.x + w - desc.border[2] * cell.scale;
    const double top = cell.y + desc.border[3] * cell.scale;
    const double bottom = cell.y + h - desc.border[1] * cell.scale;
    for (double gx : {left, right}) {
      cairo_move_to(cr, gx, cell.y);
      cairo_line_to(cr, gx, cell.y + h);
    }
    for (double gy : {top, bottom}) {
      cairo_move_to(cr, cell.x, gy);
      cairo_line_to(cr, cell.x + w, gy);
    }
    cairo_stroke(cr);
    // The dash pattern stays in the context, and without this reset the next cell's outline would
    // be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  CirclePath(cr, pivotX, pivotY, 3.5);
  cairo_set_source_rgb(cr, 1.0, 0.2, 0.8);
  cairo_fill(cr);
  const std::string caption = desc.name + "  " + std::to_string(desc.width) + "x" + std::to_string(desc.height);
  Label(cr, caption, cell.x, cell.y + h + 15, 13);
}

}  // namespace

void ContactSheet::Write(const std::string& path, const std::vector<BakedSprite>& sprites) {
  // The map yields sets in name order, while sprites inside a set keep the order they were given
  // in.
  std::map<std::string, std::vector<const BakedSprite*>> sets;
  for (const BakedSprite& sprite : sprites) {
    sets[sprite.desc->setName].push_back(&sprite);
  }
  // Lay out first so the sheet is exactly as tall as it needs to be.
  std::vector<Cell> cells;
  std::vector<std::pair<std::string, double>> headings;
  double y = MARGIN;
  for (const auto& [setName, members] : sets) {
    headings.emplace_back(setName, y + 28);
    y += HEADING;
    double x = MARGIN;
    double rowHeight = 0;
    for (const BakedSprite* sprite : members) {
      const SpriteDesc& desc = *sprite->desc;
      // The longer side sets the scale: 100 pixels are shown at 200, 300 stay at 300, and 800
      // shrink by 400 / 800 = 0.5.
      const double side = std::max(desc.width, desc.height);
      // Small sprites are shown doubled so their detail can be judged.
      const double scale = std::min(side <= 160 ? 2.0 : 1.0, MAX_CELL / side);
      // The minimum of 150 gives captions some room under narrow sprites. It widens the slot, not
      // the picture.
      const double w = std::max(desc.width * scale, 150.0);
      const double h = desc.height * scale + LABEL;
      // The second test stops a wrap before the row has a cell, which would only add an empty row.
      if (x + w > SHEET_WIDTH - MARGIN && x > MARGIN) {
        x = MARGIN;
        y += rowHeight + GAP;
        rowHeight = 0;
      }
      cells.push_back({sprite, scale, x, y});
      x += w + GAP;
      rowHeight = std::max(rowHeight, h);
    }
    y += rowHeight + GAP * 2;
  }

  const int width = static_cast<int>(SHEET_WIDTH);
  const int height = static_cast<int>(std::ceil(y + MARGIN));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.16, 0.14, 0.17);
  cairo_paint(cr);
  for (const auto& [setName, baseline] : headings) {
    Label(cr, setName, MARGIN, baseline, 24);
  }
  for (const Cell& cell : cells) {
    DrawCell(cr, cell);
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
  }
}

}  // namespace game::art
