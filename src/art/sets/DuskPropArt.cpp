// Dusk-road scenery: lantern posts (their light is the cave torches' glow, tinted warm),
// a signpost at the roadside and a bare tree lit on one side by the low sun. Darker and
// warmer than the hills' props, so an evening screen never reads as the day.
#include <cmath>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Palette.h"
#include "art/PropFoot.h"

namespace game::art {

namespace {

using namespace palette;

// Evening wood and the sun's rim on it.
constexpr Rgba DUSK_WOOD = Hex(0x7a5646);
constexpr Rgba DUSK_WOOD_DARK = Hex(0x553a2f);
constexpr Rgba DUSK_WOOD_DEEP = Hex(0x3a2622);
constexpr Rgba DUSK_RIM = Hex(0xf0a86a);
constexpr Rgba DUSK_IRON = Hex(0x4a4458);
constexpr Rgba DUSK_IRON_DARK = Hex(0x2e2a3a);

// Lantern post: 96 x 288 px. A post with an arm, the lantern hanging from it with its
// glass lit; the lantern's middle is 52 px under the top, where the prefab hangs its light.
void DrawLanternPost(cairo_t* cr) {
  // The post, then the arm that holds the lantern.
  PolygonPath(cr, {{40, 288}, {42, 20}, {54, 20}, {56, 288}});
  FillHorizontalStops(cr, 40, 56, {DUSK_WOOD, DUSK_WOOD_DARK, DUSK_WOOD_DEEP});
  StrokeOutline(cr);
  RoundedRect(cr, 30, 12, 52, 12, 4);
  FillVertical(cr, 12, 24, DUSK_WOOD, DUSK_WOOD_DEEP);
  StrokeOutline(cr, 2.5);
  // A rim of sunset down the post's lit side.
  cairo_move_to(cr, 44, 30);
  cairo_line_to(cr, 42.5, 280);
  StrokeOutline(cr, 2, DUSK_RIM.WithAlpha(0.6));
  // The lantern: roof, glass, base.
  cairo_move_to(cr, 74, 24);
  cairo_line_to(cr, 74, 32);
  StrokeOutline(cr, 3, DUSK_IRON_DARK);
  PolygonPath(cr, {{58, 44}, {74, 30}, {90, 44}});
  FillVertical(cr, 30, 44, DUSK_IRON, DUSK_IRON_DARK);
  StrokeOutline(cr, 2.5);
  RoundedRect(cr, 62, 44, 24, 30, 3);
  FillVerticalStops(cr, 44, 74, {FLAME_CORE, FLAME, FLAME_OUTER});
  StrokeOutline(cr, 2.5);
  cairo_move_to(cr, 74, 44);
  cairo_line_to(cr, 74, 74);
  StrokeOutline(cr, 2, DUSK_IRON_DARK);
  RoundedRect(cr, 59, 74, 30, 7, 2);
  FillFlat(cr, DUSK_IRON);
  StrokeOutline(cr, 2.5);
  // A stone at the foot.
  EllipsePath(cr, 48, 268, 22, 10);
  FillVertical(cr, 258, 278, STONE, STONE_DEEP);
  StrokeOutline(cr, 2.5);
}

// One arrow board of the signpost, pointing right when dir is 1, left when -1.
void SignBoard(cairo_t* cr, double cx, double y, double dir) {
  const double back = cx - dir * 52;
  const double tip = cx + dir * 60;
  const double point = cx + dir * 44;
  PolygonPath(cr, {{back, y}, {point, y}, {tip, y + 15}, {point, y + 30}, {back, y + 30}});
  FillVertical(cr, y, y + 30, WOOD, DUSK_WOOD);
  StrokeOutline(cr, 2.5);
  // Carved marks stand in for writing.
  for (double x = 0; x < 3; ++x) {
    const double from = cx - dir * (36 - x * 24);
    cairo_move_to(cr, from, y + 15);
    cairo_line_to(cr, from + dir * 14, y + 15);
  }
  StrokeOutline(cr, 3, DUSK_WOOD_DEEP.WithAlpha(0.8));
}

// Signpost: 160 x 208 px, two boards on one post.
void DrawSignpost(cairo_t* cr) {
  PolygonPath(cr, {{72, 208}, {73, 14}, {87, 14}, {88, 208}});
  FillHorizontalStops(cr, 72, 88, {DUSK_WOOD, DUSK_WOOD_DARK, DUSK_WOOD_DEEP});
  StrokeOutline(cr);
  PolygonPath(cr, {{70, 16}, {80, 6}, {90, 16}});
  FillFlat(cr, DUSK_WOOD_DARK);
  StrokeOutline(cr, 2.5);
  SignBoard(cr, 86, 30, 1);
  SignBoard(cr, 74, 74, -1);
}

// A limb and its twigs, recursing: each fork a little thinner, leaning out. `extra`
// widens every stroke, for the outline drawn under the wood.
void Branch(cairo_t* cr, Point from, double angle, double length, double width, int depth, double extra) {
  const Point to{from.x + std::sin(angle) * length, from.y - std::cos(angle) * length};
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  cairo_set_line_width(cr, width + extra);
  cairo_stroke(cr);
  if (depth == 0) return;
  Branch(cr, to, angle - 0.42 - depth * 0.04, length * 0.7, width * 0.62, depth - 1, extra);
  Branch(cr, to, angle + 0.36 + depth * 0.03, length * 0.65, width * 0.6, depth - 1, extra);
}

// Bare tree: 256 x 320 px, a leaning trunk forking into twigs; no leaves this late in
// the year. Drawn dark, with a thin rim of the low sun down the right of the trunk.
void DrawBareTree(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const double extra : {2 * OUTLINE_WIDTH, 0.0}) {
    SetColour(cr, extra > 0 ? OUTLINE : DUSK_WOOD_DEEP);
    Branch(cr, {128, 300}, 0.06, 96, 28, 4, extra);
    Branch(cr, {124, 236}, -0.62, 48, 12, 3, extra);
    // Roots spreading into the ground.
    for (const double dir : {-1.0, 1.0}) {
      cairo_move_to(cr, 127 + dir * 12, 296);
      cairo_curve_to(cr, 127 + dir * 22, 306, 127 + dir * 30, 310, 127 + dir * 42, 318);
      cairo_set_line_width(cr, 8 + extra);
      cairo_stroke(cr);
    }
  }
  PolygonPath(cr, {{110, 318}, {116, 200}, {132, 200}, {144, 318}});
  FillHorizontalStops(cr, 110, 144, {DUSK_WOOD, DUSK_WOOD_DARK, DUSK_WOOD_DEEP});
  StrokeOutline(cr);
  cairo_move_to(cr, 138, 312);
  cairo_curve_to(cr, 135, 270, 133, 236, 131, 206);
  StrokeOutline(cr, 3, DUSK_RIM.WithAlpha(0.7));
}

void RegisterDuskProps(ArtBook& book) {
  book.Add(MakeSprite("lantern_post", 96, 288, PropFoot(288), DrawLanternPost));
  book.Add(MakeSprite("signpost", 160, 208, PropFoot(208), DrawSignpost));
  book.Add(MakeSprite("tree_bare", 256, 320, PropFoot(320), DrawBareTree));
}

const ArtSet DUSK_PROPS("dusk_props", RegisterDuskProps);

}  // namespace

}  // namespace game::art
