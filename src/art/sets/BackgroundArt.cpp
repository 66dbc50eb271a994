// Sky and parallax layers. Each layer repeats horizontally: its shapes are functions with a
// 1024 px period, and anything placed near an edge is drawn again one period over.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Palette.h"
#include "art/Rng.h"

namespace game::art {

namespace {

using namespace palette;

constexpr double WIDTH = 1024;
constexpr double HEIGHT = 512;
constexpr double TAU = 6.28318530717958647692;

double Wave(double x, int cycles, double phase) { return std::sin(TAU * cycles * x / WIDTH + phase); }

// Distance along x on a loop of one layer width.
double LoopDistance(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), WIDTH);
  return std::min(d, WIDTH - d);
}

void RidgePath(cairo_t* cr, const std::function<double(double)>& ridge, double bottom) {
  cairo_new_path(cr);
  cairo_move_to(cr, -4, bottom + 4);
  for (double x = -4; x <= WIDTH + 4; x += 2) {
    cairo_line_to(cr, x, ridge(x));
  }
  cairo_line_to(cr, WIDTH + 4, bottom + 4);
  cairo_close_path(cr);
}

void RidgeLine(cairo_t* cr, const std::function<double(double)>& ridge) {
  cairo_new_path(cr);
  for (double x = -4; x <= WIDTH + 4; x += 2) {
    cairo_line_to(cr, x, ridge(x));
  }
}

struct Peak {
  double x;
  double top;
  double slope;
};

double PeakRidge(const std::vector<Peak>& peaks, double base, double x) {
  double y = base;
  for (const Peak& p : peaks) {
    const double d = LoopDistance(x, p.x);
    // Rounded summit, straight flanks.
    const double flank = p.top + p.slope * std::sqrt(d * d + 60.0);
    y = std::min(y, flank);
  }
  return y + 3 * Wave(x, 17, 0.3) + 2 * Wave(x, 29, 1.1);
}

void MountainRange(cairo_t* cr, const std::vector<Peak>& peaks, double base, Rgba top, Rgba bottom, Rgba edge,
                   double snowLine) {
  auto ridge = [&](double x) { return PeakRidge(peaks, base, x); };
  RidgePath(cr, ridge, HEIGHT);
  SavedState state(cr);
  FillVertical(cr, 60, HEIGHT, top, bottom);
  cairo_clip(cr);
  // Shaded east faces: light comes from the left.
  for (const Peak& p : peaks) {
    Wrapped(cr, WIDTH, 0, [&]() {
      cairo_move_to(cr, p.x, p.top - 4);
      cairo_line_to(cr, p.x + 300 * p.slope * 0.35, HEIGHT);
      cairo_line_to(cr, p.x + 300 * p.slope * 1.3, HEIGHT);
      cairo_close_path(cr);
    });
  }
  SetColour(cr, edge.WithAlpha(0.22));
  cairo_fill(cr);
  if (snowLine > 0) {
    cairo_new_path(cr);
    cairo_move_to(cr, -4, -4);
    cairo_line_to(cr, WIDTH + 4, -4);
    for (double x = WIDTH + 4; x >= -4; x -= 8) {
      const double zig = (static_cast<int>(std::round(x / 8)) % 2 == 0) ? 6 : -4;
      cairo_line_to(cr, x, snowLine + zig + 10 * Wave(x, 7, 0.5));
    }
    cairo_close_path(cr);
    FillVertical(cr, 0, snowLine + 20, SNOW, SNOW.Mix(top, 0.3));
    StrokeOutline(cr, 2, edge.WithAlpha(0.5));
  }
  cairo_reset_clip(cr);
  RidgeLine(cr, ridge);
  StrokeOutline(cr, 3, edge);
}

void DrawSky(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 64, HEIGHT);
  FillVerticalStops(cr, 0, HEIGHT, {SKY_TOP, SKY_MID, SKY_MID.Mix(SKY_HORIZON, 0.5), SKY_HORIZON});
  cairo_new_path(cr);
}

void DrawMountains(cairo_t* cr) {
  const std::vector<Peak> far{{80, 150, 0.9}, {330, 110, 0.8}, {560, 170, 1.0}, {800, 125, 0.85}};
  MountainRange(cr, far, 380, MOUNTAIN_FAR, MOUNTAIN_FAR.Mix(SKY_HORIZON, 0.5), MOUNTAIN.Mix(MOUNTAIN_FAR, 0.3), 175);
  const std::vector<Peak> near{{200, 230, 0.75}, {450, 270, 0.9}, {690, 210, 0.7}, {940, 260, 0.8}};
  MountainRange(cr, near, 430, MOUNTAIN, MOUNTAIN_DARK.Mix(SKY_HORIZON, 0.25), MOUNTAIN_DARK.Mix(OUTLINE, 0.35), 262);
  // Haze at the foot so the hills in front separate.
  cairo_rectangle(cr, 0, 380, WIDTH, HEIGHT - 380);
  FillVertical(cr, 380, HEIGHT, SKY_HORIZON.WithAlpha(0), SKY_HORIZON.WithAlpha(0.55));
  cairo_new_path(cr);
}

void RoundTree(cairo_t* cr, double x, double ground, double size, Rgba crownTop, Rgba crownBottom) {
  RoundedRect(cr, x - size * 0.12, ground - size * 0.9, size * 0.24, size * 0.95, size * 0.08);
  FillVertical(cr, ground - size, ground, WOOD, WOOD_DARK);
  StrokeOutline(cr, 3, TREE_DARK.Mix(OUTLINE, 0.6));
  const double cy = ground - size * 1.15;
  PaintBlob(cr,
            {{x, cy - size * 0.25, size * 0.45},
             {x - size * 0.38, cy + size * 0.08, size * 0.36},
             {x + size * 0.38, cy + size * 0.05, size * 0.38},
             {x, cy + size * 0.18, size * 0.4}},
            cy - size * 0.7, cy + size * 0.6, crownTop, crownBottom, TREE_DARK.Mix(OUTLINE, 0.6), 3);
  Shine(cr, x - size * 0.15, cy - size * 0.35, size * 0.25, size * 0.16, 0.35);
}

void PineTree(cairo_t* cr, double x, double ground, double size) {
  cairo_rectangle(cr, x - size * 0.07, ground - size * 0.3, size * 0.14, size * 0.32);
  FillFlat(cr, WOOD_DARK);
  StrokeOutline(cr, 2.5, TREE_DARK.Mix(OUTLINE, 0.6));
  for (int tier = 0; tier < 3; ++tier) {
    const double base = ground - size * (0.25 + tier * 0.32);
    const double half = size * (0.42 - tier * 0.09);
    cairo_move_to(cr, x - half, base);
    cairo_curve_to(cr, x - half * 0.4, base - size * 0.2, x - size * 0.05, base - size * 0.42, x, base - size * 0.5);
    cairo_curve_to(cr, x + size * 0.05, base - size * 0.42, x + half * 0.4, base - size * 0.2, x + half, base);
    cairo_close_path(cr);
    FillVertical(cr, base - size * 0.5, base, TREE.Mix(GRASS, 0.3), TREE_DARK);
    StrokeOutline(cr, 2.5, TREE_DARK.Mix(OUTLINE, 0.6));
  }
}

void DrawHills(cairo_t* cr) {
  auto farRidge = [](double x) { return 270 + 40 * Wave(x, 2, 0.4) + 22 * Wave(x, 5, 2.0) + 8 * Wave(x, 11, 0.7); };
  auto nearRidge = [](double x) { return 360 + 34 * Wave(x, 3, 1.3) + 16 * Wave(x, 7, 0.2); };
  const Rgba edge = HILL_DARK.Mix(OUTLINE, 0.45);

  // Far hills with small trees along the crest.
  Rng rng("bg_hills");
  std::vector<double> farTrees;
  for (int i = 0; i < 12; ++i) {
    farTrees.push_back(rng.Range(0, WIDTH));
  }
  for (double tx : farTrees) {
    const double size = rng.Range(26, 40);
    Wrapped(cr, WIDTH, 0, [&]() {
      if (static_cast<int>(tx) % 3 == 0) {
        PineTree(cr, tx, farRidge(tx) + 8, size * 1.4);
      } else {
        RoundTree(cr, tx, farRidge(tx) + 8, size, HILL_FAR.Mix(GRASS_LIGHT, 0.3), HILL.Mix(HILL_FAR, 0.4));
      }
    });
  }
  RidgePath(cr, farRidge, HEIGHT);
  FillVertical(cr, 200, HEIGHT, HILL_FAR, HILL_FAR.Mix(HILL, 0.6));
  StrokeOutline(cr, 3, edge);

  std::vector<double> nearTrees{60, 250, 420, 610, 760, 900};
  for (double tx : nearTrees) {
    const double size = rng.Range(52, 70);
    Wrapped(cr, WIDTH, 0, [&]() {
      if (static_cast<int>(tx) % 4 == 2) {
        PineTree(cr, tx, nearRidge(tx) + 10, size * 1.6);
      } else {
        RoundTree(cr, tx, nearRidge(tx) + 10, size, GRASS.Mix(GRASS_LIGHT, 0.4), TREE);
      }
    });
  }
  RidgePath(cr, nearRidge, HEIGHT);
  FillVertical(cr, 300, HEIGHT, HILL, HILL_DARK);
  {
    SavedState state(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Sunlit rim along the crest.
    RidgeLine(cr, [&](double x) { return nearRidge(x) + 6; });
    SetColour(cr, GRASS_LIGHT.WithAlpha(0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Bushes dotted over the slope.
    for (int i = 0; i < 9; ++i) {
      const double bx = rng.Range(0, WIDTH);
      const double by = nearRidge(bx) + rng.Range(40, 110);
      const double r = rng.Range(10, 16);
      Wrapped(cr, WIDTH, 0, [&]() {
        PaintBlob(cr, {{bx - r * 0.8, by, r * 0.8}, {bx, by - r * 0.4, r}, {bx + r * 0.8, by, r * 0.75}}, by - r * 1.4,
                  by + r, GRASS.Mix(GRASS_LIGHT, 0.3), HILL_DARK, edge, 2.5);
      });
    }
  }
  RidgePath(cr, nearRidge, HEIGHT);
  cairo_new_path(cr);
  RidgeLine(cr, nearRidge);
  StrokeOutline(cr, 3, edge);
}

struct Spike {
  double x;
  double width;
  double length;
};

// Stalactites hang from the ceiling (down = +1); stalagmites rise from the floor (down = -1).
void SpikeRow(cairo_t* cr, const std::vector<Spike>& spikes, double root, double down) {
  for (const Spike& s : spikes) {
    Wrapped(cr, WIDTH, 0, [&]() {
      const double tip = root + down * s.length;
      cairo_move_to(cr, s.x - s.width / 2, root - down * 10);
      cairo_curve_to(cr, s.x - s.width * 0.35, root + down * s.length * 0.4, s.x - 4, tip - down * 12, s.x, tip);
      cairo_curve_to(cr, s.x + 4, tip - down * 12, s.x + s.width * 0.35, root + down * s.length * 0.4,
                     s.x + s.width / 2, root - down * 10);
      cairo_close_path(cr);
    });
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
  cairo_new_path(cr);
  cairo_move_to(cr, -4, -4);
  for (double x = -4; x <= WIDTH + 4; x += 2) {
    cairo_line_to(cr, x, ceiling(x));
  }
  cairo_line_to(cr, WIDTH + 4, -4);
  cairo_close_path(cr);
  SpikeRow(cr, hanging, 0, 1);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillVertical(cr, 0, 200, CAVE_ROCK_DARK, CAVE_ROCK);
  StrokeOutline(cr, 4, edge);
  // Roots of the stalactites blend into the ceiling: paint the ceiling again over the joints.
  cairo_new_path(cr);
  cairo_move_to(cr, -4, -4);
  for (double x = -4; x <= WIDTH + 4; x += 2) {
    cairo_line_to(cr, x, ceiling(x) - 2);
  }
  cairo_line_to(cr, WIDTH + 4, -4);
  cairo_close_path(cr);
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

void DrawCloud(cairo_t* cr, const std::vector<Disc>& puffs, double top, double bottom) {
  PaintBlob(cr, puffs, top, bottom, CLOUD, CLOUD_SHADE, CLOUD_EDGE, 3);
  Shine(cr, puffs[1].x - puffs[1].r * 0.3, puffs[1].y - puffs[1].r * 0.4, puffs[1].r * 0.5, puffs[1].r * 0.3, 0.8);
}

const std::vector<Disc> BIG_CLOUD{{60, 82, 34}, {112, 58, 44}, {168, 66, 38}, {206, 86, 28}, {130, 90, 30}};
const std::vector<Disc> SMALL_CLOUD{{50, 62, 26}, {92, 44, 32}, {138, 58, 28}, {96, 68, 24}};

// A band of clouds that repeats every layer width, for a sky that scrolls without end.
void DrawCloudBand(cairo_t* cr) {
  struct Placed {
    double x, y, scale;
    bool big;
  };
  const Placed clouds[] = {
      {40, 20, 0.9, true}, {330, 90, 0.7, false}, {560, 10, 1.0, false}, {790, 60, 0.8, true}, {960, 120, 0.55, false}};
  for (const Placed& cloud : clouds) {
    // Drawn a layer width to each side too, so a cloud cut by one edge goes on at the other.
    for (double shift : {-WIDTH, 0.0, WIDTH}) {
      SavedState state(cr);
      cairo_translate(cr, cloud.x + shift, cloud.y);
      cairo_scale(cr, cloud.scale, cloud.scale);
      if (cloud.big) {
        DrawCloud(cr, BIG_CLOUD, 14, 118);
      } else {
        DrawCloud(cr, SMALL_CLOUD, 10, 88);
      }
    }
  }
}

SpriteDesc Layer(const char* name, DrawFn draw) {
  SpriteDesc desc;
  desc.name = name;
  desc.width = static_cast<int>(WIDTH);
  desc.height = static_cast<int>(HEIGHT);
  desc.pixelsPerUnit = 64;
  desc.pivot = {0.5, 0.0};
  desc.draw = std::move(draw);
  return desc;
}

void RegisterBackgrounds(ArtBook& book) {
  SpriteDesc sky;
  sky.name = "sky_gradient";
  sky.width = 64;
  sky.height = static_cast<int>(HEIGHT);
  sky.pixelsPerUnit = 64;
  sky.draw = DrawSky;
  book.Add(sky);
  book.Add(Layer("bg_mountains", DrawMountains));
  book.Add(Layer("bg_hills", DrawHills));
  book.Add(Layer("bg_cave_rocks", DrawCaveRocks));

  SpriteDesc cloud;
  cloud.name = "cloud_1";
  cloud.width = 256;
  cloud.height = 128;
  cloud.pixelsPerUnit = 64;
  cloud.draw = [](cairo_t* cr) { DrawCloud(cr, BIG_CLOUD, 14, 118); };
  book.Add(cloud);
  cloud.name = "cloud_2";
  cloud.width = 192;
  cloud.height = 96;
  cloud.draw = [](cairo_t* cr) { DrawCloud(cr, SMALL_CLOUD, 10, 88); };
  book.Add(cloud);

  SpriteDesc band = Layer("bg_clouds", DrawCloudBand);
  band.height = 256;
  band.pivot = {0.5, 0.5};
  book.Add(band);
}

const ArtSet BACKGROUNDS("backgrounds", RegisterBackgrounds);

}  // namespace

}  // namespace game::art
