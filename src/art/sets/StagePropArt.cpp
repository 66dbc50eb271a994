// What longer levels place and what holds the props up: the checkpoint's pole and its
// flag (furled and dull at the pole's foot until raised, then bright at the top), the
// crack that hints at a secret, the dark of a deadly pit, a saw's post and a lift door's
// cables with the plates they end in.
#include <array>
#include <cmath>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Materials.h"
#include "art/Palette.h"

namespace game::art {

namespace {

using namespace palette;

constexpr std::array<double, 2> BOTTOM{0.5, 0.0};
constexpr std::array<double, 2> LEFT_MIDDLE{0.0, 0.5};

// The pole: 40 x 320 px (2.5 units), a stone foot, a wooden shaft, a gold knob on top.
void DrawPole(cairo_t* cr) {
  RoundedRect(cr, 16, 18, 8, 284, 3);
  FillHorizontalStops(cr, 16, 24, {WOOD_LIGHT, WOOD, WOOD_DEEP});
  StrokeOutline(cr, 2.5);
  // Rope along the shaft.
  cairo_move_to(cr, 26, 26);
  cairo_line_to(cr, 26, 290);
  SetColour(cr, PARCHMENT_DARK);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  CirclePath(cr, 20, 14, 10);
  FillRadial(cr, 17, 11, 10, GOLD_LIGHT, GOLD_DARK);
  StrokeOutline(cr, 2.5);
  PolygonPath(cr, {{4, 318}, {36, 318}, {31, 294}, {9, 294}});
  FillVertical(cr, 294, 318, STONE_LIGHT, STONE_DARK);
  StrokeOutline(cr, 2.5);
}

// The cloth, hung from its left edge at the rope: a swallow-tailed banner with an
// emblem. Furled, it is a grey roll; raised, red and gold.
void DrawBanner(cairo_t* cr, bool raised) {
  if (!raised) {
    // A furled roll tied to the pole, 40 x 64 px.
    RoundedRect(cr, 4, 6, 18, 52, 8);
    FillHorizontalStops(cr, 4, 22, {STONE_LIGHT, STONE, STONE_DARK});
    StrokeOutline(cr, 2.5);
    for (const double y : {18.0, 42.0}) {
      RoundedRect(cr, 2, y, 22, 5, 2);
      FillFlat(cr, PARCHMENT_DARK);
      StrokeOutline(cr, 1.5);
    }
    return;
  }
  // 120 x 80 px, waving a little.
  cairo_new_path(cr);
  cairo_move_to(cr, 4, 6);
  cairo_curve_to(cr, 40, -2, 80, 14, 116, 6);
  cairo_line_to(cr, 96, 40);
  cairo_line_to(cr, 116, 74);
  cairo_curve_to(cr, 80, 82, 40, 66, 4, 74);
  cairo_close_path(cr);
  FillVerticalStops(cr, 0, 80, {RED_LIGHT, RED, RED_DARK});
  StrokeOutline(cr, 3);
  // A gold band at the rope and a star.
  RoundedRect(cr, 2, 4, 10, 72, 3);
  FillHorizontalStops(cr, 2, 12, {GOLD_LIGHT, GOLD, GOLD_DARK});
  StrokeOutline(cr, 2);
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double radius = i % 2 == 0 ? 18 : 8;
    star.push_back({50 + radius * std::cos(angle), 40 + radius * std::sin(angle)});
  }
  PolygonPath(cr, star);
  FillVertical(cr, 22, 58, GOLD_LIGHT, GOLD_DARK);
  StrokeOutline(cr, 2);
  Shine(cr, 40, 22, 22, 6, 0.35);
}

// A crack across a block, 128 x 128 px, drawn over a hiding wall's tiles: dark clefts
// with pale broken edges, and a few chips fallen out.
void DrawCrack(cairo_t* cr) {
  const std::vector<std::vector<Point>> clefts = {
      {{20, 18}, {44, 40}, {40, 58}, {62, 70}, {70, 96}, {96, 112}},
      {{62, 70}, {88, 60}, {110, 66}},
      {{44, 40}, {56, 30}, {60, 12}},
      {{70, 96}, {52, 108}, {44, 122}},
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const double width : {9.0, 5.0}) {
    for (const auto& cleft : clefts) {
      cairo_new_path(cr);
      cairo_move_to(cr, cleft[0].x, cleft[0].y);
      for (size_t i = 1; i < cleft.size(); ++i) cairo_line_to(cr, cleft[i].x, cleft[i].y);
      SetColour(cr, width > 6 ? WHITE.WithAlpha(0.35) : OUTLINE.WithAlpha(0.9));
      cairo_set_line_width(cr, width);
      cairo_stroke(cr);
    }
  }
  for (const Point chip : {Point{30, 100}, Point{98, 30}, Point{84, 84}}) {
    PolygonPath(cr, {{chip.x - 5, chip.y}, {chip.x, chip.y - 4}, {chip.x + 5, chip.y + 1}, {chip.x, chip.y + 4}});
    FillFlat(cr, OUTLINE.WithAlpha(0.75));
  }
}

// The dark of a deadly pit, 64 x 128 px at 64 px a unit, stretched over the pit: clear at
// its top, near black at its bottom, with a cold glint of depth between.
void DrawAbyss(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 64, 128);
  const Rgba deep = Hex(0x07060d);
  FillVerticalStops(cr, 0, 128, {deep.WithAlpha(0), deep.WithAlpha(0.55), deep.WithAlpha(0.9), deep.WithAlpha(0.98)});
}

// An iron post, 24 x 128 px, shaded across only so it stretches to any length: what
// a saw blade turns on, from its hub down to the ground.
void DrawPost(cairo_t* cr) {
  cairo_rectangle(cr, 4, 0, 16, 128);
  FillHorizontalStops(cr, 4, 20, {IRON_LIGHT, IRON, IRON_DARK});
  cairo_rectangle(cr, 4, -4, 16, 136);
  StrokeOutline(cr, 2.5);
}

// A steel cable, 12 x 128 px, shaded across: what a lift door hangs from.
void DrawCable(cairo_t* cr) {
  cairo_rectangle(cr, 3, 0, 6, 128);
  FillHorizontalStops(cr, 3, 9, {STEEL_LIGHT, STEEL_DARK, IRON_DARK});
  cairo_rectangle(cr, 3, -4, 6, 136);
  StrokeOutline(cr, 2);
}

// The rail a moving platform runs along, 128 x 20 px, shaded down only so it stretches to
// any length: a dark iron beam with a bright running edge.
void DrawRail(cairo_t* cr) {
  cairo_rectangle(cr, -4, 5, 136, 10);
  FillVertical(cr, 5, 15, IRON_LIGHT, IRON_DARK);
  StrokeOutline(cr, 2.5);
  cairo_rectangle(cr, -4, 6, 136, 2);
  SetColour(cr, STEEL_LIGHT.WithAlpha(0.7));
  cairo_fill(cr);
}

// The block a saw's post and a door's cables end in: a riveted iron plate, 48 x 32 px.
void DrawBracket(cairo_t* cr) {
  RoundedRect(cr, 3, 3, 42, 26, 6);
  FillVertical(cr, 3, 29, IRON_LIGHT, IRON_DARK);
  StrokeOutline(cr, 2.5);
  Rivet(cr, 12, 16, 3.5);
  Rivet(cr, 36, 16, 3.5);
}

void Register(ArtBook& book) {
  SpriteDesc abyss = MakeSprite("pit_abyss", 64, 128, {0.5, 0.5}, DrawAbyss);
  abyss.pixelsPerUnit = 64;
  book.Add(abyss);
  book.Add(MakeSprite("saw_post", 24, 128, {0.5, 1.0}, DrawPost));
  book.Add(MakeSprite("lift_cable", 12, 128, BOTTOM, DrawCable));
  book.Add(MakeSprite("prop_bracket", 48, 32, {0.5, 0.5}, DrawBracket));
  book.Add(MakeSprite("platform_rail", 128, 20, {0.5, 0.5}, DrawRail));
  book.Add(MakeSprite("checkpoint_pole", 40, 320, BOTTOM, DrawPole));
  book.Add(MakeSprite("checkpoint_flag_down", 26, 64, LEFT_MIDDLE, [](cairo_t* cr) { DrawBanner(cr, false); }));
  book.Add(MakeSprite("checkpoint_flag_up", 120, 80, LEFT_MIDDLE, [](cairo_t* cr) { DrawBanner(cr, true); }));
  book.Add(MakeSprite("secret_crack", 128, 128, {0.5, 0.5}, DrawCrack));
}

const ArtSet STAGE("stage", Register);

}  // namespace
}  // namespace game::art
