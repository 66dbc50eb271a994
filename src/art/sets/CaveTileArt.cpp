// Cave rock tiles. They take the same roles as the ground tiles (a floor edge where the
// grass would be, rock for earth, bedrock for stone) plus ceilings and walls. Every rock
// face is one rubble pattern wrapped with a 128 px period, so neighbours never show a
// seam, and open edges sit at the same insets as the grass tiles' ends.
#include <cmath>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Palette.h"
#include "art/Rng.h"
#include "art/TileKit.h"

namespace game::art {

namespace {

using namespace palette;

constexpr double TILE = TILE_PIXELS;
constexpr double TAU = 6.28318530717958647692;
// The floor's walking line and the ceiling's underside, from the tile's edge.
constexpr double FLOOR_SURFACE = 12;
constexpr double CEILING_SURFACE = 14;
constexpr double END_INSET = TILE_END_INSET;
constexpr double CORNER = TILE_END_CORNER;
constexpr double OVERHANG = 8;

struct RockColours {
  Rgba mortar;
  Rgba light;
  Rgba dark;
  Rgba line;
};

constexpr RockColours ROCK{CAVE_MORTAR, CAVE_STONE_LIGHT, CAVE_STONE, CAVE_ROCK_DARK};
constexpr RockColours DEEP_ROCK{CAVE_ROCK_DARK, CAVE_STONE, CAVE_STONE_DARK, Hex(0x1a121a)};
constexpr RockColours BEDROCK{Hex(0x231a23), CAVE_ROCK_LIGHT, CAVE_ROCK, Hex(0x161016)};
constexpr RockColours BACK_ROCK{Hex(0x1f1822), Hex(0x32283a), Hex(0x282030), Hex(0x1a131d)};

// A rough facet of rock: a convex polygon round its centre.
std::vector<Point> FacetPoints(double cx, double cy, double radius, Rng& rng) {
  std::vector<double> angles;
  const int corners = 5 + static_cast<int>(rng.Range(0, 2));
  for (int i = 0; i < corners; ++i) angles.push_back((i + rng.Range(-0.3, 0.3)) * TAU / corners);
  std::vector<Point> points;
  for (const double a : angles) {
    const double r = radius * rng.Range(0.7, 1.0);
    points.push_back({cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r * 0.8});
  }
  return points;
}

// Natural rock: broken facets lit from the top left over a dark face, a few strata and
// cracks, and pebbles set in it, wrapping on both axes. `grain` sets the facets' size.
void RockPattern(cairo_t* cr, const RockColours& colours, const char* seed, double grain) {
  SetColour(cr, colours.mortar.Mix(colours.dark, 0.5));
  cairo_paint(cr);
  Rng rng(seed);
  struct Facet {
    std::vector<Point> points;
    double shade;
  };
  std::vector<Facet> facets;
  const int count = static_cast<int>(std::round(9 * 43 / grain));
  for (int i = 0; i < count; ++i) {
    const double cx = rng.Range(0, TILE);
    const double cy = rng.Range(0, TILE);
    facets.push_back({FacetPoints(cx, cy, grain * rng.Range(0.45, 0.75), rng), rng.Range(0, 1)});
  }
  for (const Facet& f : facets) {
    Wrapped(cr, TILE, TILE, [&]() {
      PolygonPath(cr, f.points);
      double top = TILE * 2, bottom = -TILE;
      for (const Point& p : f.points) top = std::fmin(top, p.y), bottom = std::fmax(bottom, p.y);
      FillVertical(cr, top, bottom, colours.light.Mix(colours.dark, 0.15 + f.shade * 0.5),
                   colours.dark.Mix(colours.mortar, 0.2));
      StrokeOutline(cr, 1.2, colours.line.WithAlpha(0.45));
      // The facet's upper edges catch the light.
      cairo_move_to(cr, f.points.back().x, f.points.back().y);
      for (const Point& p : f.points) {
        if (p.y < (top + bottom) / 2) {
          cairo_line_to(cr, p.x, p.y);
        } else {
          cairo_move_to(cr, p.x, p.y);
        }
      }
      SetColour(cr, WHITE.WithAlpha(0.09));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    });
  }
  // Strata running across the face.
  for (int i = 0; i < 2; ++i) {
    const double y = rng.Range(20, 108);
    const double phase = rng.Range(0, TAU);
    Wrapped(cr, 0, TILE, [&]() {
      cairo_new_path(cr);
      for (double x = -OVERHANG; x <= TILE + OVERHANG; x += 4) {
        cairo_line_to(cr, x, y + 4 * std::sin(TAU * x / TILE + phase) + 2 * std::sin(TAU * 3 * x / TILE + phase));
      }
      SetColour(cr, colours.line.WithAlpha(0.35));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    });
  }
  // Cracks.
  std::vector<Point> cracks;
  for (int i = 0; i < 4; ++i) cracks.push_back({rng.Range(0, TILE), rng.Range(0, TILE)});
  Wrapped(cr, TILE, TILE, [&]() {
    for (const Point& c : cracks) {
      cairo_move_to(cr, c.x, c.y);
      cairo_line_to(cr, c.x + 5, c.y + 7);
      cairo_line_to(cr, c.x + 3, c.y + 14);
      cairo_line_to(cr, c.x + 8, c.y + 20);
    }
    StrokeOutline(cr, 1.4, colours.line.WithAlpha(0.75));
  });
}

struct Open {
  bool top = false;
  bool bottom = false;
  bool left = false;
  bool right = false;
};

double FloorBumps(double x) {
  return FLOOR_SURFACE + 2.5 * std::sin(TAU * 3 * x / TILE + 0.8) + 1.5 * std::sin(TAU * 7 * x / TILE + 2.1);
}

double CeilingBumps(double x) {
  // Round lobes, never points, so a ceiling never reads as a row of spikes.
  const double lobe = std::pow(std::fmax(0.0, std::sin(TAU * 4 * x / TILE + 0.3)), 2.0);
  return TILE - CEILING_SURFACE + 2 * std::sin(TAU * 2 * x / TILE + 1.2) + 6 * lobe;
}

// Bumps flatten out towards an open end, so they meet its round corner level.
double EndFade(double x, Open open) {
  double fade = 1;
  if (open.left) fade = std::fmin(fade, (x - END_INSET - CORNER) / 16);
  if (open.right) fade = std::fmin(fade, (TILE - END_INSET - CORNER - x) / 16);
  return std::fmax(0.0, fade);
}

// The rock's silhouette: the floor line along an open top, the underside along an open
// bottom, straight insets down open sides, round corners where they meet.
void RockContour(cairo_t* cr, Open open) {
  const double x0 = open.left ? END_INSET : -OVERHANG;
  const double x1 = open.right ? TILE - END_INSET : TILE + OVERHANG;
  cairo_new_path(cr);
  if (open.top) {
    const double corner = FLOOR_SURFACE + CORNER;
    if (open.left) {
      cairo_move_to(cr, x0, corner);
      cairo_arc(cr, x0 + CORNER, corner, CORNER, TAU / 2, TAU * 3 / 4);
    } else {
      cairo_move_to(cr, x0, FloorBumps(x0));
    }
    const double from = open.left ? x0 + CORNER : x0;
    const double to = open.right ? x1 - CORNER : x1;
    for (double x = from; x <= to; x += 2) {
      cairo_line_to(cr, x, FLOOR_SURFACE + (FloorBumps(x) - FLOOR_SURFACE) * EndFade(x, open));
    }
    if (open.right) cairo_arc(cr, x1 - CORNER, corner, CORNER, TAU * 3 / 4, TAU);
  } else {
    cairo_move_to(cr, x0, -OVERHANG);
    cairo_line_to(cr, x1, -OVERHANG);
  }
  if (open.bottom) {
    const double corner = TILE - CEILING_SURFACE - CORNER;
    if (open.right) {
      cairo_line_to(cr, x1, corner);
      cairo_arc(cr, x1 - CORNER, corner, CORNER, 0, TAU / 4);
    } else {
      cairo_line_to(cr, x1, CeilingBumps(x1));
    }
    const double from = open.right ? x1 - CORNER : x1;
    const double to = open.left ? x0 + CORNER : x0;
    for (double x = from; x >= to; x -= 2) {
      const double underside = TILE - CEILING_SURFACE;
      cairo_line_to(cr, x, underside + (CeilingBumps(x) - underside) * EndFade(x, open));
    }
    if (open.left) cairo_arc(cr, x0 + CORNER, corner, CORNER, TAU / 4, TAU / 2);
  } else {
    cairo_line_to(cr, x1, TILE + OVERHANG);
    cairo_line_to(cr, x0, TILE + OVERHANG);
  }
  cairo_close_path(cr);
}

// Only the edges that face open space get the outline.
void OpenEdges(cairo_t* cr, Open open) {
  SavedState state(cr);
  RockContour(cr, open);
  cairo_clip_preserve(cr);
  cairo_set_line_width(cr, OUTLINE_WIDTH * 2 + 1);
  SetColour(cr, OUTLINE);
  cairo_stroke(cr);
}

// Rock with its open edges; a walkable open top gets the worn floor band.
void DrawRock(cairo_t* cr, const RockColours& colours, const char* seed, Open open, double grain = 43,
              bool walkable = true) {
  RockContour(cr, open);
  {
    SavedState state(cr);
    cairo_clip(cr);
    RockPattern(cr, colours, seed, grain);
    if (open.top && walkable) {
      // A worn, paler floor band the hero walks on, with its shadow below.
      cairo_new_path(cr);
      for (double x = -OVERHANG; x <= TILE + OVERHANG; x += 2)
        cairo_line_to(cr, x, FLOOR_SURFACE + 24 + 3 * std::sin(TAU * 2 * x / TILE));
      cairo_line_to(cr, TILE + OVERHANG, -OVERHANG);
      cairo_line_to(cr, -OVERHANG, -OVERHANG);
      cairo_close_path(cr);
      FillVerticalStops(cr, FLOOR_SURFACE, FLOOR_SURFACE + 28, {CAVE_FLOOR_LIGHT, CAVE_FLOOR, CAVE_FLOOR_DARK});
      StrokeOutline(cr, 2.5, CAVE_ROCK_DARK);
      Rng rng("cave_floor_pebbles");
      std::vector<Disc> pebbles;
      for (int i = 0; i < 6; ++i)
        pebbles.push_back({rng.Range(0, TILE), FLOOR_SURFACE + rng.Range(10, 20), rng.Range(2, 4)});
      Wrapped(cr, TILE, 0, [&]() {
        for (const Disc& p : pebbles) EllipsePath(cr, p.x, p.y, p.r * 1.6, p.r);
        SetColour(cr, CAVE_FLOOR_DARK);
        cairo_fill(cr);
      });
      // Cold light catching the lip.
      cairo_new_path(cr);
      for (double x = -OVERHANG; x <= TILE + OVERHANG; x += 2) cairo_line_to(cr, x, FloorBumps(x) + 4);
      SetColour(cr, WHITE.WithAlpha(0.22));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
    if (open.bottom) {
      // The underside is in shadow.
      cairo_rectangle(cr, -OVERHANG, TILE - 48, TILE + 2 * OVERHANG, 48 + OVERHANG);
      FillVertical(cr, TILE - 48, TILE, CAVE_ROCK_DARK.WithAlpha(0), CAVE_ROCK_DARK.WithAlpha(0.7));
      cairo_new_path(cr);
    }
    if (open.left || open.right) {
      // Sides fade into shadow so a pit wall reads as a wall.
      for (int s = 0; s < 2; ++s) {
        if (!(s == 0 ? open.left : open.right)) continue;
        const double edge = s == 0 ? END_INSET : TILE - END_INSET;
        const double inner = s == 0 ? edge + 22 : edge - 22;
        cairo_rectangle(cr, std::fmin(edge, inner), -OVERHANG, 22, TILE + 2 * OVERHANG);
        FillHorizontalStops(cr, edge, inner, {CAVE_ROCK_DARK.WithAlpha(0.55), CAVE_ROCK_DARK.WithAlpha(0)});
        cairo_new_path(cr);
      }
    }
  }
  OpenEdges(cr, open);
}

void DrawPlatform(cairo_t* cr) {
  // A stone slab: the same deck height as the wooden platform, so both carry the hero alike.
  constexpr double TOP = 6;
  constexpr double BOTTOM = 52;
  cairo_rectangle(cr, -OVERHANG, TOP, TILE + 2 * OVERHANG, BOTTOM - TOP);
  {
    SavedState state(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    RockPattern(cr, BEDROCK, "cave_slab", 46);
    cairo_rectangle(cr, -OVERHANG, TOP, TILE + 2 * OVERHANG, 12);
    FillVertical(cr, TOP, TOP + 12, CAVE_FLOOR_LIGHT, CAVE_FLOOR);
    cairo_new_path(cr);
    cairo_rectangle(cr, -OVERHANG, BOTTOM - 14, TILE + 2 * OVERHANG, 14);
    FillVertical(cr, BOTTOM - 14, BOTTOM, CAVE_ROCK_DARK.WithAlpha(0), CAVE_ROCK_DARK.WithAlpha(0.8));
    cairo_new_path(cr);
  }
  cairo_new_path(cr);
  for (double y : {TOP, BOTTOM}) {
    cairo_move_to(cr, -OVERHANG, y);
    cairo_line_to(cr, TILE + OVERHANG, y);
  }
  StrokeOutline(cr, OUTLINE_WIDTH + 0.5);
  cairo_move_to(cr, -OVERHANG, TOP + 12);
  cairo_line_to(cr, TILE + OVERHANG, TOP + 12);
  StrokeOutline(cr, 2, CAVE_ROCK_DARK);
}

void RegisterCaveTiles(ArtBook& book) {
  const auto floor = [&book](const char* name, Open open) {
    book.Add(TileSprite(name, [open](cairo_t* cr) { DrawRock(cr, ROCK, "cave_rock", open); }));
  };
  floor("tile_cave_floor_left", {true, false, true, false});
  floor("tile_cave_floor_mid", {true, false, false, false});
  floor("tile_cave_floor_right", {true, false, false, true});
  floor("tile_cave_floor_single", {true, false, true, true});
  floor("tile_cave_rock", {});
  book.Add(TileSprite("tile_cave_rock_deep", [](cairo_t* cr) { DrawRock(cr, DEEP_ROCK, "cave_rock_deep", {}); }));
  book.Add(TileSprite("tile_cave_bedrock", [](cairo_t* cr) { DrawRock(cr, BEDROCK, "cave_bedrock", {}, 64); }));
  book.Add(TileSprite("tile_cave_bedrock_top", [](cairo_t* cr) {
    DrawRock(cr, BEDROCK, "cave_bedrock", {true, false, false, false}, 64);
  }));
  book.Add(TileSprite("tile_cave_platform", DrawPlatform));
  floor("tile_cave_rock_left", {false, false, true, false});
  floor("tile_cave_rock_right", {false, false, false, true});
  floor("tile_cave_ceiling", {false, true, false, false});
  floor("tile_cave_ceiling_left", {false, true, true, false});
  floor("tile_cave_ceiling_right", {false, true, false, true});
  book.Add(TileSprite("tile_cave_wall", [](cairo_t* cr) { DrawRock(cr, DEEP_ROCK, "cave_wall", {}, 64); }));
  book.Add(TileSprite("tile_cave_back", [](cairo_t* cr) { DrawRock(cr, BACK_ROCK, "cave_back", {}, 64); }));
  floor("tile_cave_ceiling_single", {false, true, true, true});
  floor("tile_cave_pillar", {false, false, true, true});
  const auto back = [&book](const char* name, Open open) {
    book.Add(TileSprite(name, [open](cairo_t* cr) { DrawRock(cr, BACK_ROCK, "cave_back", open, 64, false); }));
  };
  back("tile_cave_back_left", {false, false, true, false});
  back("tile_cave_back_right", {false, false, false, true});
  back("tile_cave_back_top", {true, false, false, false});
}

const ArtSet CAVE_TILES("cave_tiles", RegisterCaveTiles);

}  // namespace

}  // namespace game::art
