// Pickups, hazards, arrows and particles.
#include <cmath>
#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Emblems.h"
#include "art/Materials.h"
#include "art/Palette.h"
#include "art/Rng.h"

namespace game::art {

namespace {

using namespace palette;

// Draws small sprites with cairo and adds them to the art book: a key, spikes, a saw, coins, a
// heart, a bow, arrows and particles. RegisterPickups is the hub, pairing each name, size and
// pivot with a drawing function or a lambda over a shared emblem. The drawers keep no state
// between calls and work in fixed pixel coordinates, so the sizes given at registration must match
// them. Animated sprites are one drawing repeated with a different angle per frame.
constexpr double PI = 3.14159265358979323846;
constexpr std::array<double, 2> BOTTOM{0.5, 0.0};
constexpr std::array<double, 2> CENTRE{0.5, 0.5};

// Dark steel teeth reddened towards their roots on a base striped red and black, so a
// row of spikes reads as danger on grass, at dusk and on cave rock alike.
void DrawSpikes(cairo_t* cr) {
  for (int i = 0; i < 4; ++i) {
    // Tooth centres fall at 16, 48, 80 and 112. Each tooth is 28 px wide, which leaves 4 px
    // between neighbours and 2 px at either end of the 128 px tile.
    const double x = 16 + i * 32;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 14, 50);
    cairo_line_to(cr, x, 4);
    cairo_line_to(cr, x + 14, 50);
    cairo_close_path(cr);
    FillVertical(cr, 4, 50, STEEL_LIGHT, STEEL_DARK.Mix(RED_DARK, 0.55));
    StrokeOutline(cr, OUTLINE_WIDTH);
    // Lit left face.
    cairo_move_to(cr, x - 9, 48);
    cairo_line_to(cr, x - 1, 12);
    cairo_line_to(cr, x, 48);
    cairo_close_path(cr);
    SetColour(cr, WHITE.WithAlpha(0.45));
    cairo_fill(cr);
  }
  // The base starts at y 46 while the teeth run down to 50, so it has to be painted after them to
  // cover their roots.
  RoundedRect(cr, 2, 46, 124, 16, 5);
  FillVertical(cr, 46, 62, IRON_DARK, OUTLINE);
  cairo_save(cr);
  RoundedRect(cr, 2, 46, 124, 16, 5);
  cairo_clip(cr);
  // Stripes start at -8, 16, 40, 64, 88 and 112 and lean 12 px to the right. The first and last
  // run past the base, so the clip trims them to its rounded shape.
  for (double stripe = -8; stripe < 136; stripe += 24) {
    PolygonPath(cr, {{stripe, 62}, {stripe + 12, 62}, {stripe + 24, 46}, {stripe + 12, 46}});
    FillFlat(cr, RED);
  }
  cairo_restore(cr);
  // The path is built again because the stripes replaced it and cairo_restore does not bring a
  // path back. Stroking last keeps the red off the border.
  RoundedRect(cr, 2, 46, 124, 16, 5);
  StrokeOutline(cr, OUTLINE_WIDTH);
}

// The blade turned by `turn` radians. A spinning blade shows a blur ring instead of
// streaks, so frames a fifth of a tooth apart loop without a jump.
void DrawSaw(cairo_t* cr, double turn, bool spinning) {
  const double c = 80;
  // The spin frames in RegisterPickups divide by the same 18, so change both together or the loop
  // will jump.
  const int teeth = 18;
  cairo_new_path(cr);
  for (int i = 0; i < teeth; ++i) {
    const double a = turn + i * 2 * PI / teeth;
    const double b = a + 2 * PI / teeth;
    cairo_line_to(cr, c + 62 * std::cos(a), c + 62 * std::sin(a));
    // A tooth spans 20 degrees, about 0.35 radians, and its tip sits 0.12 past the root, so the
    // teeth lean to one side.
    cairo_line_to(cr, c + 77 * std::cos(a + 0.12), c + 77 * std::sin(a + 0.12));
    cairo_line_to(cr, c + 62 * std::cos(b), c + 62 * std::sin(b));
  }
  cairo_close_path(cr);
  FillRadial(cr, c - 20, c - 20, 100, STEEL_LIGHT, STEEL_DARK);
  StrokeOutline(cr, OUTLINE_WIDTH);
  CirclePath(cr, c, c, 52);
  FillVertical(cr, c - 52, c + 52, STEEL, STEEL_DARK);
  StrokeOutline(cr, 2, STEEL_DARK.Mix(OUTLINE, 0.4));
  if (spinning) {
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 40, 0, 2 * PI);
    StrokeOutline(cr, 6, WHITE.WithAlpha(0.3));
  } else {
    // Spin streaks.
    for (int i = 0; i < 3; ++i) {
      const double a = i * 2 * PI / 3;
      cairo_new_path(cr);
      cairo_arc(cr, c, c, 40, a, a + 0.9);
      StrokeOutline(cr, 4, WHITE.WithAlpha(0.5));
    }
  }
  CirclePath(cr, c, c, 20);
  FillVertical(cr, c - 20, c + 20, RED_LIGHT, RED_DARK);
  StrokeOutline(cr, OUTLINE_WIDTH);
  // The rivets ignore `turn`. They repeat only every 90 degrees, so turning them with the 20
  // degree loop would make them jump at its end.
  for (int i = 0; i < 4; ++i) {
    const double a = PI / 4 + i * PI / 2;
    Rivet(cr, c + 11 * std::cos(a), c + 11 * std::sin(a), 3);
  }
}

void DrawArrow(cairo_t* cr, bool left) {
  SavedState state(cr);
  if (left) {
    // Mirrors x to 116 - x, so the tip at 113 lands on 3. The 116 is the sprite's registered
    // width.
    cairo_translate(cr, 116, 0);
    cairo_scale(cr, -1, 1);
  }
  const double mid = 10;
  // Fletching.
  for (double dir : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 4, mid + dir * 8);
    cairo_line_to(cr, 14, mid + dir * 8);
    cairo_line_to(cr, 28, mid + dir * 1);
    cairo_line_to(cr, 12, mid + dir * 1);
    cairo_close_path(cr);
    FillVertical(cr, mid - 8, mid + 8, RED_LIGHT, RED_DARK);
    StrokeOutline(cr, 2);
  }
  // Drawn over the fletching to hide its inner edges, and run to x 94 so that the head, notched at
  // 92, covers its end.
  RoundedRect(cr, 6, mid - 2.5, 88, 5, 2.5);
  FillVertical(cr, mid - 2.5, mid + 2.5, WOOD_LIGHT, WOOD_DARK);
  StrokeOutline(cr, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 88, mid - 7);
  cairo_line_to(cr, 113, mid);
  cairo_line_to(cr, 88, mid + 7);
  cairo_line_to(cr, 92, mid);
  cairo_close_path(cr);
  FillVertical(cr, mid - 7, mid + 7, STEEL_LIGHT, STEEL_DARK);
  StrokeOutline(cr, 2);
}

void DrawDust(cairo_t* cr) {
  const Rgba dust = Hex(0xd9c4a5);
  // Soft halos go down first, and the smaller solid puff over them leaves a hazy rim. The circles
  // stay between 2 and 31 across, inside the 32 px sprite.
  for (const Disc& d : {Disc{12, 18, 8}, Disc{20, 14, 9}, Disc{16, 10, 7}}) {
    CirclePath(cr, d.x, d.y, d.r + 2);
    FillRadial(cr, d.x - 2, d.y - 3, d.r + 2, dust.Mix(WHITE, 0.4).WithAlpha(0.95), dust.WithAlpha(0.0));
    cairo_new_path(cr);
  }
  PaintBlob(cr, {{12, 18, 6}, {20, 15, 7}, {16, 11, 5}}, 6, 24, dust.Mix(WHITE, 0.5), dust,
            dust.Mix(EARTH_DARK, 0.5).WithAlpha(0.8), 2);
}

void RegisterPickups(ArtBook& book) {
  book.Add(MakeSprite("key", 112, 64, BOTTOM, [](cairo_t* cr) {
    Glow(cr, 56, 32, 40, GOLD_LIGHT.WithAlpha(0.45));
    KeyEmblem(cr, 58, 32, 100);
  }));
  book.Add(MakeSprite("spikes", 128, 64, BOTTOM, DrawSpikes));
  book.Add(MakeSprite("obstacle_saw", 160, 160, CENTRE, [](cairo_t* cr) { DrawSaw(cr, 0, false); }));
  // The spin: one tooth's turn in five frames, then it repeats.
  for (int frame = 0; frame < 5; ++frame) {
    book.Add(MakeSprite("obstacle_saw_spin_" + std::to_string(frame + 1), 160, 160, CENTRE,
                        [frame](cairo_t* cr) { DrawSaw(cr, frame * 2 * PI / 18 / 5, true); }));
  }
  // Six frames of a half turn; the second half shows the plain back.
  for (int frame = 0; frame < 6; ++frame) {
    // Turns run 1, 0.87, 0.5, 0, -0.5, -0.87. The edge-on frame is set by hand because std::cos of
    // a rounded quarter turn gives a tiny nonzero value.
    const double turn = frame == 3 ? 0.0 : std::cos(frame * PI / 6);
    book.Add(MakeSprite("coin_" + std::to_string(frame + 1), 64, 64, CENTRE,
                        [turn](cairo_t* cr) { CoinEmblem(cr, 32, 32, 58, turn); }));
  }
  book.Add(MakeSprite("health_power", 80, 80, CENTRE, [](cairo_t* cr) {
    Glow(cr, 40, 40, 40, RED_LIGHT.WithAlpha(0.5));
    HeartEmblem(cr, 40, 42, 62);
    Sparkle(cr, 62, 18, 8, WHITE.WithAlpha(0.9));
  }));
  book.Add(MakeSprite("bow_pickup", 112, 112, CENTRE, [](cairo_t* cr) {
    Glow(cr, 56, 56, 56, GOLD_LIGHT.WithAlpha(0.45));
    BowEmblem(cr, 52, 56, 92, -PI / 4);
  }));
  book.Add(MakeSprite("arrow", 116, 20, CENTRE, [](cairo_t* cr) { DrawArrow(cr, false); }));
  book.Add(MakeSprite("arrow_left", 116, 20, CENTRE, [](cairo_t* cr) { DrawArrow(cr, true); }));
  book.Add(MakeSprite("particle_spark", 32, 32, CENTRE, [](cairo_t* cr) {
    Glow(cr, 16, 16, 16, GOLD_LIGHT.WithAlpha(0.8));
    Sparkle(cr, 16, 16, 14, WHITE);
  }));
  book.Add(MakeSprite("particle_dust", 32, 32, CENTRE, DrawDust));
  book.Add(MakeSprite("particle_wood", 24, 16, CENTRE, [](cairo_t* cr) {
    Rng rng("particle_wood");
    SavedState state(cr);
    // With the origin at the sprite's middle, the 18 x 8 plank tilts about its own centre and
    // stays within 24 x 16.
    cairo_translate(cr, 12, 8);
    cairo_rotate(cr, -0.3);
    WoodPlank(cr, -9, -4, 18, 8, rng, 2);
  }));
}

const ArtSet PICKUPS("props_pickups", RegisterPickups);

}  // namespace

}  // namespace game::art
