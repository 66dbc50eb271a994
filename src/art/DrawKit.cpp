/*
 * Collects shapes on a cairo context's current path, then paints them with gradients, outlines,
 * highlights and colour changes over whole groups. The path helpers append without clearing, so
 * several shapes can share one fill. The fills keep the path, and it lasts until a stroke, a clip
 * or cairo_new_path ends it; a caller that stops after a fill carries the old shape into the next
 * one. Source colour, line style and fill rule also stay set on the context unless a SavedState or
 * a group restores them.
 */
#include "art/DrawKit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace game::art {

namespace {

constexpr double PI = 3.14159265358979323846;

void AddStop(cairo_pattern_t* pattern, double offset, Rgba c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

// Takes over the caller's reference to the pattern. The context holds its own reference while the
// pattern is its source, so the destroy doesn't end it early.
void FillWith(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
}

}  // namespace

void SetColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Caps the radius at half the shorter side so corners can't overlap: a 10 by 40 box asked for
  // radius 8 gets 5. cairo_arc joins each arc to the last, which draws the straight sides.
  double r = std::fmin(radius, std::fmin(w, h) / 2.0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
  cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
  cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The path is not part of cairo's saved state, so the ellipse survives the restore while the
  // scaling does not, and a later stroke keeps an even width. Neither radius may be zero, since
  // that scale can't be inverted.
  SavedState state(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  CirclePath(cr, 0, 0, 1);
}

void PolygonPath(cairo_t* cr, const std::vector<Point>& points) {
  if (points.empty()) {
    return;
  }
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) {
    cairo_line_to(cr, points[i].x, points[i].y);
  }
  cairo_close_path(cr);
}

void SmoothClosedPath(cairo_t* cr, const std::vector<Point>& p) {
  const size_t n = p.size();
  if (n < 3) {
    PolygonPath(cr, p);
    return;
  }
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from dropping below zero at i = 0.
    const Point& p0 = p[(i + n - 1) % n];
    const Point& p1 = p[i];
    const Point& p2 = p[(i + 1) % n];
    const Point& p3 = p[(i + 2) % n];
    // Each control point is offset by a sixth of the span between the neighbouring points. For
    // corners (0,0), (6,0), (6,6), (0,6) the side from (6,0) to (6,6) gets controls (7,1) and
    // (7,5), so it bulges outwards and meets the next side without a kink.
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6.0, p1.y + (p2.y - p0.y) / 6.0, p2.x - (p3.x - p1.x) / 6.0,
                   p2.y - (p3.y - p1.y) / 6.0, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void FillFlat(cairo_t* cr, Rgba colour) {
  SetColour(cr, colour);
  cairo_fill_preserve(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
  FillVerticalStops(cr, y0, y1, {top, bottom});
}

namespace {

void FillLinearStops(cairo_t* cr, cairo_pattern_t* pattern, std::initializer_list<Rgba> stops) {
  const double count = static_cast<double>(stops.size());
  double index = 0;
  for (Rgba stop : stops) {
    // Three stops land at 0, 0.5 and 1. A lone stop goes to 0, which avoids dividing zero by zero.
    AddStop(pattern, count > 1 ? index / (count - 1) : 0.0, stop);
    index += 1;
  }
  FillWith(cr, pattern);
}

}  // namespace

void FillVerticalStops(cairo_t* cr, double y0, double y1, std::initializer_list<Rgba> stops) {
  FillLinearStops(cr, cairo_pattern_create_linear(0, y0, 0, y1), stops);
}

void FillHorizontalStops(cairo_t* cr, double x0, double x1, std::initializer_list<Rgba> stops) {
  FillLinearStops(cr, cairo_pattern_create_linear(x0, 0, x1, 0), stops);
}

void FillRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  AddStop(pattern, 0, inner);
  AddStop(pattern, 1, outer);
  FillWith(cr, pattern);
}

void StrokeOutline(cairo_t* cr, double width, Rgba colour) {
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void PaintShape(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, double outlineWidth) {
  FillVertical(cr, y0, y1, top, bottom);
  if (outlineWidth > 0) {
    StrokeOutline(cr, outlineWidth);
  } else {
    // The stroke would have used up the path; without one it is dropped here, so both branches end
    // with an empty path.
    cairo_new_path(cr);
  }
}

void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
  SavedState state(cr);
  // The waiting path is used up as the clip, which SavedState lifts again on return.
  if (cairo_has_current_point(cr)) {
    cairo_clip(cr);
  }
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  AddStop(pattern, 0, palette::WHITE.WithAlpha(strength));
  AddStop(pattern, 1, palette::WHITE.WithAlpha(0));
  CirclePath(cr, 0, 0, 1);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Rgba colour) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  AddStop(pattern, 0, colour);
  // Fades faster near the centre than two stops would: alpha 0.8 falls to 0.36 at 45% of the
  // radius instead of 0.44.
  AddStop(pattern, 0.45, colour.WithAlpha(colour.a * 0.45));
  AddStop(pattern, 1, colour.WithAlpha(0));
  cairo_new_path(cr);
  CirclePath(cr, cx, cy, radius);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void Sparkle(cairo_t* cr, double cx, double cy, double radius, Rgba colour) {
  const double waist = radius * 0.22;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - radius);
  cairo_curve_to(cr, cx + waist * 0.3, cy - waist, cx + waist, cy - waist * 0.3, cx + radius, cy);
  cairo_curve_to(cr, cx + waist, cy + waist * 0.3, cx + waist * 0.3, cy + waist, cx, cy + radius);
  cairo_curve_to(cr, cx - waist * 0.3, cy + waist, cx - waist, cy + waist * 0.3, cx - radius, cy);
  cairo_curve_to(cr, cx - waist, cy - waist * 0.3, cx - waist * 0.3, cy - waist, cx, cy - radius);
  cairo_close_path(cr);
  SetColour(cr, colour);
  cairo_fill(cr);
}

// Paints the union twice, first grown and then shrunk by half the outline width. With r = 20 and a
// width of 4 the discs are 22 and 18, leaving a band of 4 around the blob; the second pass covers
// the outline wherever discs overlap.
void PaintBlob(cairo_t* cr, const std::vector<Disc>& discs, double y0, double y1, Rgba top, Rgba bottom, Rgba outline,
               double outlineWidth) {
  cairo_new_path(cr);
  for (const Disc& d : discs) {
    CirclePath(cr, d.x, d.y, d.r + outlineWidth / 2);
  }
  SetColour(cr, outline);
  // Even-odd filling would leave holes where two discs overlap.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  for (const Disc& d : discs) {
    CirclePath(cr, d.x, d.y, d.r - outlineWidth / 2);
  }
  FillVertical(cr, y0, y1, top, bottom);
  cairo_new_path(cr);
}

void PaintGraded(cairo_t* cr, const std::function<void(cairo_t*)>& draw, Rgba tone) {
  // The group keeps the tone off whatever is already on the canvas. Popping it also restores the
  // operator and colour set below, so draw must balance its own saves and restores.
  cairo_push_group(cr);
  draw(cr);
  // ATOP mixes by tone.a but keeps the alpha underneath: with tone.a 0.25, a channel of 0.8 and a
  // tone of 0.4 give 0.7.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  SetColour(cr, tone);
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void PaintRemapped(cairo_t* cr, const std::function<void(cairo_t*)>& draw, const std::function<Rgba(Rgba)>& remap) {
  cairo_push_group_with_content(cr, CAIRO_CONTENT_COLOR_ALPHA);
  draw(cr);
  cairo_surface_t* group = cairo_get_group_target(cr);
  cairo_surface_flush(group);
  // Pixels can be edited only in this layout; on any other surface the group is painted without
  // the remap.
  if (cairo_surface_get_type(group) == CAIRO_SURFACE_TYPE_IMAGE &&
      cairo_image_surface_get_format(group) == CAIRO_FORMAT_ARGB32) {
    unsigned char* data = cairo_image_surface_get_data(group);
    const int width = cairo_image_surface_get_width(group);
    const int height = cairo_image_surface_get_height(group);
    const int stride = cairo_image_surface_get_stride(group);
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      for (int x = 0; x < width; ++x) {
        const std::uint32_t pixel = row[x];
        const std::uint32_t alpha = pixel >> 24;
        // Skips empty pixels, which would otherwise divide by zero below.
        if (alpha == 0) continue;
        // Premultiplied: straighten, remap, multiply again.
        const double a = alpha / 255.0;
        const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) / 255.0 / a; };
        // Alpha 128 with a stored red of 64 reaches remap as 0.5; an answer of 0.25 is stored as
        // 32. The alpha that remap returns is ignored.
        const Rgba out = remap({channel(16), channel(8), channel(0), 1.0});
        const auto store = [&](double v) {
          return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255.0));
        };
        row[x] = (alpha << 24) | (store(out.r) << 16) | (store(out.g) << 8) | store(out.b);
      }
    }
    cairo_surface_mark_dirty(group);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Runs draw nine times with both periods set, three times with one and once with none. The state
// is restored after each copy but the path is not, so a draw that only adds sub-paths collects
// them all.
void Wrapped(cairo_t* cr, double periodX, double periodY, const std::function<void()>& draw) {
  const int spanX = periodX > 0 ? 1 : 0;
  const int spanY = periodY > 0 ? 1 : 0;
  for (int iy = -spanY; iy <= spanY; ++iy) {
    for (int ix = -spanX; ix <= spanX; ++ix) {
      SavedState state(cr);
      cairo_translate(cr, ix * periodX, iy * periodY);
      draw();
    }
  }
}

void BoldTextPath(cairo_t* cr, const char* text, double size, double cx, double baseline) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  // Centres by the advance width, not by the inked shape.
  cairo_move_to(cr, cx - extents.x_advance / 2.0, baseline);
  cairo_text_path(cr, text);
}

}  // namespace game::art
