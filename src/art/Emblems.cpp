/*
 * Draws the heart, coin, key, sword and bow in a centred frame of about 100 units, whatever size
 * is asked for. Each function opens a UnitFrame first, which moves, turns and scales the context
 * until the function returns. Parts are then painted from back to front, later ones hiding the
 * ends and seams of earlier ones. Line widths go through the frame's Line, because a bare number
 * would be scaled along with the shape.
 */
#include "art/Emblems.h"

#include <cmath>

#include "art/DrawKit.h"
#include "art/Palette.h"

namespace game::art {

namespace {

using namespace palette;

constexpr double PI = 3.14159265358979323846;

// Emblems are designed on a 100 px grid; this keeps outlines the house width at any size.
class UnitFrame {
 public:
  // The state member saves the context before this body changes it, and its destructor undoes the
  // change. The size must not be zero, as Line divides by the scale.
  UnitFrame(cairo_t* context, double cx, double cy, double size, double angle) : cr(context), state(context) {
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    scale = size / 100.0;
    cairo_scale(cr, scale, scale);
  }
  // At size 50 the scale is 0.5, so Line(4) returns 8 units, which come out 4 pixels wide.
  double Line(double pixels) const { return pixels / scale; }

 private:
  cairo_t* cr;
  SavedState state;
  double scale = 1.0;
};

// Runs from the bottom tip up the left lobe to the notch at (0, -28), then mirrors that on the
// right. HeartEmblem's gradient relies on its height of -44 to 38.
void HeartPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 38);
  cairo_curve_to(cr, -20, 22, -48, 6, -48, -16);
  cairo_curve_to(cr, -48, -34, -34, -44, -22, -44);
  cairo_curve_to(cr, -10, -44, -3, -37, 0, -28);
  cairo_curve_to(cr, 3, -37, 10, -44, 22, -44);
  cairo_curve_to(cr, 34, -44, 48, -34, 48, -16);
  cairo_curve_to(cr, 48, 6, 20, 22, 0, 38);
  cairo_close_path(cr);
}

}  // namespace

void HeartEmblem(cairo_t* cr, double cx, double cy, double size) {
  UnitFrame frame(cr, cx, cy, size, 0);
  HeartPath(cr);
  FillVertical(cr, -44, 38, RED_LIGHT, RED_DARK);
  {
    // The clip keeps the highlights inside the heart. It ends with this block, since it would cut
    // off the outer half of the outline.
    SavedState state(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    EllipsePath(cr, -22, -22, 14, 10);
    SetColour(cr, WHITE.WithAlpha(0.7));
    cairo_fill(cr);
    CirclePath(cr, -6, -32, 4);
    cairo_fill(cr);
    // The highlight fills used up the path, so the heart is added again for the outline.
    HeartPath(cr);
  }
  StrokeOutline(cr, frame.Line(OUTLINE_WIDTH + 0.5));
}

void CoinEmblem(cairo_t* cr, double cx, double cy, double size, double turn) {
  UnitFrame frame(cr, cx, cy, size, 0);
  // Never lets the face get thinner than 8% of its width, so an edge-on coin still shows and the
  // scale stays invertible.
  const double squash = std::fmax(0.08, std::fabs(turn));
  // The rim widens as the face narrows: a turn of 0.6 gives 9 * 0.8 = 7.2, and a full face gives
  // 0, which skips the rim.
  const double rim = 9 * std::sqrt(std::fmax(0.0, 1 - squash * squash));
  const double side = turn >= 0 ? 1 : -1;
  const double line = frame.Line(OUTLINE_WIDTH);
  // Paths are built squashed and stroked unsquashed so outlines keep their width.
  auto disc = [&](double shift, double radius) {
    SavedState state(cr);
    cairo_translate(cr, shift, 0);
    cairo_scale(cr, squash, 1);
    CirclePath(cr, 0, 0, radius);
  };
  // The coin's thickness shows beside the face as it turns.
  if (rim > 0.5) {
    disc(side * rim, 46);
    FillFlat(cr, GOLD_DEEP);
    StrokeOutline(cr, line);
    // Bridges the face and the disc behind it. Just the top and bottom edges are stroked
    // afterwards, as upright lines would cut across the rim.
    cairo_rectangle(cr, side > 0 ? 0 : -rim, -46, rim, 92);
    FillVertical(cr, -46, 46, GOLD_DARK, GOLD_DEEP);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -46);
    cairo_line_to(cr, side * rim, -46);
    cairo_move_to(cr, 0, 46);
    cairo_line_to(cr, side * rim, 46);
    StrokeOutline(cr, line);
  }
  disc(0, 46);
  FillVertical(cr, -46, 46, GOLD_LIGHT, GOLD_DARK);
  StrokeOutline(cr, line);
  disc(0, 33);
  FillVertical(cr, -33, 33, GOLD_DARK, GOLD);
  StrokeOutline(cr, frame.Line(2), GOLD_DEEP);
  if (turn >= 0) {
    // A star stamped in the middle of the face.
    SavedState state(cr);
    cairo_scale(cr, squash, 1);
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
      // Ten points 36 degrees apart alternate between the outer and inner radius, starting
      // straight up at (0, -22).
      const double r = i % 2 == 0 ? 22 : 9.5;
      const double a = -PI / 2 + i * PI / 5;
      cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
  } else {
    disc(0, 14);
  }
  // Paints whichever path the branch above left, now without the squash, so the stroke stays even.
  FillVertical(cr, -22, 22, GOLD_LIGHT, GOLD);
  StrokeOutline(cr, frame.Line(2), GOLD_DEEP);
  if (squash > 0.5) {
    Sparkle(cr, -22 * squash, -24, 11, WHITE.WithAlpha(0.85));
  }
}

void KeyEmblem(cairo_t* cr, double cx, double cy, double size, double angle) {
  UnitFrame frame(cr, cx, cy, size, angle);
  cairo_new_path(cr);
  // Bow (the ring), shaft and bit, as one silhouette.
  CirclePath(cr, -28, 0, 22);
  cairo_rectangle(cr, -10, -7, 58, 14);
  cairo_rectangle(cr, 28, 5, 8, 14);
  cairo_rectangle(cr, 40, 5, 8, 18);
  // Counts the overlaps of ring, shaft and bit as solid; even-odd would leave gaps there.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  {
    SavedState state(cr);
    // Stroked before the fill, which then hides the inner half and the lines where parts cross. An
    // outline width of 4 gives a stroke of 9, of which 4.5 shows outside the silhouette.
    cairo_set_line_width(cr, frame.Line(OUTLINE_WIDTH * 2 + 1));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, OUTLINE);
    cairo_stroke_preserve(cr);
    FillVertical(cr, -22, 23, GOLD_LIGHT, GOLD_DARK);
    cairo_new_path(cr);
  }
  CirclePath(cr, -28, 0, 9);
  FillFlat(cr, GOLD_DEEP);
  StrokeOutline(cr, frame.Line(OUTLINE_WIDTH));
  cairo_move_to(cr, -40, -10);
  cairo_curve_to(cr, -36, -16, -28, -17, -22, -14);
  cairo_move_to(cr, -4, -3);
  cairo_line_to(cr, 42, -3);
  SetColour(cr, WHITE.WithAlpha(0.6));
  cairo_set_line_width(cr, frame.Line(2.5));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void SwordEmblem(cairo_t* cr, double cx, double cy, double size, double angle) {
  UnitFrame frame(cr, cx, cy, size, angle);
  const double line = frame.Line(OUTLINE_WIDTH);
  // Blade pointing right.
  cairo_new_path(cr);
  cairo_move_to(cr, -16, -8);
  cairo_line_to(cr, 38, -8);
  cairo_line_to(cr, 50, 0);
  cairo_line_to(cr, 38, 8);
  cairo_line_to(cr, -16, 8);
  cairo_close_path(cr);
  FillVertical(cr, -8, 8, STEEL_LIGHT, STEEL_DARK);
  StrokeOutline(cr, line);
  cairo_move_to(cr, -12, 0);
  cairo_line_to(cr, 40, 0);
  StrokeOutline(cr, frame.Line(1.5), STEEL_DARK);
  // Guard, grip and pommel.
  RoundedRect(cr, -22, -20, 8, 40, 3);
  // The guard spans x from -22 to -14 and so covers the blade's square end at -16.
  FillVertical(cr, -20, 20, GOLD_LIGHT, GOLD_DARK);
  StrokeOutline(cr, line);
  RoundedRect(cr, -42, -5, 21, 10, 3);
  FillVertical(cr, -5, 5, WOOD, WOOD_DEEP);
  StrokeOutline(cr, line);
  CirclePath(cr, -46, 0, 7);
  FillVertical(cr, -7, 7, GOLD_LIGHT, GOLD_DARK);
  StrokeOutline(cr, line);
}

void BowEmblem(cairo_t* cr, double cx, double cy, double size, double angle) {
  UnitFrame frame(cr, cx, cy, size, angle);
  const double line = frame.Line(OUTLINE_WIDTH);
  // The string, tip to tip, under the limbs.
  cairo_move_to(cr, -14, -44);
  cairo_line_to(cr, -14, 44);
  SetColour(cr, OUTLINE);
  // A stroke of 5 under one of 2 leaves 1.5 pixels of dark on either side of the string.
  cairo_set_line_width(cr, frame.Line(5));
  cairo_stroke_preserve(cr);
  SetColour(cr, ICON);
  cairo_set_line_width(cr, frame.Line(2));
  cairo_stroke(cr);
  // Limbs: one curve, drawn as a dark band with the wood inside it.
  auto limb = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, -14, -44);
    cairo_curve_to(cr, 20, -40, 34, -18, 34, 0);
    cairo_curve_to(cr, 34, 18, 20, 40, -14, 44);
  };
  limb();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, frame.Line(14));
  SetColour(cr, OUTLINE);
  cairo_stroke(cr);
  // The stroke used up the curve, so it is built again. Width 8 over 14 leaves a 3-pixel border.
  limb();
  cairo_set_line_width(cr, frame.Line(8));
  SetColour(cr, WOOD);
  cairo_stroke(cr);
  {
    SavedState state(cr);
    // Shifts the thin highlight up and to the left, off the middle of the wood.
    cairo_translate(cr, -2, -2);
    limb();
    cairo_set_line_width(cr, frame.Line(2.5));
    SetColour(cr, WOOD_LIGHT);
    cairo_stroke(cr);
  }
  RoundedRect(cr, 27, -11, 14, 22, 4);
  FillVertical(cr, -11, 11, RED_LIGHT, RED_DARK);
  StrokeOutline(cr, line);
  // The knobs cover the joins of string and limbs.
  for (double tipY : {-44.0, 44.0}) {
    CirclePath(cr, -14, tipY, 5);
    FillFlat(cr, GOLD);
    StrokeOutline(cr, frame.Line(2.5));
  }
}

}  // namespace game::art
