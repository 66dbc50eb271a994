// Sky and parallax layers. Each layer repeats horizontally: its shapes are functions with a
// 1024 px period, and anything placed near an edge is drawn again one period over.
#include <algorithm>
#include <cmath>
#include <functional>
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

// The colours of the open country at one time of day.
struct Daylight {
  // DAY and DUSK fill these by position, so a new colour must go into the same place in both.
  Rgba skyTop, skyMid, horizon;
  Rgba mountainFar, mountain, mountainDark, snow;
  Rgba hillFar, hill, hillDark, grass, grassLight, tree, treeDark, wood, woodDark;
};

constexpr Daylight DAY{SKY_TOP, SKY_MID,   SKY_HORIZON, MOUNTAIN_FAR, MOUNTAIN, MOUNTAIN_DARK, SNOW, HILL_FAR,
                       HILL,    HILL_DARK, GRASS,       GRASS_LIGHT,  TREE,     TREE_DARK,     WOOD, WOOD_DARK};

// Evening: a violet sky over an orange horizon, the land cooled and darkened, warm rims.
constexpr Daylight DUSK{Hex(0x2e2f63), Hex(0x7b5690), Hex(0xffad6b), Hex(0xa88aae), Hex(0x725f90), Hex(0x52446f),
                        Hex(0xf9cdbd), Hex(0x62806b), Hex(0x456a55), Hex(0x32503f), Hex(0x4e7c51), Hex(0xe0b36e),
                        Hex(0x2f5541), Hex(0x223e31), Hex(0x7a5646), Hex(0x553a2f)};

// The top is a y coordinate, so a smaller value is a higher peak. The slope is the drop in pixels
// for each pixel sideways, and it also sets how wide the shaded face is.
struct Peak {
  double x;
  double top;
  double slope;
};

// The ridge is the highest of all flanks at x, and base is the level between peaks. LoopDistance
// measures around the layer's edge, so a peak near one side also raises the other.
double PeakRidge(const std::vector<Peak>& peaks, double base, double x) {
  double y = base;
  for (const Peak& p : peaks) {
    const double d = LoopDistance(x, p.x);
    // Rounded summit, straight flanks.
    const double flank = p.top + p.slope * std::sqrt(d * d + 60.0);
    y = std::min(y, flank);
  }
  // The ripple is added after the minimum, so it roughens the flat base as well as the flanks.
  return y + 3 * Wave(x, 17, 0.3) + 2 * Wave(x, 29, 1.1);
}

// Fills the silhouette, clips to it, lays shade and snow inside, then lifts the clip and draws the
// ridge line. A snowLine of zero or less leaves the snow out.
void MountainRange(cairo_t* cr, const std::vector<Peak>& peaks, double base, Rgba top, Rgba bottom, Rgba edge,
                   double snowLine, Rgba snow) {
  auto ridge = [&](double x) { return PeakRidge(peaks, base, x); };
  RidgePath(cr, ridge, HEIGHT);
  SavedState state(cr);
  FillVertical(cr, 60, HEIGHT, top, bottom);
  cairo_clip(cr);
  // Shaded east faces: light comes from the left.
  for (const Peak& p : peaks) {
    Wrapped(cr, WIDTH, 0, [&]() {
      cairo_move_to(cr, p.x, p.top - 4);
      // The shaded wedge opens to the right of the summit. For slope 0.9 its foot runs from 94.5
      // to 351 pixels beyond the peak.
      cairo_line_to(cr, p.x + 300 * p.slope * 0.35, HEIGHT);
      cairo_line_to(cr, p.x + 300 * p.slope * 1.3, HEIGHT);
      cairo_close_path(cr);
    });
  }
  // All wedges are gathered in one path and filled once, so the translucent shade does not double
  // where they overlap.
  SetColour(cr, edge.WithAlpha(0.22));
  cairo_fill(cr);
  if (snowLine > 0) {
    cairo_new_path(cr);
    // The snow is one sheet from above the picture down to the snow line. The clip cuts it to the
    // mountains, so a summit well below the line stays bare.
    cairo_move_to(cr, -4, -4);
    cairo_line_to(cr, WIDTH + 4, -4);
    for (double x = WIDTH + 4; x >= -4; x -= 8) {
      // Alternate steps form the teeth. At x 1028 the rounded index is 129, odd, so the edge lifts
      // by 4; at 1020 it is 128, even, so it drops by 6.
      const double zig = (static_cast<int>(std::round(x / 8)) % 2 == 0) ? 6 : -4;
      cairo_line_to(cr, x, snowLine + zig + 10 * Wave(x, 7, 0.5));
    }
    cairo_close_path(cr);
    FillVertical(cr, 0, snowLine + 20, snow, snow.Mix(top, 0.3));
    StrokeOutline(cr, 2, edge.WithAlpha(0.5));
  }
  // With the clip still on, the outer half of the ridge stroke would be cut away.
  cairo_reset_clip(cr);
  RidgeLine(cr, ridge);
  StrokeOutline(cr, 3, edge);
}

void DrawSky(cairo_t* cr, const Daylight& d) {
  // The sky changes with height alone, so a strip 64 pixels wide, the width of its sprite, is
  // enough.
  cairo_rectangle(cr, 0, 0, 64, HEIGHT);
  FillVerticalStops(cr, 0, HEIGHT, {d.skyTop, d.skyMid, d.skyMid.Mix(d.horizon, 0.5), d.horizon});
  cairo_new_path(cr);
}

// The far range is painted first and mixed towards the horizon colour, so it looks paler and more
// distant than the near one that overlaps it.
void DrawMountains(cairo_t* cr, const Daylight& d) {
  const std::vector<Peak> far{{80, 150, 0.9}, {330, 110, 0.8}, {560, 170, 1.0}, {800, 125, 0.85}};
  MountainRange(cr, far, 380, d.mountainFar, d.mountainFar.Mix(d.horizon, 0.5), d.mountain.Mix(d.mountainFar, 0.3), 175,
                d.snow);
  const std::vector<Peak> near{{200, 230, 0.75}, {450, 270, 0.9}, {690, 210, 0.7}, {940, 260, 0.8}};
  MountainRange(cr, near, 430, d.mountain, d.mountainDark.Mix(d.horizon, 0.25), d.mountainDark.Mix(OUTLINE, 0.35), 262,
                d.snow);
  // Haze at the foot so the hills in front separate.
  cairo_rectangle(cr, 0, 380, WIDTH, HEIGHT - 380);
  // Both ends use the horizon colour and just the alpha changes, so the haze fades in without a
  // tint of its own.
  FillVertical(cr, 380, HEIGHT, d.horizon.WithAlpha(0), d.horizon.WithAlpha(0.55));
  cairo_new_path(cr);
}

// All measures scale with size. The trunk goes 0.05 of the size below ground, which avoids a gap
// on a sloping crest, and the crown hides its upper end. The crown's top is 1.85 sizes above
// ground, 111 pixels for a size of 60.
void RoundTree(cairo_t* cr, const Daylight& d, double x, double ground, double size, Rgba crownTop, Rgba crownBottom) {
  RoundedRect(cr, x - size * 0.12, ground - size * 0.9, size * 0.24, size * 0.95, size * 0.08);
  FillVertical(cr, ground - size, ground, d.wood, d.woodDark);
  StrokeOutline(cr, 3, d.treeDark.Mix(OUTLINE, 0.6));
  const double cy = ground - size * 1.15;
  PaintBlob(cr,
            {{x, cy - size * 0.25, size * 0.45},
             {x - size * 0.38, cy + size * 0.08, size * 0.36},
             {x + size * 0.38, cy + size * 0.05, size * 0.38},
             {x, cy + size * 0.18, size * 0.4}},
            cy - size * 0.7, cy + size * 0.6, crownTop, crownBottom, d.treeDark.Mix(OUTLINE, 0.6), 3);
  Shine(cr, x - size * 0.15, cy - size * 0.35, size * 0.25, size * 0.16, 0.35);
}

void PineTree(cairo_t* cr, const Daylight& d, double x, double ground, double size) {
  cairo_rectangle(cr, x - size * 0.07, ground - size * 0.3, size * 0.14, size * 0.32);
  FillFlat(cr, d.woodDark);
  StrokeOutline(cr, 2.5, d.treeDark.Mix(OUTLINE, 0.6));
  // Tiers go from bottom to top, each painted over the one below. A tier is 0.5 of the size tall
  // but the step is 0.32, so they overlap by 0.18. The tip ends 1.39 sizes above ground.
  for (int tier = 0; tier < 3; ++tier) {
    const double base = ground - size * (0.25 + tier * 0.32);
    const double half = size * (0.42 - tier * 0.09);
    cairo_move_to(cr, x - half, base);
    cairo_curve_to(cr, x - half * 0.4, base - size * 0.2, x - size * 0.05, base - size * 0.42, x, base - size * 0.5);
    cairo_curve_to(cr, x + size * 0.05, base - size * 0.42, x + half * 0.4, base - size * 0.2, x + half, base);
    cairo_close_path(cr);
    FillVertical(cr, base - size * 0.5, base, d.tree.Mix(d.grass, 0.3), d.treeDark);
    StrokeOutline(cr, 2.5, d.treeDark.Mix(OUTLINE, 0.6));
  }
}

// Works from back to front: far trees, far hill, near trees, near hill, bushes. Each hill is
// filled after its trees and covers the feet of their trunks, which are set 8 or 10 pixels below
// the crest.
void DrawHills(cairo_t* cr, const Daylight& d) {
  auto farRidge = [](double x) { return 270 + 40 * Wave(x, 2, 0.4) + 22 * Wave(x, 5, 2.0) + 8 * Wave(x, 11, 0.7); };
  auto nearRidge = [](double x) { return 360 + 34 * Wave(x, 3, 1.3) + 16 * Wave(x, 7, 0.2); };
  const Rgba edge = d.hillDark.Mix(OUTLINE, 0.45);

  // Far hills with small trees along the crest.
  Rng rng("bg_hills");
  std::vector<double> farTrees;
  for (int i = 0; i < 12; ++i) {
    // All positions are drawn before the first size. The generator is shared by everything below,
    // so one more draw here would change the later trees and bushes too.
    farTrees.push_back(rng.Range(0, WIDTH));
  }
  for (double tx : farTrees) {
    // Taken outside the Wrapped callback, so that a tree repeated over the edge has the same size
    // in both places.
    const double size = rng.Range(26, 40);
    Wrapped(cr, WIDTH, 0, [&]() {
      // The position picks the kind, so no extra random number is used. A tree at 300.7 truncates
      // to 300, which divides by 3 and gives a pine.
      if (static_cast<int>(tx) % 3 == 0) {
        PineTree(cr, d, tx, farRidge(tx) + 8, size * 1.4);
      } else {
        RoundTree(cr, d, tx, farRidge(tx) + 8, size, d.hillFar.Mix(d.grassLight, 0.3), d.hill.Mix(d.hillFar, 0.4));
      }
    });
  }
  RidgePath(cr, farRidge, HEIGHT);
  FillVertical(cr, 200, HEIGHT, d.hillFar, d.hillFar.Mix(d.hill, 0.6));
  StrokeOutline(cr, 3, edge);

  std::vector<double> nearTrees{60, 250, 420, 610, 760, 900};
  for (double tx : nearTrees) {
    const double size = rng.Range(52, 70);
    Wrapped(cr, WIDTH, 0, [&]() {
      // Of the fixed positions, 250 and 610 leave a remainder of 2 and become pines; the other
      // four are round trees.
      if (static_cast<int>(tx) % 4 == 2) {
        PineTree(cr, d, tx, nearRidge(tx) + 10, size * 1.6);
      } else {
        RoundTree(cr, d, tx, nearRidge(tx) + 10, size, d.grass.Mix(d.grassLight, 0.4), d.tree);
      }
    });
  }
  RidgePath(cr, nearRidge, HEIGHT);
  FillVertical(cr, 300, HEIGHT, d.hill, d.hillDark);
  {
    SavedState state(cr);
    // The rim and the bushes stay inside the near hill, and the saved state lifts this clip again
    // afterwards.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Sunlit rim along the crest.
    RidgeLine(cr, [&](double x) { return nearRidge(x) + 6; });
    SetColour(cr, d.grassLight.WithAlpha(0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Bushes dotted over the slope.
    for (int i = 0; i < 9; ++i) {
      const double bx = rng.Range(0, WIDTH);
      // Bushes sit 40 to 110 pixels below the crest at their own x, so they follow the shape of
      // the hill.
      const double by = nearRidge(bx) + rng.Range(40, 110);
      const double r = rng.Range(10, 16);
      Wrapped(cr, WIDTH, 0, [&]() {
        PaintBlob(cr, {{bx - r * 0.8, by, r * 0.8}, {bx, by - r * 0.4, r}, {bx + r * 0.8, by, r * 0.75}}, by - r * 1.4,
                  by + r, d.grass.Mix(d.grassLight, 0.3), d.hillDark, edge, 2.5);
      });
    }
  }
  RidgePath(cr, nearRidge, HEIGHT);
  cairo_new_path(cr);
  // The crest is outlined last, so neither the rim nor a bush covers the line.
  RidgeLine(cr, nearRidge);
  StrokeOutline(cr, 3, edge);
}

// A low evening sun in its own haze; the backdrop hangs it between sky and mountains.
void DrawDuskSun(cairo_t* cr) {
  // The glow's radius of 158 stays just inside the sprite, which is 320 pixels square and centred
  // on 160, so the haze is not cut off square.
  Glow(cr, 160, 160, 158, Hex(0xffb36b, 0.55));
  CirclePath(cr, 160, 160, 62);
  // The bright centre is set up and to the left of the disc's own centre.
  FillRadial(cr, 150, 148, 70, Hex(0xfff1c4), Hex(0xffa257));
  cairo_new_path(cr);
}

// The highlight is placed on the second puff, so a list needs at least two. In both clouds below
// the second is the largest and highest.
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
      // Moving before scaling keeps x and y in layer pixels. The cloud at 960 with scale 0.55
      // reaches about 1051, so 27 pixels are cut at the right edge and the copy shifted by one
      // width to the left shows them.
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

void RegisterBackgrounds(ArtBook& book) {
  SpriteDesc sky;
  sky.name = "sky_gradient";
  sky.width = 64;
  sky.height = static_cast<int>(HEIGHT);
  sky.pixelsPerUnit = 64;
  sky.draw = [](cairo_t* cr) { DrawSky(cr, DAY); };
  book.Add(sky);
  book.Add(Layer("bg_mountains", [](cairo_t* cr) { DrawMountains(cr, DAY); }));
  book.Add(Layer("bg_hills", [](cairo_t* cr) { DrawHills(cr, DAY); }));
  // The description is used again for dusk: size and scale carry over, and the name and drawing
  // are replaced.
  sky.name = "sky_dusk";
  sky.draw = [](cairo_t* cr) { DrawSky(cr, DUSK); };
  book.Add(sky);
  book.Add(Layer("bg_dusk_mountains", [](cairo_t* cr) { DrawMountains(cr, DUSK); }));
  book.Add(Layer("bg_dusk_hills", [](cairo_t* cr) { DrawHills(cr, DUSK); }));
  SpriteDesc sun;
  sun.name = "bg_dusk_sun";
  sun.width = 320;
  sun.height = 320;
  sun.pixelsPerUnit = LAYER_PIXELS_PER_UNIT;
  sun.draw = DrawDuskSun;
  book.Add(sun);

  SpriteDesc cloud;
  cloud.name = "cloud_1";
  cloud.width = 256;
  cloud.height = 128;
  cloud.pixelsPerUnit = 64;
  cloud.draw = [](cairo_t* cr) { DrawCloud(cr, BIG_CLOUD, 14, 118); };
  book.Add(cloud);
  // The scale of 64 pixels per unit carries over from the first cloud.
  cloud.name = "cloud_2";
  cloud.width = 192;
  cloud.height = 96;
  cloud.draw = [](cairo_t* cr) { DrawCloud(cr, SMALL_CLOUD, 10, 88); };
  book.Add(cloud);

  SpriteDesc band = Layer("bg_clouds", DrawCloudBand);
  // The band is cut to 256 pixels, which is enough because the lowest cloud ends near y 171. Its
  // pivot is the centre of that shorter strip.
  band.height = 256;
  band.pivot = {0.5, 0.5};
  book.Add(band);
}

// Passes the registration function to ArtSet during start-up, under the name of this set.
const ArtSet BACKGROUNDS("backgrounds", RegisterBackgrounds);

}  // namespace

}  // namespace game::art
