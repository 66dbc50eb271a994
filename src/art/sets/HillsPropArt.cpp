// Day-hills scenery: a broad oak, round bushes, a clump of flowers and a stretch of
// fence. Each stands on a pivot a little above its foot, so the foot sinks behind the
// grass blades of the tile it stands on. Flat fills with one soft gradient each, like the
// tiles, so they sit in the same country.
#include <cmath>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Palette.h"
#include "art/PropFoot.h"
#include "art/Rng.h"

namespace game::art {

namespace {

using namespace palette;

// Oak: 256 x 320 px; a trunk with two boughs under a crown of leafy clumps.
void DrawOak(cairo_t* cr) {
  PolygonPath(cr, {{98, 318},
                   {110, 290},
                   {112, 240},
                   {102, 186},
                   {116, 182},
                   {124, 210},
                   {134, 178},
                   {148, 184},
                   {140, 240},
                   {142, 290},
                   {156, 318}});
  FillHorizontalStops(cr, 100, 154, {WOOD, WOOD_DARK, WOOD_DEEP});
  StrokeOutline(cr);
  // Bark lines.
  for (double x : {120.0, 132.0}) {
    cairo_move_to(cr, x, 304);
    cairo_curve_to(cr, x - 3, 280, x + 3, 250, x, 226);
  }
  StrokeOutline(cr, 2, WOOD_DEEP.WithAlpha(0.7));
  const std::vector<Disc> crown{{128, 86, 62}, {70, 122, 50},  {186, 120, 52}, {98, 70, 46},
                                {160, 68, 48}, {128, 146, 48}, {42, 150, 32},  {214, 152, 32}};
  PaintBlob(cr, crown, 20, 200, GRASS_LIGHT, GRASS_DEEP);
  // Darker clumps inside the crown read as leaves in layers.
  Rng rng("tree_oak");
  for (const Disc& d :
       {Disc{82, 130, 24}, Disc{172, 128, 26}, Disc{128, 112, 22}, Disc{110, 160, 20}, Disc{152, 160, 20}}) {
    cairo_new_path(cr);
    cairo_arc(cr, d.x + rng.Range(-3, 3), d.y, d.r, 0.15 * M_PI, 0.85 * M_PI);
    StrokeOutline(cr, 3, GRASS_DEEP.WithAlpha(0.75));
  }
  Shine(cr, 104, 60, 36, 20, 0.35);
}

// Bush: 160 x 96 px, three round lobes with a few berries.
void DrawBush(cairo_t* cr) {
  PaintBlob(cr, {{48, 62, 32}, {84, 46, 40}, {120, 60, 32}, {80, 66, 28}}, 6, 96, GRASS_LIGHT, GRASS_DARK);
  cairo_new_path(cr);
  cairo_arc(cr, 60, 64, 14, 0.2 * M_PI, 0.8 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 106, 62, 14, 0.2 * M_PI, 0.8 * M_PI);
  StrokeOutline(cr, 2.5, GRASS_DEEP.WithAlpha(0.7));
  for (const Point& p : {Point{70, 40}, Point{100, 52}, Point{124, 44}}) {
    CirclePath(cr, p.x, p.y, 4.5);
    FillFlat(cr, RED);
    StrokeOutline(cr, 1.5);
  }
  Shine(cr, 74, 26, 20, 9, 0.3);
}

// Flowers: 128 x 96 px, stems and leaves with five blooms in the palette's brights.
void DrawFlowers(cairo_t* cr) {
  struct Bloom {
    double x, y, r;
    Rgba colour;
  };
  const Bloom blooms[] = {{20, 30, 11, RED_LIGHT},
                          {45, 18, 12, GOLD},
                          {67, 32, 11, WHITE},
                          {89, 16, 12, Hex(0xb58cf0)},
                          {110, 32, 11, GOLD_LIGHT}};
  for (const Bloom& b : blooms) {
    cairo_move_to(cr, b.x, b.y);
    cairo_curve_to(cr, b.x - 4, b.y + 20, b.x + 4, 70, b.x, 96);
  }
  StrokeOutline(cr, 3, GRASS_DEEP);
  for (const Point& leaf : {Point{34, 62}, Point{80, 58}, Point{100, 66}}) {
    EllipsePath(cr, leaf.x, leaf.y, 9, 4);
    FillFlat(cr, GRASS);
    StrokeOutline(cr, 1.5, GRASS_DEEP);
  }
  for (const Bloom& b : blooms) {
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * M_PI / 5;
      cairo_new_sub_path(cr);
      cairo_arc(cr, b.x + std::cos(a) * b.r * 0.6, b.y + std::sin(a) * b.r * 0.6, b.r * 0.5, 0, 2 * M_PI);
    }
    FillFlat(cr, b.colour);
    StrokeOutline(cr, 1.5);
    CirclePath(cr, b.x, b.y, b.r * 0.32);
    FillFlat(cr, b.colour.r > 0.9 && b.colour.g > 0.7 ? EARTH : GOLD);
    cairo_new_path(cr);
  }
}

// Fence: 256 x 128 px, three posts and two rails; it stands alone, whole.
void DrawFence(cairo_t* cr) {
  for (double y : {26.0, 58.0}) {
    RoundedRect(cr, 14, y, 228, 14, 4);
    FillVertical(cr, y, y + 14, WOOD_LIGHT, WOOD_DARK);
    StrokeOutline(cr, 2.5);
  }
  for (double x : {22.0, 128.0, 234.0}) {
    PolygonPath(cr, {{x - 10, 128}, {x - 10, 16}, {x, 4}, {x + 10, 16}, {x + 10, 128}});
    FillHorizontalStops(cr, x - 10, x + 10, {WOOD_LIGHT, WOOD, WOOD_DARK});
    StrokeOutline(cr, 2.5);
    // A nail at each rail.
    for (double y : {33.0, 65.0}) {
      CirclePath(cr, x, y, 2.5);
      FillFlat(cr, IRON_DARK);
      cairo_new_path(cr);
    }
  }
}

void RegisterHillsProps(ArtBook& book) {
  book.Add(MakeSprite("tree_oak", 256, 320, PropFoot(320), DrawOak));
  book.Add(MakeSprite("bush", 160, 96, PropFoot(96), DrawBush));
  book.Add(MakeSprite("flowers", 128, 96, PropFoot(96), DrawFlowers));
  book.Add(MakeSprite("fence", 256, 128, PropFoot(128), DrawFence));
}

const ArtSet HILLS_PROPS("hills_props", RegisterHillsProps);

}  // namespace

}  // namespace game::art
