// Lever, gate, cave entrance and moving platform.
#include <cmath>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Materials.h"
#include "art/Palette.h"
#include "art/Rng.h"

namespace game::art {

namespace {

using namespace palette;

// Paints fixed level machinery: a lever at three tilts, a tall gate, a cave entrance with its door
// shut or open, and a platform. Each painter works from back to front, with later parts covering
// the raw ends of earlier ones. The two cave sprites share CaveArch and then add their own door
// over it, using OpeningPath for both the clip and the edge of the hole. RegisterMechanisms binds
// the painters to sprite names, canvas sizes and pivots.
constexpr double PI = 3.14159265358979323846;

void DrawLever(cairo_t* cr, double tilt) {
  const double pivotX = 64;
  const double pivotY = 104;
  {
    SavedState state(cr);
    // With the origin on the pivot, one turn carries the bar, the knob and the highlight together.
    // The block ends the rotation before the base is drawn, so the base stays level at every tilt.
    cairo_translate(cr, pivotX, pivotY);
    cairo_rotate(cr, tilt);
    RoundedRect(cr, -6, -84, 12, 86, 5);
    FillVertical(cr, -84, 0, IRON_LIGHT, IRON_DARK);
    StrokeOutline(cr, OUTLINE_WIDTH);
    CirclePath(cr, 0, -88, 14);
    FillRadial(cr, -4, -93, 18, RED_LIGHT, RED_DARK);
    StrokeOutline(cr, OUTLINE_WIDTH);
    Shine(cr, -4, -93, 6, 4, 0.8);
  }
  // Dome-shaped base on a wooden block.
  cairo_new_path(cr);
  // With y pointing down, the arc from PI to 2 * PI is the upper half of the circle. Closing the
  // path gives the flat underside, which the wooden block then overlaps by 2 px.
  cairo_arc(cr, pivotX, pivotY + 6, 26, PI, 2 * PI);
  cairo_close_path(cr);
  FillVertical(cr, pivotY - 20, pivotY + 6, IRON_LIGHT, IRON_DARK);
  StrokeOutline(cr, OUTLINE_WIDTH);
  Rivet(cr, pivotX, pivotY - 4, 5);
  Rng rng("lever");
  // The block ends at 104 + 4 + 20 = 128, exactly on the bottom of the canvas.
  WoodPlank(cr, 22, pivotY + 4, 84, 20, rng);
  Rivet(cr, 30, pivotY + 14, 3);
  Rivet(cr, 98, pivotY + 14, 3);
}

// Taller than the hero jumps, so a closed door can't be hopped over.
constexpr int GATE_H = 576;

void DrawGate(cairo_t* cr) {
  Rng rng("door");
  // Vertical boards between stone caps, held by iron straps.
  for (int i = 0; i < 3; ++i) {
    // The boards run from y 24 to 552, and the caps painted later reach 26 and 550, so each cap
    // hides 2 px of board ends.
    WoodPlank(cr, 12 + i * 35, 24, 35, GATE_H - 48, rng);
  }
  for (int strap = 0; strap < 4; ++strap) {
    // Four straps have three gaps, hence the division by 3.0. They start at 60, about 205, about
    // 351 and 496, which leaves 36 px of board beyond the outer straps at both ends.
    IronStrap(cr, 8, 60 + strap * (GATE_H - 140) / 3.0, 112, 20);
  }
  for (double cy : {2.0, GATE_H - 26.0}) {
    StoneBlock(cr, 3, cy, 122, 24, 8, 0.3);
  }
}

constexpr double CAVE_W = 320;
constexpr double CAVE_H = 384;
constexpr double OPEN_L = 82;
constexpr double OPEN_R = 238;
constexpr double OPEN_TOP = 110;
constexpr double OPEN_BOTTOM = 382;

// Leaves a closed path for the caller to fill, clip or stroke. The opening is 156 px wide, so the
// arch is a half circle of radius 78 whose centre is at y 188. Callers build it again after
// clipping because cairo_clip consumes it.
void OpeningPath(cairo_t* cr) {
  const double r = (OPEN_R - OPEN_L) / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, OPEN_L, OPEN_BOTTOM);
  cairo_line_to(cr, OPEN_L, OPEN_TOP + r);
  cairo_arc(cr, OPEN_L + r, OPEN_TOP + r, r, PI, 2 * PI);
  cairo_line_to(cr, OPEN_R, OPEN_BOTTOM);
  cairo_close_path(cr);
}

// Rough rock blocks ring the opening like a hand-built arch.
void CaveArch(cairo_t* cr) {
  Rng rng("cave_door");
  // The hill the cave is cut into.
  cairo_new_path(cr);
  cairo_move_to(cr, 4, CAVE_H - 2);
  cairo_curve_to(cr, 0, 160, 60, 40, 160, 30);
  cairo_curve_to(cr, 260, 40, 320, 160, 316, CAVE_H - 2);
  cairo_close_path(cr);
  FillVerticalStops(cr, 20, CAVE_H, {STONE, STONE_DARK, STONE_DEEP});
  StrokeOutline(cr, OUTLINE_WIDTH + 1);
  const double cx = 160;
  const double cy = OPEN_TOP + (OPEN_R - OPEN_L) / 2;
  const int stones = 9;
  for (int i = 0; i < stones; ++i) {
    // Each stone covers 20 degrees of the half circle. Trimming 0.02 radians from both ends leaves
    // a joint of about 3 px at the inner edge, widening outwards.
    const double a0 = PI + i * PI / stones;
    const double a1 = a0 + PI / stones;
    const double inner = 80;
    const double outer = 122 + rng.Range(-6, 8);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, outer, a0 + 0.02, a1 - 0.02);
    // The outer arc is followed by the inner one in the opposite direction, so the path closes as
    // a ring segment. The inner radius of 80 leaves 2 px to the opening's edge.
    cairo_arc_negative(cr, cx, cy, inner, a1 - 0.02, a0 + 0.02);
    cairo_close_path(cr);
    const double shade = rng.Range(0, 0.6);
    FillVertical(cr, cy - outer, cy, STONE_LIGHT.Mix(STONE, shade), STONE_DARK);
    StrokeOutline(cr, OUTLINE_WIDTH);
  }
  for (int side = 0; side < 2; ++side) {
    for (int row = 0; row < 4; ++row) {
      const double x = side == 0 ? OPEN_L - 42 : OPEN_R + 2;
      const double y = cy + 4 + row * 56;
      StoneBlock(cr, x + rng.Range(-3, 3), y, 40, 52, 8, rng.Range(0, 1));
    }
  }
  // Moss and grass over the top of the arch.
  std::vector<Disc> moss;
  for (double mx = 60; mx <= 260; mx += 22) {
    // The parameter t runs from -1 to about 1 across the arch, so the parabola puts the moss near
    // y 74 at the sides and 44 in the middle, following the hill's slope.
    const double t = (mx - 160) / 100;
    // Braced initialisers are evaluated left to right, so the height jitter is drawn before the
    // radius. Swapping them would change the moss.
    moss.push_back({mx, 44 + 30 * t * t + rng.Range(-3, 3), rng.Range(14, 20)});
  }
  PaintBlob(cr, moss, 20, 90, MOSS_LIGHT, MOSS_DARK, OUTLINE, OUTLINE_WIDTH);
}

void ClosedCaveDoor(cairo_t* cr) {
  Rng rng("cave_door_boards");
  OpeningPath(cr);
  {
    SavedState state(cr);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
      // Four boards of 39 px fill the 156 px opening exactly. They start above the arch and end
      // below its base, and the clip cuts them to shape.
      WoodPlank(cr, OPEN_L + i * 39, OPEN_TOP - 4, 39, OPEN_BOTTOM - OPEN_TOP + 8, rng);
    }
    for (double sy : {180.0, 300.0}) {
      // The straps run 4 px past both sides so that the clip ends them flush with the opening.
      IronStrap(cr, OPEN_L - 4, sy, OPEN_R - OPEN_L + 8, 20);
    }
  }
  OpeningPath(cr);
  StrokeOutline(cr, OUTLINE_WIDTH + 1);
  // Keyhole plate and ring handle.
  RoundedRect(cr, 178, 228, 30, 44, 8);
  FillVertical(cr, 228, 272, GOLD_LIGHT, GOLD_DARK);
  StrokeOutline(cr, OUTLINE_WIDTH);
  CirclePath(cr, 193, 244, 6);
  cairo_move_to(cr, 189, 246);
  cairo_line_to(cr, 197, 246);
  cairo_line_to(cr, 199, 262);
  cairo_line_to(cr, 187, 262);
  cairo_close_path(cr);
  FillFlat(cr, OUTLINE);
  cairo_new_path(cr);
  // The same circle is stroked 9 px wide in the outline colour and then 4 px in iron, which leaves
  // a dark border of 2.5 px on both sides of the ring.
  CirclePath(cr, 130, 250, 12);
  StrokeOutline(cr, 9);
  CirclePath(cr, 130, 250, 12);
  StrokeOutline(cr, 4, IRON_LIGHT);
}

void OpenCaveDoor(cairo_t* cr) {
  OpeningPath(cr);
  FillVertical(cr, OPEN_TOP, OPEN_BOTTOM, Hex(0x120b10), CAVE_ROCK_DARK);
  {
    SavedState state(cr);
    cairo_clip(cr);
    // Warm light far inside.
    Glow(cr, 160, OPEN_BOTTOM - 40, 110, GOLD.WithAlpha(0.35));
  }
  OpeningPath(cr);
  StrokeOutline(cr, OUTLINE_WIDTH + 1);
  // The door swung inwards: a narrow leaf against the left jamb.
  Rng rng("cave_door_leaf");
  cairo_new_path(cr);
  // The free edge is 16 px lower at the top and 14 px higher at the bottom than the hinged edge,
  // which gives the narrow leaf its perspective.
  cairo_move_to(cr, OPEN_L, OPEN_TOP + 70);
  cairo_line_to(cr, OPEN_L + 34, OPEN_TOP + 86);
  cairo_line_to(cr, OPEN_L + 34, OPEN_BOTTOM - 14);
  cairo_line_to(cr, OPEN_L, OPEN_BOTTOM);
  cairo_close_path(cr);
  FillVertical(cr, OPEN_TOP, OPEN_BOTTOM, WOOD, WOOD_DEEP);
  StrokeOutline(cr, OUTLINE_WIDTH);
  for (double sy : {190.0, 300.0}) {
    cairo_move_to(cr, OPEN_L + 2, sy);
    cairo_line_to(cr, OPEN_L + 32, sy + 6);
    StrokeOutline(cr, 9);
    cairo_move_to(cr, OPEN_L + 2, sy);
    cairo_line_to(cr, OPEN_L + 32, sy + 6);
    StrokeOutline(cr, 4, IRON);
  }
}

void DrawMovingPlatform(cairo_t* cr) {
  Rng rng("moving_platform");
  // Iron under-frame with bracing.
  RoundedRect(cr, 16, 34, 352, 22, 8);
  FillVertical(cr, 34, 56, IRON, IRON_DARK);
  StrokeOutline(cr, OUTLINE_WIDTH);
  // The zigzag is collected into one path and stroked after the loop. Its last leg ends at x 376,
  // beyond the frame's edge at 368, and the right end cap, spanning 352 to 380, covers it.
  for (double x = 40; x < 350; x += 48) {
    cairo_move_to(cr, x, 38);
    cairo_line_to(cr, x + 24, 52);
    cairo_line_to(cr, x + 48, 38);
  }
  StrokeOutline(cr, 3, IRON_DARK.Mix(OUTLINE, 0.5));
  for (int i = 0; i < 4; ++i) {
    WoodPlank(cr, 14 + i * 89, 6, 89, 32, rng);
  }
  // Iron end caps with gold bolts.
  for (double x : {4.0, 352.0}) {
    RoundedRect(cr, x, 2, 28, 58, 9);
    FillVertical(cr, 2, 60, IRON_LIGHT, IRON_DARK);
    StrokeOutline(cr, OUTLINE_WIDTH);
    for (double by : {16.0, 44.0}) {
      CirclePath(cr, x + 14, by, 5);
      FillRadial(cr, x + 12, by - 2, 7, GOLD_LIGHT, GOLD_DARK);
      StrokeOutline(cr, 2);
    }
  }
}

void RegisterMechanisms(ArtBook& book) {
  constexpr std::array<double, 2> BOTTOM{0.5, 0.0};
  constexpr std::array<double, 2> CENTRE{0.5, 0.5};
  book.Add(MakeSprite("lever_up", 128, 128, BOTTOM, [](cairo_t* cr) { DrawLever(cr, -0.7); }));
  book.Add(MakeSprite("lever_mid", 128, 128, BOTTOM, [](cairo_t* cr) { DrawLever(cr, 0.0); }));
  book.Add(MakeSprite("lever_down", 128, 128, BOTTOM, [](cairo_t* cr) { DrawLever(cr, 0.7); }));
  book.Add(MakeSprite("door", 128, GATE_H, CENTRE, DrawGate));
  // Both cave sprites repaint the arch from the same seed on the same canvas and pivot, so
  // switching between them changes the door and not the stones around it.
  book.Add(MakeSprite("cave_door", static_cast<int>(CAVE_W), static_cast<int>(CAVE_H), BOTTOM, [](cairo_t* cr) {
    CaveArch(cr);
    ClosedCaveDoor(cr);
  }));
  book.Add(MakeSprite("cave_door_open", static_cast<int>(CAVE_W), static_cast<int>(CAVE_H), BOTTOM, [](cairo_t* cr) {
    CaveArch(cr);
    OpenCaveDoor(cr);
  }));
  book.Add(MakeSprite("moving_platform", 384, 64, CENTRE, DrawMovingPlatform));
}

const ArtSet MECHANISMS("props_mechanisms", RegisterMechanisms);

}  // namespace

}  // namespace game::art
