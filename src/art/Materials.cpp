/*
 * Paints wood, stone and iron surfaces straight into the caller's Cairo context. A rounded shape
 * is laid down as the current path, filled from a light tone to a dark one, then given detail and
 * an outline. That path and the clip are state shared between steps, so the order of calls
 * matters: detail is clipped to the shape inside a SavedState, which lifts the clip again.
 * Randomness enters only through the plank's rng, while the other surfaces depend on their
 * arguments alone.
 */
#include "art/Materials.h"

#include <algorithm>
#include <cmath>

#include "art/DrawKit.h"

namespace game::art {

using namespace palette;

void WoodPlank(cairo_t* cr, double x, double y, double w, double h, Rng& rng, double outlineWidth) {
  // A square plank counts as horizontal.
  const bool vertical = h > w;
  const double radius = std::min(w, h) * 0.18;
  RoundedRect(cr, x, y, w, h, radius);
  if (vertical) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x, 0, x + w, 0);
    cairo_pattern_add_color_stop_rgb(pattern, 0, WOOD_LIGHT.r, WOOD_LIGHT.g, WOOD_LIGHT.b);
    cairo_pattern_add_color_stop_rgb(pattern, 0.5, WOOD.r, WOOD.g, WOOD.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, WOOD_DARK.r, WOOD_DARK.g, WOOD_DARK.b);
    cairo_set_source(cr, pattern);
    // The path is kept because the clip below is made from it.
    cairo_fill_preserve(cr);
    // Cairo's source holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(pattern);
  } else {
    FillVerticalStops(cr, y, y + h, {WOOD_LIGHT, WOOD, WOOD_DARK});
  }
  {
    SavedState state(cr);
    // Grain may start 10% before the plank and end 10% past it; the clip trims it to the rounded
    // shape.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Grain: long soft strokes along the plank.
    const double across = vertical ? w : h;
    const double along = vertical ? h : w;
    // A plank 32 px across gets 3 strokes; narrow ones still get 2.
    const int lines = std::max(2, static_cast<int>(across / 9));
    for (int i = 0; i < lines; ++i) {
      // Each stroke keeps to its own band, moved by at most a fifth of it. With 32 px and 3
      // strokes the first sits near 5.3 px, give or take 2.1. The order of these draws fixes the
      // look for a given seed.
      const double offset = across * (i + 0.5 + rng.Range(-0.2, 0.2)) / lines;
      const double start = rng.Range(-0.1, 0.3) * along;
      const double end = along * rng.Range(0.7, 1.1);
      const double wave = rng.Range(-2.0, 2.0);
      if (vertical) {
        cairo_move_to(cr, x + offset, y + start);
        cairo_curve_to(cr, x + offset + wave, y + start + (end - start) / 3, x + offset - wave,
                       y + start + 2 * (end - start) / 3, x + offset, y + end);
      } else {
        cairo_move_to(cr, x + start, y + offset);
        cairo_curve_to(cr, x + start + (end - start) / 3, y + offset + wave, x + start + 2 * (end - start) / 3,
                       y + offset - wave, x + end, y + offset);
      }
    }
    SetColour(cr, WOOD_DEEP.WithAlpha(0.35));
    cairo_set_line_width(cr, 1.6);
    // Stroking the grain as one path keeps the 0.35 alpha from building up where lines cross.
    cairo_stroke(cr);
    // Only long planks get a knot. It takes extra draws from rng, so a plank's proportions also
    // affect whatever is drawn next from the same rng.
    if (along > 3 * across) {
      const double at = rng.Range(0.25, 0.75) * along;
      const double mid = across * rng.Range(0.35, 0.65);
      const double kx = vertical ? x + mid : x + at;
      const double ky = vertical ? y + at : y + mid;
      // The longer axis follows the grain.
      EllipsePath(cr, kx, ky, vertical ? across * 0.12 : across * 0.2, vertical ? across * 0.2 : across * 0.12);
      FillFlat(cr, WOOD_DARK);
      StrokeOutline(cr, 1.5, WOOD_DEEP.WithAlpha(0.8));
    }
    // Light edge on top, shadow edge below.
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, WHITE.WithAlpha(0.28));
    if (vertical) {
      cairo_move_to(cr, x + 3, y + radius);
      cairo_line_to(cr, x + 3, y + h - radius);
    } else {
      cairo_move_to(cr, x + radius, y + 3);
      cairo_line_to(cr, x + w - radius, y + 3);
    }
    cairo_stroke(cr);
  }
  if (outlineWidth > 0) {
    StrokeOutline(cr, outlineWidth);
  } else {
    // Drops any path still current, so it can't join the caller's next shape.
    cairo_new_path(cr);
  }
}

void StoneBlock(cairo_t* cr, double x, double y, double w, double h, double radius, double shade) {
  // At shade 0 the three tones are the plain palette colours; at 1 the light one has moved 60%
  // towards STONE, its red going from 185 to 161.
  const Rgba light = STONE_LIGHT.Mix(STONE, shade * 0.6);
  const Rgba mid = STONE.Mix(STONE_DARK, shade * 0.5);
  const Rgba dark = STONE_DARK.Mix(STONE_DEEP, shade * 0.5);
  RoundedRect(cr, x, y, w, h, radius);
  FillVerticalStops(cr, y, y + h, {light, mid, dark});
  {
    SavedState state(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Bevel: bright top lip, dark bottom lip.
    RoundedRect(cr, x + 2, y + 2, w - 4, std::min(6.0, h * 0.2), radius * 0.6);
    SetColour(cr, WHITE.WithAlpha(0.22));
    cairo_fill(cr);
    // The strip is 6 px high whatever the block's height, and the clip cuts the excess. For h = 20
    // it starts 3.6 px above the bottom edge and 2.4 px are cut off.
    cairo_rectangle(cr, x, y + h - std::min(6.0, h * 0.18), w, 6);
    SetColour(cr, STONE_DEEP.WithAlpha(0.45));
    cairo_fill(cr);
  }
  StrokeOutline(cr, 2.5);
}

void Rivet(cairo_t* cr, double cx, double cy, double radius) {
  CirclePath(cr, cx, cy, radius);
  // Centring the gradient up and to the left puts the highlight there, as if lit from the top
  // left.
  FillRadial(cr, cx - radius * 0.35, cy - radius * 0.35, radius * 1.4, IRON_LIGHT, IRON_DARK);
  StrokeOutline(cr, 1.5);
}

void IronStrap(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRect(cr, x, y, w, h, std::min(w, h) * 0.25);
  FillVertical(cr, y, y + h, IRON_LIGHT, IRON_DARK);
  StrokeOutline(cr, 2.5);
  const double r = std::min(w, h) * 0.22;
  // Rivets sit half the short side in from each end: a 60 x 20 strap has them at 10 and 50. On a
  // square strap both land on the same spot.
  if (w >= h) {
    Rivet(cr, x + h * 0.5, y + h * 0.5, r);
    Rivet(cr, x + w - h * 0.5, y + h * 0.5, r);
  } else {
    Rivet(cr, x + w * 0.5, y + w * 0.5, r);
    Rivet(cr, x + w * 0.5, y + h - w * 0.5, r);
  }
}

}  // namespace game::art
