// Ground tiles. Every tile repeats seamlessly with its neighbours: patterns wrap with a
// 128 px period, and grass or moss tops sit on the same earth or stone as the plain tiles.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Materials.h"
#include "art/Palette.h"
#include "art/Rng.h"
#include "art/TileKit.h"

namespace game::art {

namespace {

using namespace palette;

// Paints the ground tile images in code with cairo and adds each to the book twice, once in day
// colours and once in dusk colours. A ground tile is built in layers: GroundContour clips to the
// silhouette, an earth or stone pattern fills it, a band of grass or moss goes over that, and the
// outline is stroked last, outside the clip. Randomness comes from Rng objects seeded with fixed
// names, so passes and tiles that share a seed get the same shapes. Edge curves and wrapped shapes
// keep to a period of TILE, which is what lets neighbours join.
constexpr double TILE = TILE_PIXELS;
constexpr double TAU = 6.28318530717958647692;
// Height of the ground line, in pixels down from the tile's top. The tallest blade is 12 px, so
// its tip lies at y = 2, still inside the image.
constexpr double SURFACE = 14;

struct EarthColours {
  Rgba base;
  Rgba pebble;
  Rgba pebbleLight;
  Rgba line;
};

constexpr EarthColours TOP_EARTH{EARTH, EARTH_DARK, EARTH_LIGHT, EARTH_DEEP};
constexpr EarthColours DEEP_EARTH{EARTH_DEEP, EARTH_DEEPER, EARTH_DARK, Hex(0x2f1a12)};

// Paints over the whole current clip, so callers that want a shape must clip first. The seed
// decides the layout and the colours only tint it: tiles that pass "earth" show the same pebbles
// in the same places and can sit above or beside one another.
void EarthPattern(cairo_t* cr, const EarthColours& colours, const char* seed) {
  SetColour(cr, colours.base);
  cairo_paint(cr);
  Rng rng(seed);
  struct Pebble {
    double x, y, rx, ry, tilt;
  };
  // Pebbles and grains are drawn from the generator before Wrapped runs, so every repeat of the
  // lambda paints the same shapes. Taking random numbers inside it would give the two halves of a
  // pebble on a seam different forms.
  std::vector<Pebble> pebbles;
  for (int i = 0; i < 7; ++i) {
    pebbles.push_back(
        {rng.Range(0, TILE), rng.Range(0, TILE), rng.Range(6, 12), rng.Range(4, 7), rng.Range(-0.4, 0.4)});
  }
  std::vector<Point> grains;
  for (int i = 0; i < 18; ++i) {
    grains.push_back({rng.Range(0, TILE), rng.Range(0, TILE)});
  }
  Wrapped(cr, TILE, TILE, [&]() {
    // Faint strata give depth without breaking the vertical repeat.
    for (const Point& s : grains) {
      CirclePath(cr, s.x, s.y, 2.2);
    }
    // All grains form one path with one fill, so grains that overlap do not darken twice at 0.8
    // alpha.
    SetColour(cr, colours.pebble.WithAlpha(0.8));
    cairo_fill(cr);
    for (const Pebble& p : pebbles) {
      SavedState state(cr);
      // The ellipse is drawn round the origin after moving and turning, so its light-to-dark
      // gradient tilts with the pebble.
      cairo_translate(cr, p.x, p.y);
      cairo_rotate(cr, p.tilt);
      EllipsePath(cr, 0, 0, p.rx, p.ry);
      FillVertical(cr, -p.ry, p.ry, colours.pebbleLight, colours.pebble);
      StrokeOutline(cr, 2.0, colours.line);
    }
  });
}

// Lower edge of the grass at x, between 36 and 52. Both waves make a whole number of turns over
// TILE, 2 and 5, so the height and slope at x = 0 equal those at x = TILE. A fractional count
// would leave a step at each seam.
double GrassEdge(double x) {
  return 44 + 5 * std::sin(TAU * 2 * x / TILE + 0.6) + 3 * std::sin(TAU * 5 * x / TILE + 1.7);
}

// Which sides of the tile are open, with no ground next to them. An open side is inset and
// outlined; a closed side runs past the image so that no line shows at the join.
struct Ends {
  bool left;
  bool right;
};

constexpr double END_INSET = TILE_END_INSET;
constexpr double CORNER = TILE_END_CORNER;

// The ground's silhouette: blades along the top, round corners down the open ends.
void GroundContour(cairo_t* cr, Ends ends, double surface, int blades, const char* seed, bool close) {
  // A fresh generator for each call makes the blades repeat exactly for the same seed and count.
  // Callers rely on this to clip, highlight and outline the same silhouette in separate calls.
  Rng rng(seed);
  // A closed side starts 8 px outside the tile, which keeps line ends and joins out of the
  // picture.
  const double x0 = ends.left ? END_INSET : -8;
  const double x1 = ends.right ? TILE - END_INSET : TILE + 8;
  const double bottom = TILE + 8;
  cairo_new_path(cr);
  if (ends.left) {
    cairo_move_to(cr, x0, bottom);
    cairo_line_to(cr, x0, surface + CORNER);
    // With y pointing down, half a turn is the left and three quarters is the top, so the arc
    // climbs from the side onto the surface.
    cairo_arc(cr, x0 + CORNER, surface + CORNER, CORNER, TAU / 2, TAU * 3 / 4);
  } else {
    cairo_move_to(cr, x0, surface);
  }
  const double step = TILE / blades;
  for (int i = 0; i < blades; ++i) {
    const double centre = step * (i + 0.5) + rng.Range(-3, 3);
    // Even blades are tall and odd ones short, which gives the edge its uneven rhythm.
    const double height = i % 2 == 0 ? rng.Range(8, 12) : rng.Range(4, 7);
    const double lean = rng.Range(-3, 3);
    // A blade that would grow out of a rounded corner is left out. The test comes after its random
    // numbers are taken, so the remaining blades stand exactly where they do on a tile with closed
    // sides.
    if ((ends.left && centre < x0 + CORNER) || (ends.right && centre > x1 - CORNER)) {
      continue;
    }
    cairo_line_to(cr, centre - 6, surface);
    cairo_curve_to(cr, centre - 3, surface - height * 0.6, centre + lean - 1, surface - height, centre + lean,
                   surface - height);
    cairo_curve_to(cr, centre + lean + 1, surface - height, centre + 3, surface - height * 0.6, centre + 6, surface);
  }
  if (ends.right) {
    cairo_line_to(cr, x1 - CORNER, surface);
    cairo_arc(cr, x1 - CORNER, surface + CORNER, CORNER, TAU * 3 / 4, TAU);
    cairo_line_to(cr, x1, bottom);
  } else {
    cairo_line_to(cr, x1, surface);
  }
  // Closed, the path is an area for clipping. Left open, it is a line for stroking that follows
  // only the top and the open sides, so the bottom and the joined sides get no outline.
  if (close) {
    cairo_line_to(cr, ends.right ? x1 : TILE + 8, bottom);
    cairo_line_to(cr, x0, bottom);
    cairo_close_path(cr);
  }
}

// Area from above the tile down to the given edge curve, sampled every 2 px from right to left. It
// starts a new path, so anything to be filled along with the band must be added after it.
void BandPath(cairo_t* cr, double (*edge)(double)) {
  cairo_new_path(cr);
  cairo_move_to(cr, -8, -8);
  cairo_line_to(cr, TILE + 8, -8);
  for (double x = TILE + 8; x >= -8; x -= 2) {
    cairo_line_to(cr, x, edge(x));
  }
  cairo_close_path(cr);
}

// Traces the same curve as BandPath, moved down by offset. The first cairo_line_to on an empty
// path acts as a move, so no separate start point is needed.
void EdgeLine(cairo_t* cr, double (*edge)(double), double offset) {
  cairo_new_path(cr);
  for (double x = -8; x <= TILE + 8; x += 2) {
    cairo_line_to(cr, x, edge(x) + offset);
  }
}

// Grass or moss running down an open end of the ground.
void SideDrip(cairo_t* cr, Ends ends, double length) {
  // Adds to the current path instead of starting one. The strip reaches 4 px beyond the inset
  // side, where the caller's clip cuts it, and 12 px inward. With length 44 it ends at y = 58,
  // lower than the grass edge ever gets.
  if (ends.left) {
    RoundedRect(cr, END_INSET - 4, SURFACE, 16, length, 8);
  }
  if (ends.right) {
    RoundedRect(cr, TILE - END_INSET - 12, SURFACE, 16, length, 8);
  }
}

void DrawGrass(cairo_t* cr, Ends ends) {
  GroundContour(cr, ends, SURFACE, 8, "grass", true);
  {
    SavedState state(cr);
    cairo_clip(cr);
    // The same colours and seed as the plain earth tile, so pebbles cut by the lower border
    // continue in the tile below.
    EarthPattern(cr, TOP_EARTH, "earth");
    // Shadow the grass casts on the earth.
    EdgeLine(cr, GrassEdge, 5);
    SetColour(cr, EARTH_DEEP.WithAlpha(0.45));
    // Centred 5 px below the edge and 8 px wide, the shadow covers about 1 to 9 px under the
    // grass. It has to come before the band, which is painted over it.
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    BandPath(cr, GrassEdge);
    // The drips join the band's path, so one gradient colours both and no seam shows between them.
    SideDrip(cr, ends, 44);
    FillVerticalStops(cr, 4, 50, {GRASS_LIGHT, GRASS, GRASS_DARK});
    cairo_new_path(cr);
    EdgeLine(cr, GrassEdge, 0);
    StrokeOutline(cr, 2.5, GRASS_DEEP);
    // Sunlit rim along the top.
    GroundContour(cr, ends, SURFACE + 4, 8, "grass", false);
    SetColour(cr, WHITE.WithAlpha(0.25));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Tufts of darker grass inside the band.
    Rng rng("grass_tufts");
    std::vector<Point> tufts;
    for (int i = 0; i < 5; ++i) {
      // A tuft reaches from 4 px above its y to 3 px below, so with y up to 32 its feet stop at
      // 35, above the highest point of the grass edge at 36.
      tufts.push_back({rng.Range(0, TILE), rng.Range(22, 32)});
    }
    // Repeats across only; the tufts stay well inside the tile's height.
    Wrapped(cr, TILE, 0, [&]() {
      for (const Point& t : tufts) {
        cairo_move_to(cr, t.x - 4, t.y + 3);
        cairo_line_to(cr, t.x - 1, t.y - 4);
        cairo_move_to(cr, t.x + 1, t.y + 3);
        cairo_line_to(cr, t.x + 4, t.y - 3);
      }
      StrokeOutline(cr, 2, GRASS_DARK);
    });
  }
  // Stroked after the clip is gone, since the clip would cut away the outer half of the line.
  GroundContour(cr, ends, SURFACE, 8, "grass", false);
  StrokeOutline(cr, OUTLINE_WIDTH + 0.5);
}

// Earth under a grass end: the same inset side and outline as the grass above, so a pit
// wall runs down in one line instead of stepping out where the grass tile stops.
void DrawEarthSide(cairo_t* cr, Ends ends) {
  const double x0 = ends.left ? END_INSET : -8;
  const double x1 = ends.right ? TILE - END_INSET : TILE + 8;
  {
    SavedState state(cr);
    cairo_rectangle(cr, x0, -8, x1 - x0, TILE + 16);
    cairo_clip(cr);
    EarthPattern(cr, TOP_EARTH, "earth");
  }
  cairo_new_path(cr);
  // -1 marks a closed side, which is skipped; this works as long as the inset is not negative.
  for (const double x : {ends.left ? x0 : -1.0, ends.right ? x1 : -1.0}) {
    if (x < 0) continue;
    cairo_move_to(cr, x, -8);
    cairo_line_to(cr, x, TILE + 8);
  }
  StrokeOutline(cr, OUTLINE_WIDTH + 0.5);
}

// Lays four rows of two blocks over a dark ground that shows through as the joints. Rows are 32 px
// and blocks 64 px, so both directions add up to 128. Like EarthPattern it paints the whole clip.
void DrawStone(cairo_t* cr) {
  SetColour(cr, STONE_DEEP);
  cairo_paint(cr);
  Rng rng("stone");
  constexpr double ROW = 32;
  for (int row = 0; row < 4; ++row) {
    // Odd rows move half a block so that upright joints do not line up, and each row gets up to 6
    // px of jitter.
    const double offset = (row % 2) * 32.0 + rng.Range(-6, 6);
    for (int col = 0; col < 2; ++col) {
      const double x = offset + col * 64.0;
      const double shade = rng.Range(0, 1);
      // Only x needs wrapping. In row 1 with jitter 6 the second block starts at 103.5 and ends at
      // 164.5; the 36.5 px past the edge appear again at the left. The shade is chosen beforehand,
      // so both parts match.
      Wrapped(cr, TILE, 0, [&]() { StoneBlock(cr, x + 1.5, row * ROW + 1.5, 61, ROW - 3, 6, shade); });
    }
  }
  // A few chips and cracks so the wall does not look printed.
  std::vector<Point> cracks;
  for (int i = 0; i < 3; ++i) {
    cracks.push_back({rng.Range(10, 118), rng.Range(8, 120)});
  }
  for (const Point& c : cracks) {
    cairo_move_to(cr, c.x, c.y);
    cairo_line_to(cr, c.x + 5, c.y + 4);
    cairo_line_to(cr, c.x + 4, c.y + 9);
  }
  StrokeOutline(cr, 1.5, STONE_DEEP);
}

// Lower edge of the moss, between 31 and 51, with three drips per tile. The sixth power narrows
// each wave to a thin drip: a sine of 0.7 adds under 2 px, a sine of 1 adds 14. Negative halves
// are cut to zero first, because an even power would turn them into three more drips.
double MossEdge(double x) {
  const double drip = std::pow(std::fmax(0.0, std::sin(TAU * 3 * x / TILE + 0.4)), 6.0);
  return 34 + 3 * std::sin(TAU * 2 * x / TILE) + 14 * drip;
}

// Works in the same layers as DrawGrass, with 12 narrower-spaced blades and no open sides.
// DrawStone runs whole under the clip, so the blocks match those of the plain stone tile below.
void DrawStoneTop(cairo_t* cr) {
  constexpr Ends MID{false, false};
  GroundContour(cr, MID, SURFACE, 12, "moss", true);
  {
    SavedState state(cr);
    cairo_clip(cr);
    DrawStone(cr);
    EdgeLine(cr, MossEdge, 4);
    SetColour(cr, STONE_DEEP.WithAlpha(0.5));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    BandPath(cr, MossEdge);
    FillVerticalStops(cr, 0, 44, {MOSS_LIGHT, MOSS, MOSS_DARK});
    cairo_new_path(cr);
    EdgeLine(cr, MossEdge, 0);
    StrokeOutline(cr, 2.5, Hex(0x35591f));
    GroundContour(cr, MID, SURFACE + 4, 12, "moss", false);
    SetColour(cr, WHITE.WithAlpha(0.25));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  GroundContour(cr, MID, SURFACE, 12, "moss", false);
  StrokeOutline(cr, OUTLINE_WIDTH + 0.5);
}

// Painted from back to front: under-board, brackets, deck, then details. The deck ends at y = 50
// and hides the top 4 px of the under-board, which starts at 46.
void DrawPlatform(cairo_t* cr) {
  constexpr double TOP = 6;
  constexpr double DECK = 12;
  constexpr double BOTTOM = 50;
  // A shadowed under-board gives the deck its thickness.
  cairo_rectangle(cr, -8, BOTTOM - 4, TILE + 16, 16);
  FillVertical(cr, BOTTOM - 4, BOTTOM + 12, WOOD_DARK, WOOD_DEEP);
  StrokeOutline(cr, OUTLINE_WIDTH + 0.5);
  // Brackets are 64 px apart, as are the joints further down, so the spacing stays even across a
  // seam.
  for (double bx : {20.0, 84.0}) {
    RoundedRect(cr, bx, BOTTOM + 4, 24, 16, 5);
    FillVertical(cr, BOTTOM + 4, BOTTOM + 20, WOOD, WOOD_DARK);
    StrokeOutline(cr, 2.5);
    Rivet(cr, bx + 12, BOTTOM + 13, 3);
  }
  cairo_rectangle(cr, -8, TOP, TILE + 16, BOTTOM - TOP);
  FillVerticalStops(cr, TOP, BOTTOM, {WOOD_LIGHT, WOOD, WOOD_DARK});
  // The fill helpers keep the path, which is why an outline can follow them. Without clearing it
  // here, the highlight would cover the whole deck.
  cairo_new_path(cr);
  // The walking surface catches the light.
  cairo_rectangle(cr, -8, TOP, TILE + 16, DECK - TOP);
  SetColour(cr, WHITE.WithAlpha(0.22));
  cairo_fill(cr);
  Rng rng("platform");
  for (double gy : {22.0, 31.0, 40.0}) {
    const double wave = rng.Range(-1.5, 1.5);
    cairo_move_to(cr, -8, gy);
    // Each grain line starts and ends at the same height, so it meets the neighbour's line to
    // within a fraction of a pixel.
    cairo_curve_to(cr, 40, gy + wave, 88, gy - wave, TILE + 8, gy);
  }
  SetColour(cr, WOOD_DEEP.WithAlpha(0.3));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Board joints and their nails.
  for (double jx : {44.0, 108.0}) {
    cairo_move_to(cr, jx, TOP + 1);
    cairo_line_to(cr, jx, BOTTOM - 1);
    StrokeOutline(cr, 2.5);
    Rivet(cr, jx - 7, 20, 2.8);
    Rivet(cr, jx + 7, 20, 2.8);
    Rivet(cr, jx - 7, 38, 2.8);
    Rivet(cr, jx + 7, 38, 2.8);
  }
  cairo_move_to(cr, -8, DECK);
  cairo_line_to(cr, TILE + 8, DECK);
  StrokeOutline(cr, 1.5, WOOD_DARK);
  // Only the long edges are stroked, last of all so they cover the joint ends; upright lines at
  // the sides would break a row of platforms.
  for (double ey : {TOP, BOTTOM}) {
    cairo_move_to(cr, -8, ey);
    cairo_line_to(cr, TILE + 8, ey);
  }
  StrokeOutline(cr, OUTLINE_WIDTH + 0.5);
}

// The same ground in evening light on the road between the hills and the caves: the
// grass dried to autumn olive and gold, then everything moved towards a dusky violet.
constexpr Rgba DUSK_GRADE = Hex(0x3d3466, 0.32);

// Moves only colours whose green exceeds both red and blue; browns, greys and white pass
// unchanged. For (0.4, 0.7, 0.2) the excess is 0.3, giving (0.655, 0.61, 0.2). Red gains at most
// 0.85 of its distance to green, so it cannot pass 1.
Rgba Autumn(Rgba c) {
  const double green = std::max(0.0, c.g - std::max(c.r, c.b));
  return {c.r + green * 0.85, c.g - green * 0.3, c.b, c.a};
}

void RegisterTiles(ArtBook& book) {
  const auto grass = [](const char* name, Ends ends) {
    // The ends are captured by value because the drawing function is kept in the sprite after this
    // call returns.
    return TileSprite(name, [ends](cairo_t* cr) { DrawGrass(cr, ends); });
  };
  const auto earthSide = [](const char* name, Ends ends) {
    return TileSprite(name, [ends](cairo_t* cr) { DrawEarthSide(cr, ends); });
  };
  const std::vector<SpriteDesc> day{
      grass("tile_grass_left", {true, false}),
      grass("tile_grass_mid", {false, false}),
      grass("tile_grass_right", {false, true}),
      grass("tile_grass_single", {true, true}),
      TileSprite("tile_earth", [](cairo_t* cr) { EarthPattern(cr, TOP_EARTH, "earth"); }),
      earthSide("tile_earth_left", {true, false}),
      earthSide("tile_earth_right", {false, true}),
      TileSprite("tile_earth_deep", [](cairo_t* cr) { EarthPattern(cr, DEEP_EARTH, "earth_deep"); }),
      TileSprite("tile_stone", DrawStone),
      TileSprite("tile_stone_top", DrawStoneTop),
      TileSprite("tile_platform", DrawPlatform)};
  for (const SpriteDesc& tile : day) book.Add(tile);
  for (const SpriteDesc& tile : day) {
    SpriteDesc dusk = tile;
    // Turns "tile_stone" into "tile_dusk_stone". Five characters are dropped unchecked, so every
    // name in the list must begin with "tile_".
    dusk.name = "tile_dusk_" + tile.name.substr(std::string("tile_").size());
    // Copies the day tile's function into the new one, since the list is gone once registration
    // ends. Autumn is applied to the tile's own colours, inside the grade, while their excess of
    // green is still intact.
    dusk.draw = [draw = tile.draw](cairo_t* cr) {
      PaintGraded(
          cr, [&draw](cairo_t* graded) { PaintRemapped(graded, draw, Autumn); }, DUSK_GRADE);
    };
    book.Add(dusk);
  }
}

const ArtSet TILES("tiles", RegisterTiles);

}  // namespace

}  // namespace game::art
