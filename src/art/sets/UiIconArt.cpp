// Icons, 96 px at 100 px per unit. Symbols are cream with the dark outline and a soft drop
// shadow so they read on buttons and on the play field alike.
#include <cmath>
#include <functional>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Emblems.h"
#include "art/Palette.h"

namespace game::art {

namespace {

using namespace palette;

// Draws the interface icons as vector shapes on a square canvas and adds them to the book by name.
// Most icons supply only a path function; SymbolIcon wraps it so that PaintSymbol runs it twice,
// for the shadow and for the symbol, which gives them one common look. The lock and the emblems
// paint themselves and go straight through Icon. Path functions must only build a path and leave
// colour, line width and fill rule to PaintSymbol.
constexpr double PI = 3.14159265358979323846;
constexpr int ICON_SIZE = 96;

// Builds the symbol's path; called for the shadow and for the symbol itself.
using SymbolPath = std::function<void(cairo_t*)>;

// Needs an empty path on entry, because not every path function clears it first.
void PaintSymbol(cairo_t* cr, const SymbolPath& path) {
  {
    SavedState state(cr);
    cairo_translate(cr, 0, 4);
    path(cr);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, SHADOW);
    cairo_stroke_preserve(cr);
    // The fill also empties the path. Restoring the saved state would not do so, since cairo keeps
    // the path outside it, and the shifted shadow would then be part of the symbol.
    cairo_fill(cr);
  }
  path(cr);
  // Even-odd filling keeps the gear's hole open. It also means that areas where two parts of a
  // symbol overlap are left unfilled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_width(cr, 7);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, OUTLINE);
  // The 7 px line is centred on the path and the fill then covers its inner half, so 3.5 px of
  // outline remain outside the shape.
  cairo_stroke_preserve(cr);
  FillVertical(cr, 10, 86, palette::ICON, ICON_SHADE);
  cairo_new_path(cr);
}

void PausePath(cairo_t* cr) {
  RoundedRect(cr, 24, 18, 17, 58, 5);
  RoundedRect(cr, 55, 18, 17, 58, 5);
}

void PlayPath(cairo_t* cr) {
  cairo_new_path(cr);
  PolygonPath(cr, {{30, 18}, {76, 47}, {30, 76}});
}

void RestartPath(cairo_t* cr) {
  // A ring with a gap near the top; the arrow head on its end points clockwise.
  const double cx = 48;
  const double cy = 50;
  const double start = -PI * 0.38;
  const double end = PI * 1.28;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 31, start, end);
  // The inner edge must run backwards to close the band. A plain cairo_arc from end to start would
  // go on forwards through the gap.
  cairo_arc_negative(cr, cx, cy, 17, end, start);
  cairo_close_path(cr);
  const double ux = std::cos(end);
  const double uy = std::sin(end);
  // The outward direction turned by a quarter, which points clockwise along the ring because y
  // grows downwards.
  const double tx = -uy;
  const double ty = ux;
  const double mid = 24;
  // The head's base lies across the ring's end, 17 px each way from the middle radius of 24, so it
  // overhangs the 14 px band by 10 px on both sides. Its tip comes out near (48, 19), almost
  // straight above the centre and short of the ring's start.
  PolygonPath(cr, {{cx + ux * (mid - 17), cy + uy * (mid - 17)},
                   {cx + ux * (mid + 17), cy + uy * (mid + 17)},
                   {cx + ux * mid + tx * 20, cy + uy * mid + ty * 20}});
}

void HomePath(cairo_t* cr) {
  cairo_new_path(cr);
  PolygonPath(
      cr,
      {{48, 14}, {84, 46}, {74, 46}, {74, 80}, {56, 80}, {56, 60}, {40, 60}, {40, 80}, {22, 80}, {22, 46}, {12, 46}});
}

void NextPath(cairo_t* cr) {
  cairo_new_path(cr);
  PolygonPath(cr, {{16, 20}, {48, 47}, {16, 74}});
  // The first triangle's tip at x = 48 passes the second's edge at 44. Even-odd filling leaves
  // that overlap in the outline colour, which keeps the two arrows apart.
  PolygonPath(cr, {{44, 20}, {76, 47}, {44, 74}});
  RoundedRect(cr, 74, 20, 9, 54, 3);
}

// The level map's button: a pennant on its pole, planted in its foot.
void PennantPath(cairo_t* cr) {
  cairo_new_path(cr);
  RoundedRect(cr, 24, 12, 9, 64, 3);
  // Shaft, pennant and foot share edges at x = 33 and y = 76 without overlapping, so even-odd
  // filling cuts no holes.
  PolygonPath(cr, {{33, 16}, {82, 31}, {33, 46}});
  RoundedRect(cr, 14, 76, 30, 9, 3);
}

void JumpPath(cairo_t* cr) {
  cairo_new_path(cr);
  PolygonPath(cr, {{48, 10}, {82, 46}, {60, 46}, {60, 82}, {36, 82}, {36, 46}, {14, 46}});
}

void CheckPath(cairo_t* cr) {
  cairo_new_path(cr);
  PolygonPath(cr, {{12, 50}, {25, 37}, {40, 52}, {72, 18}, {85, 31}, {40, 78}});
}

void GearPath(cairo_t* cr) {
  // Eight square-ish teeth round a wheel, with a hole through the middle.
  constexpr int TEETH = 8;
  std::vector<Point> rim;
  for (int i = 0; i < TEETH * 4; ++i) {
    // Each tooth takes four points 11.25 degrees apart: two at radius 40 for its top, two at 29
    // for the gap. Points 0 and 1 lie at about -17 and -6 degrees, points 2 and 3 at 6 and 17.
    const double angle = (i - 1.5) * PI / (TEETH * 2);
    const double radius = (i % 4 == 0 || i % 4 == 1) ? 40 : 29;
    rim.push_back({48 + radius * std::cos(angle), 48 + radius * std::sin(angle)});
  }
  cairo_new_path(cr);
  PolygonPath(cr, rim);
  CirclePath(cr, 48, 48, 12);
}

void DrawLock(cairo_t* cr) {
  // Shackle, then the body over its feet.
  cairo_new_path(cr);
  // cairo_arc raises an end angle below the start by a full turn, so this goes from the left over
  // the top to the right.
  cairo_arc(cr, 48, 38, 20, PI, 0);
  cairo_line_to(cr, 68, 50);
  cairo_set_line_width(cr, 16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  SetColour(cr, OUTLINE);
  // The left leg is a separate piece that ends exactly where the arc began; butt caps let them
  // meet without a bulge.
  cairo_move_to(cr, 28, 50);
  cairo_line_to(cr, 28, 38);
  cairo_stroke_preserve(cr);
  // The same path is stroked again, narrower, leaving 3.5 px of outline on each side of the steel.
  cairo_set_line_width(cr, 9);
  SetColour(cr, STEEL);
  cairo_stroke(cr);
  // Starts at y = 44 and so hides the open ends of the shackle, which reach down to 50.
  RoundedRect(cr, 18, 44, 60, 42, 9);
  FillVertical(cr, 44, 86, GOLD_LIGHT, GOLD_DARK);
  StrokeOutline(cr, OUTLINE_WIDTH + 0.5);
  RoundedRect(cr, 22, 48, 52, 8, 4);
  SetColour(cr, WHITE.WithAlpha(0.35));
  cairo_fill(cr);
  CirclePath(cr, 48, 61, 6);
  cairo_move_to(cr, 45, 63);
  cairo_line_to(cr, 51, 63);
  cairo_line_to(cr, 53, 76);
  cairo_line_to(cr, 43, 76);
  cairo_close_path(cr);
  // The keyhole's circle and wedge overlap. The winding rule fills them as one shape, where
  // even-odd would leave the overlap open.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillFlat(cr, OUTLINE);
  cairo_new_path(cr);
}

SpriteDesc Icon(const char* name, DrawFn draw) {
  SpriteDesc desc;
  desc.name = name;
  desc.width = ICON_SIZE;
  desc.height = ICON_SIZE;
  desc.pixelsPerUnit = 100;
  desc.draw = std::move(draw);
  return desc;
}

void FlagPath(cairo_t* cr) {
  // A pole with a pennant flying from its top: Continue from the checkpoint.
  cairo_new_path(cr);
  cairo_rectangle(cr, 24, 12, 9, 74);
  cairo_move_to(cr, 33, 14);
  cairo_curve_to(cr, 50, 8, 60, 24, 78, 18);
  cairo_line_to(cr, 66, 34);
  cairo_line_to(cr, 78, 50);
  // The lower edge is the upper one moved down 32 px and drawn backwards, so the cloth keeps its
  // width as it waves.
  cairo_curve_to(cr, 60, 56, 50, 40, 33, 46);
  cairo_close_path(cr);
}

// Takes a plain function pointer, which the stored lambda can copy and use long after
// registration.
SpriteDesc SymbolIcon(const char* name, void (*path)(cairo_t*)) {
  return Icon(name, [path](cairo_t* cr) { PaintSymbol(cr, path); });
}

void RegisterIcons(ArtBook& book) {
  book.Add(Icon("icon_coin", [](cairo_t* cr) { CoinEmblem(cr, 48, 47, 80); }));
  book.Add(Icon("icon_heart", [](cairo_t* cr) { HeartEmblem(cr, 48, 50, 82); }));
  book.Add(SymbolIcon("icon_pause", PausePath));
  book.Add(SymbolIcon("icon_play", PlayPath));
  book.Add(SymbolIcon("icon_restart", RestartPath));
  book.Add(SymbolIcon("icon_home", HomePath));
  book.Add(SymbolIcon("icon_next", NextPath));
  book.Add(SymbolIcon("icon_levels", PennantPath));
  book.Add(Icon("icon_lock", DrawLock));
  book.Add(SymbolIcon("icon_jump", JumpPath));
  book.Add(Icon("icon_attack", [](cairo_t* cr) { SwordEmblem(cr, 48, 48, 88, -PI / 4); }));
  book.Add(Icon("icon_bow", [](cairo_t* cr) { BowEmblem(cr, 44, 48, 86, -PI / 4); }));
  book.Add(Icon("icon_key", [](cairo_t* cr) { KeyEmblem(cr, 48, 48, 88, -PI / 4); }));
  book.Add(SymbolIcon("icon_check", CheckPath));
  book.Add(SymbolIcon("icon_flag", FlagPath));
  book.Add(SymbolIcon("icon_settings", GearPath));
}

// Constructed at namespace scope, so RegisterIcons is handed over during static initialisation;
// nothing in this namespace calls it directly.
const ArtSet ICONS("ui_icons", RegisterIcons);

}  // namespace

}  // namespace game::art
