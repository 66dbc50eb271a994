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

namespace game::art {

namespace {

using namespace palette;

constexpr double TILE = 128;
constexpr double TAU = 6.28318530717958647692;
// The floor's walking line and the ceiling's underside, from the tile's edge.
constexpr double FLOOR_SURFACE = 12;
constexpr double CEILING_SURFACE = 14;
constexpr double END_INSET = 6;
constexpr double CORNER = 18;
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
constexpr RockColours BACK_ROCK{Hex(0x1d1620), Hex(0x3a2e3d), Hex(0x2a212d), Hex(0x140e15)};

// A lumpy stone: a closed smooth curve round its centre.
void LumpPath(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng) {
  std::vector<Point> points;
  constexpr int CORNERS = 7;
  const double turn = rng.Range(0, TAU);
  for (int i = 0; i < CORNERS; ++i) {
    const double a = turn + TAU * i / CORNERS;
    const double r = rng.Range(0.82, 1.0);
    points.push_back({cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r});
  }
  SmoothClosedPath(cr, points);
}

// Rubble packed in rows: stones lit from the top left on dark mortar, wrapping on both axes.
void RockPattern(cairo_t* cr, const RockColours& colours, const char* seed, double stoneSize) {
  SetColour(cr, colours.mortar);
  cairo_paint(cr);
  Rng rng(seed);
  const int rows = static_cast<int>(std::round(TILE / stoneSize));
  const double rowHeight = TILE / rows;
  for (int row = 0; row < rows; ++row) {
    const int count = rows;
    const double width = TILE / count;
    const double shift = (row % 2) * width * 0.5 + rng.Range(-4, 4);
    for (int col = 0; col < count; ++col) {
      const double cx = shift + col * width + rng.Range(-3, 3);
      const double cy = (row + 0.5) * rowHeight + rng.Range(-3, 3);
      const double rx = width * rng.Range(0.44, 0.52);
      const double ry = rowHeight * rng.Range(0.42, 0.5);
      const double shade = rng.Range(0, 0.35);
      // Every wrapped copy of a stone takes the same shape.
      const Rng lump = rng;
      for (int skip = 0; skip < 8; ++skip) rng.Next();
      Wrapped(cr, TILE, TILE, [&]() {
        Rng shape = lump;
        LumpPath(cr, cx, cy, rx, ry, shape);
        FillVertical(cr, cy - ry, cy + ry, colours.light.Mix(colours.dark, shade), colours.dark);
        StrokeOutline(cr, 2.0, colours.line);
        // A lit chip on the top-left of each stone.
        EllipsePath(cr, cx - rx * 0.3, cy - ry * 0.45, rx * 0.35, ry * 0.18);
        SetColour(cr, WHITE.WithAlpha(0.12));
        cairo_fill(cr);
      });
    }
  }
  // Grit in the mortar.
  std::vector<Point> grit;
  for (int i = 0; i < 14; ++i) grit.push_back({rng.Range(0, TILE), rng.Range(0, TILE)});
  Wrapped(cr, TILE, TILE, [&]() {
    for (const Point& g : grit) CirclePath(cr, g.x, g.y, 1.6);
    SetColour(cr, colours.line.WithAlpha(0.7));
    cairo_fill(cr);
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
  const double drip = std::pow(std::fmax(0.0, std::sin(TAU * 4 * x / TILE + 0.3)), 8.0);
  return TILE - CEILING_SURFACE + 2 * std::sin(TAU * 2 * x / TILE + 1.2) + 9 * drip;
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

void DrawRock(cairo_t* cr, const RockColours& colours, const char* seed, Open open, double stoneSize = 32) {
  RockContour(cr, open);
  {
    SavedState state(cr);
    cairo_clip(cr);
    RockPattern(cr, colours, seed, stoneSize);
    if (open.top) {
      // A worn, paler floor band the hero walks on, with its shadow below.
      cairo_new_path(cr);
      for (double x = -OVERHANG; x <= TILE + OVERHANG; x += 2)
        cairo_line_to(cr, x, FLOOR_SURFACE + 20 + 3 * std::sin(TAU * 2 * x / TILE));
      cairo_line_to(cr, TILE + OVERHANG, -OVERHANG);
      cairo_line_to(cr, -OVERHANG, -OVERHANG);
      cairo_close_path(cr);
      FillVerticalStops(cr, FLOOR_SURFACE, FLOOR_SURFACE + 24, {CAVE_FLOOR_LIGHT, CAVE_FLOOR, CAVE_FLOOR_DARK});
      StrokeOutline(cr, 2.5, CAVE_ROCK_DARK);
      Rng rng("cave_floor_pebbles");
      std::vector<Disc> pebbles;
      for (int i = 0; i < 6; ++i)
        pebbles.push_back({rng.Range(0, TILE), FLOOR_SURFACE + rng.Range(9, 16), rng.Range(2, 4)});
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
        cairo_pattern_t* shade = cairo_pattern_create_linear(edge, 0, inner, 0);
        cairo_pattern_add_color_stop_rgba(shade, 0, CAVE_ROCK_DARK.r, CAVE_ROCK_DARK.g, CAVE_ROCK_DARK.b, 0.55);
        cairo_pattern_add_color_stop_rgba(shade, 1, CAVE_ROCK_DARK.r, CAVE_ROCK_DARK.g, CAVE_ROCK_DARK.b, 0);
        cairo_rectangle(cr, std::fmin(edge, inner), -OVERHANG, 22, TILE + 2 * OVERHANG);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
      }
    }
  }
  OpenEdges(cr, open);
}

SpriteDesc Tile(const char* name, DrawFn draw) {
  SpriteDesc desc;
  desc.name = name;
  desc.width = static_cast<int>(TILE);
  desc.height = static_cast<int>(TILE);
  desc.draw = std::move(draw);
  return desc;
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
    RockPattern(cr, BEDROCK, "cave_slab", 24);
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
    book.Add(Tile(name, [open](cairo_t* cr) { DrawRock(cr, ROCK, "cave_rock", open); }));
  };
  floor("tile_cave_floor_left", {true, false, true, false});
  floor("tile_cave_floor_mid", {true, false, false, false});
  floor("tile_cave_floor_right", {true, false, false, true});
  floor("tile_cave_floor_single", {true, false, true, true});
  floor("tile_cave_rock", {});
  book.Add(Tile("tile_cave_rock_deep", [](cairo_t* cr) { DrawRock(cr, DEEP_ROCK, "cave_rock_deep", {}); }));
  book.Add(Tile("tile_cave_bedrock", [](cairo_t* cr) { DrawRock(cr, BEDROCK, "cave_bedrock", {}, 42); }));
  book.Add(Tile("tile_cave_bedrock_top", [](cairo_t* cr) {
    DrawRock(cr, BEDROCK, "cave_bedrock", {true, false, false, false}, 42);
  }));
  book.Add(Tile("tile_cave_platform", DrawPlatform));
  floor("tile_cave_rock_left", {false, false, true, false});
  floor("tile_cave_rock_right", {false, false, false, true});
  floor("tile_cave_ceiling", {false, true, false, false});
  floor("tile_cave_ceiling_left", {false, true, true, false});
  floor("tile_cave_ceiling_right", {false, true, false, true});
  book.Add(Tile("tile_cave_wall", [](cairo_t* cr) { DrawRock(cr, DEEP_ROCK, "cave_wall", {}, 42); }));
  book.Add(Tile("tile_cave_back", [](cairo_t* cr) { DrawRock(cr, BACK_ROCK, "cave_back", {}, 42); }));
  floor("tile_cave_ceiling_single", {false, true, true, true});
  floor("tile_cave_pillar", {false, false, true, true});
}

const ArtSet CAVE_TILES("cave_tiles", RegisterCaveTiles);

}  // namespace

}  // namespace game::art
