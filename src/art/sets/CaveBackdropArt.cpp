// The cave backdrop's layers, far to near: a dark rock wall, faint glows of crystal seams,
// stalactite silhouettes hanging from the top of the view, rock pillars, and the near
// ceiling and floor. Far layers are darker and softer so the lit play field stands out.
#include <cmath>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/LayerKit.h"
#include "art/Palette.h"
#include "art/Rng.h"

namespace game::art {

namespace {

using namespace palette;

constexpr double WIDTH = LAYER_WIDTH;
constexpr double HEIGHT = LAYER_HEIGHT;

void DrawWall(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, WIDTH, HEIGHT);
  FillVerticalStops(cr, 0, HEIGHT,
                    {CAVE_SILHOUETTE, CAVE_WALL_FAR, CAVE_WALL_FAR_LIGHT, CAVE_WALL_FAR, CAVE_SILHOUETTE});
  cairo_new_path(cr);
  Rng rng("bg_cave_wall");
  // Big slabs of rock, barely lighter than the wall, so the far wall has a grain to slide.
  for (int row = 0; row < 5; ++row) {
    const double y = 40 + row * 100 + rng.Range(-12, 12);
    for (double x = rng.Range(0, 80); x < WIDTH; x += rng.Range(120, 190)) {
      const double w = rng.Range(70, 130);
      const double h = rng.Range(40, 70);
      // An uneven boulder outline, the same for every wrapped copy.
      std::vector<Point> outline;
      for (int k = 0; k < 9; ++k) {
        const double a = k * 6.2831853 / 9;
        const double r = rng.Range(0.75, 1.0);
        outline.push_back({x + std::cos(a) * w / 2 * r, y + std::sin(a) * h / 2 * r});
      }
      Wrapped(cr, WIDTH, 0, [&]() {
        SmoothClosedPath(cr, outline);
        FillVertical(cr, y - h / 2, y + h / 2, CAVE_WALL_FAR_LIGHT.WithAlpha(0.4), CAVE_SILHOUETTE.WithAlpha(0.25));
        cairo_new_path(cr);
      });
    }
  }
  // Strata across the wall.
  for (int i = 0; i < 6; ++i) {
    const double y = 50 + i * 80;
    const double phase = rng.Range(0, 6);
    RidgeLine(cr, [&](double x) { return y + 10 * Wave(x, 2, phase) + 4 * Wave(x, 7, phase * 2); });
    SetColour(cr, CAVE_SILHOUETTE.WithAlpha(0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

// One faint glow round a far seam of crystals, pale so each layer tints it; the layers
// repeat it at their own spacing.
constexpr double GLOW_SIZE = 320;

void DrawGlow(cairo_t* cr) {
  const double x = GLOW_SIZE / 2;
  const double y = GLOW_SIZE / 2 + 10;
  Glow(cr, x, y, GLOW_SIZE / 2 - 2, WHITE.WithAlpha(0.26));
  for (int k = 0; k < 3; ++k) {
    const double cx = x - 12 + k * 12;
    const double h = 20 - std::abs(k - 1) * 7;
    cairo_move_to(cr, cx - 5, y + 10);
    cairo_line_to(cr, cx - 2.5, y + 10 - h);
    cairo_line_to(cr, cx + 1, y + 10 - h - 5);
    cairo_line_to(cr, cx + 5, y + 10);
    cairo_close_path(cr);
  }
  SetColour(cr, WHITE.WithAlpha(0.6));
  cairo_fill(cr);
}

constexpr double HANG_HEIGHT = 256;

void DrawStalactites(cairo_t* cr) {
  Rng rng("bg_cave_stalactites");
  auto ceiling = [](double x) { return 30 + 10 * Wave(x, 3, 0.9) + 6 * Wave(x, 11, 0.2); };
  std::vector<Spike> hanging;
  for (double x = 10; x < WIDTH - 20; x += rng.Range(38, 80)) {
    hanging.push_back({x, rng.Range(26, 60), rng.Range(50, HANG_HEIGHT - 20)});
  }
  CeilingPath(cr, ceiling);
  SpikeRow(cr, hanging, 0, 1);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillVertical(cr, 0, HANG_HEIGHT, CAVE_SILHOUETTE, CAVE_WALL_FAR.Mix(CAVE_SILHOUETTE, 0.3));
  StrokeOutline(cr, 3, CAVE_WALL_FAR_LIGHT.Mix(CAVE_PILLAR, 0.5));
}

constexpr double PILLARS_WIDTH = 640;

// A column where a stalactite met a stalagmite: wide at both ends, a waist in between.
void Pillar(cairo_t* cr, double x, double width, double waist, double lean) {
  const double half = width / 2;
  const double mid = HEIGHT * 0.5 + lean * 20;
  cairo_new_path(cr);
  cairo_move_to(cr, x - half * 1.3, -8);
  cairo_curve_to(cr, x - half, 90, x - waist + lean, mid - 60, x - waist + lean, mid);
  cairo_curve_to(cr, x - waist + lean, mid + 60, x - half, HEIGHT - 90, x - half * 1.4, HEIGHT + 8);
  cairo_line_to(cr, x + half * 1.4, HEIGHT + 8);
  cairo_curve_to(cr, x + half, HEIGHT - 90, x + waist + lean, mid + 60, x + waist + lean, mid);
  cairo_curve_to(cr, x + waist + lean, mid - 60, x + half, 90, x + half * 1.3, -8);
  cairo_close_path(cr);
}

void DrawPillars(cairo_t* cr) {
  struct Column {
    double x, width, waist, lean;
  };
  const Column columns[] = {{150, 150, 34, 0.6}, {470, 180, 44, -0.8}};
  for (const Column& c : columns) {
    {
      Pillar(cr, c.x, c.width, c.waist, c.lean);
      {
        SavedState state(cr);
        FillHorizontalStops(cr, c.x - c.width, c.x + c.width, {CAVE_PILLAR_LIGHT, CAVE_PILLAR, CAVE_WALL_FAR});
        // Drip bands down the column.
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        for (int band = 1; band < 7; ++band) {
          const double y = band * HEIGHT / 7;
          cairo_move_to(cr, c.x - c.width, y);
          cairo_curve_to(cr, c.x - c.width / 3, y + 10, c.x + c.width / 3, y - 6, c.x + c.width, y + 4);
        }
        SetColour(cr, CAVE_SILHOUETTE.WithAlpha(0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      StrokeOutline(cr, 3, CAVE_SILHOUETTE);
    }
  }
}

void DrawCaveRocks(cairo_t* cr) {
  Rng rng("bg_cave_rocks");
  const Rgba edge = OUTLINE;
  auto ceiling = [](double x) { return 46 + 14 * Wave(x, 3, 0.2) + 7 * Wave(x, 8, 1.4); };
  auto floor = [](double x) { return 452 + 16 * Wave(x, 2, 2.2) + 8 * Wave(x, 9, 0.8); };

  std::vector<Spike> hanging;
  for (double x = 20; x < WIDTH; x += rng.Range(50, 95)) {
    hanging.push_back({x, rng.Range(28, 56), rng.Range(50, 150)});
  }
  std::vector<Spike> rising;
  for (double x = 50; x < WIDTH; x += rng.Range(110, 190)) {
    rising.push_back({x, rng.Range(36, 60), rng.Range(40, 100)});
  }

  // Ceiling mass with its stalactites.
  CeilingPath(cr, ceiling);
  SpikeRow(cr, hanging, 0, 1);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillVertical(cr, 0, 200, CAVE_ROCK_DARK, CAVE_ROCK);
  StrokeOutline(cr, 4, edge);
  // Roots of the stalactites blend into the ceiling: paint the ceiling again over the joints.
  CeilingPath(cr, [&](double x) { return ceiling(x) - 2; });
  FillVertical(cr, 0, 200, CAVE_ROCK_DARK, CAVE_ROCK);
  cairo_new_path(cr);
  RidgeLine(cr, [&](double x) { return ceiling(x) + 1; });
  StrokeOutline(cr, 4, edge);
  // Rim light on the left edge of each stalactite that reaches below the ceiling.
  {
    SavedState state(cr);
    cairo_new_path(cr);
    SpikeRow(cr, hanging, 0, 1);
    cairo_clip(cr);
    for (const Spike& s : hanging) {
      if (s.length < ceiling(s.x) + 24) {
        continue;
      }
      Wrapped(cr, WIDTH, 0, [&]() {
        cairo_move_to(cr, s.x - s.width * 0.3, ceiling(s.x) + 4);
        cairo_curve_to(cr, s.x - s.width * 0.2, s.length * 0.5, s.x - 6, s.length - 16, s.x - 2, s.length - 6);
      });
    }
    SetColour(cr, CAVE_ROCK_LIGHT.WithAlpha(0.9));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // Floor with boulders and stalagmites.
  SpikeRow(cr, rising, HEIGHT - 40, -1);
  FillVertical(cr, HEIGHT - 150, HEIGHT, CAVE_ROCK, CAVE_ROCK_DARK);
  StrokeOutline(cr, 4, edge);
  for (int i = 0; i < 7; ++i) {
    const double bx = rng.Range(0, WIDTH);
    const double r = rng.Range(22, 40);
    Wrapped(cr, WIDTH, 0, [&]() {
      EllipsePath(cr, bx, floor(bx) - r * 0.35, r * 1.3, r);
      FillVertical(cr, floor(bx) - r * 1.4, floor(bx) + r, CAVE_ROCK_LIGHT, CAVE_ROCK_DARK);
      StrokeOutline(cr, 4, edge);
    });
  }
  RidgePath(cr, floor, HEIGHT);
  FillVertical(cr, 420, HEIGHT, CAVE_ROCK, CAVE_ROCK_DARK);
  StrokeOutline(cr, 4, edge);
  cairo_new_path(cr);
  RidgeLine(cr, [&](double x) { return floor(x) + 5; });
  SetColour(cr, CAVE_ROCK_LIGHT.WithAlpha(0.8));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void RegisterCaveBackdrop(ArtBook& book) {
  book.Add(Layer("bg_cave_wall", DrawWall));
  SpriteDesc glow = Layer("bg_cave_glow", DrawGlow);
  glow.width = glow.height = static_cast<int>(GLOW_SIZE);
  glow.pivot = {0.5, 0.5};
  book.Add(glow);
  SpriteDesc hanging = Layer("bg_cave_stalactites", DrawStalactites);
  hanging.height = static_cast<int>(HANG_HEIGHT);
  hanging.pivot = {0.5, 1.0};
  book.Add(hanging);
  // Two columns, repeated by the layer with a gap.
  SpriteDesc pillars = Layer("bg_cave_pillars", DrawPillars);
  pillars.width = static_cast<int>(PILLARS_WIDTH);
  book.Add(pillars);
  book.Add(Layer("bg_cave_rocks", DrawCaveRocks));
}

const ArtSet CAVE_BACKDROP("cave_backdrop", RegisterCaveBackdrop);

}  // namespace

}  // namespace game::art
