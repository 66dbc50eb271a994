// What the rig figures hold: swords, a club, a dagger and three bows. Blades point up
// from the grip at (0, 0); bows stand upright with their belly to +x.
#include <string>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/figures/FigureSprite.h"

namespace game::art {
namespace {

using namespace palette;

// Lengths count from the grip's origin, so a length of 160 puts the tip at y -160 although the
// steel itself starts at y -14. The sprites below fill the fields by position, so the order of the
// fields matters.
struct Blade {
  double length;
  double halfWidth;
  Rgba guard;
  Rgba guardDark;
  Rgba grip;
  bool curved;
};

// Works from the blade down to the pommel, each part hiding the end of the one before: the guard
// covers the blade's root at y -14, the grip overlaps the guard, and the pommel closes the grip.
void Sword(cairo_t* cr, const Blade& b) {
  cairo_new_path(cr);
  cairo_move_to(cr, -b.halfWidth, -14);
  if (b.curved) {
    // Both edges lean towards +x and meet at x 8, not on the centre line, which gives the sabre
    // its sweep.
    cairo_curve_to(cr, -b.halfWidth - 4, -b.length * 0.5, -b.halfWidth + 6, -b.length * 0.8, 8, -b.length);
    cairo_curve_to(cr, b.halfWidth + 6, -b.length * 0.7, b.halfWidth + 2, -b.length * 0.4, b.halfWidth, -14);
  } else {
    // The point starts two half-widths below the tip. For a length of 160 and a half-width of 9,
    // the edges run straight up to y -142 and then close in on (0, -160).
    cairo_line_to(cr, -b.halfWidth, -b.length + b.halfWidth * 2);
    cairo_line_to(cr, 0, -b.length);
    cairo_line_to(cr, b.halfWidth, -b.length + b.halfWidth * 2);
    cairo_line_to(cr, b.halfWidth, -14);
  }
  cairo_close_path(cr);
  FillVerticalStops(cr, -b.length, -14, {STEEL_LIGHT, STEEL, STEEL_DARK});
  StrokeOutline(cr);
  cairo_move_to(cr, b.curved ? 1 : 0, -20);
  // The groove ends 2.5 half-widths short of the tip, at y -137.5 for that same blade, so it stays
  // below the taper.
  cairo_line_to(cr, b.curved ? 4 : 0, -b.length + b.halfWidth * 2.5);
  StrokeOutline(cr, 2, STEEL_DARK);
  cairo_move_to(cr, -b.halfWidth + 3, -24);
  cairo_line_to(cr, -b.halfWidth + 3, -b.length * 0.7);
  StrokeOutline(cr, 2, WHITE.WithAlpha(0.8));
  // Sticks out 12 past the blade on both sides, whatever its width: a half-width of 9 gives a
  // guard 42 wide.
  RoundedRect(cr, -b.halfWidth - 12, -20, 2 * b.halfWidth + 24, 10, 4);
  PaintShape(cr, -20, -10, b.guard, b.guardDark, 2.5);
  RoundedRect(cr, -6, -12, 12, 32, 4);
  PaintShape(cr, -12, 20, b.grip.Mix(WHITE, 0.2), b.grip.Mix(OUTLINE, 0.4), 2.5);
  CirclePath(cr, 0, 24, 8);
  PaintShape(cr, 16, 32, b.guard, b.guardDark, 2.5);
}

void Club(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -7, 24);
  cairo_line_to(cr, -10, -60);
  cairo_curve_to(cr, -26, -110, -28, -160, -8, -176);
  cairo_curve_to(cr, 14, -184, 30, -160, 26, -120);
  cairo_curve_to(cr, 22, -90, 12, -70, 8, -60);
  cairo_line_to(cr, 7, 24);
  cairo_close_path(cr);
  PaintShape(cr, -184, 24, WOOD_LIGHT, WOOD_DARK);
  for (const Point& spike : {Point{-22, -140}, Point{22, -130}, Point{-18, -100}, Point{16, -92}, Point{2, -170}}) {
    cairo_new_path(cr);
    // Spikes point away from the centre line by the sign of x, so the one at x 2 points to +x.
    // They are painted after the wood, with their flat bases resting on it.
    const double dir = spike.x < 0 ? -1 : 1;
    cairo_move_to(cr, spike.x, spike.y - 7);
    cairo_line_to(cr, spike.x + dir * 14, spike.y);
    cairo_line_to(cr, spike.x, spike.y + 7);
    cairo_close_path(cr);
    PaintShape(cr, spike.y - 7, spike.y + 7, STEEL_LIGHT, STEEL_DARK, 2);
  }
  cairo_move_to(cr, -4, -70);
  cairo_curve_to(cr, -12, -110, -10, -150, -2, -166);
  StrokeOutline(cr, 3, WOOD_LIGHT.Mix(WHITE, 0.3));
  RoundedRect(cr, -9, -6, 18, 26, 4);
  PaintShape(cr, -6, 20, Hex(0x6e4a2c), Hex(0x3e2816), 2.5);
}

struct BowLook {
  Rgba wood;
  Rgba woodLight;
  Rgba grip;
  bool recurve;
  bool ornate;
};

// Leaves an open path for the caller to stroke. A recurve bow gets an extra hook at both ends; a
// plain one curves straight from its upper tip and closes the lower end with a short line.
void BowLimb(cairo_t* cr, bool recurve) {
  cairo_new_path(cr);
  cairo_move_to(cr, -30, -112);
  if (recurve) cairo_curve_to(cr, -40, -104, -30, -96, -22, -96);
  cairo_curve_to(cr, 4, -80, 6, -30, 6, 0);
  cairo_curve_to(cr, 6, 30, 4, 80, -22, 96);
  if (recurve) {
    cairo_curve_to(cr, -30, 96, -40, 104, -30, 112);
  } else {
    cairo_line_to(cr, -30, 112);
  }
}

// The string goes first so that the limbs and tip caps cover its ends, and the grip then hides the
// middle of the limbs.
void Bow(cairo_t* cr, const BowLook& b) {
  const double tip = 108;
  cairo_move_to(cr, -30, -tip);
  cairo_line_to(cr, -30, tip);
  StrokeOutline(cr, 5, OUTLINE);
  cairo_move_to(cr, -30, -tip);
  cairo_line_to(cr, -30, tip);
  StrokeOutline(cr, 2, b.ornate ? GOLD_LIGHT : ICON);
  BowLimb(cr, b.recurve);
  // Stroking 16 and then 10 over the same path leaves an outline of 3 on each side of the wood.
  StrokeOutline(cr, 16, OUTLINE);
  BowLimb(cr, b.recurve);
  StrokeOutline(cr, 10, b.wood);
  {
    SavedState state(cr);
    // Shifts the thin highlight 3 towards the string, so it runs along the inner side of the limb
    // rather than its middle.
    cairo_translate(cr, -3, 0);
    BowLimb(cr, b.recurve);
    StrokeOutline(cr, 3, b.woodLight);
  }
  RoundedRect(cr, -4, -18, 18, 36, 5);
  PaintShape(cr, -18, 18, b.grip.Mix(WHITE, 0.25), b.grip.Mix(OUTLINE, 0.35), 2.5);
  for (double y : {-tip, tip}) {
    CirclePath(cr, -30, y, b.ornate ? 7 : 5);
    // The gradient spans 7 either way, the larger cap's radius; the plain cap of 5 shows only the
    // middle of it.
    PaintShape(cr, y - 7, y + 7, b.ornate ? GOLD_LIGHT : b.woodLight, b.ornate ? GOLD_DARK : b.wood, 2);
  }
  if (b.ornate) {
    for (double y : {-56.0, 56.0}) {
      CirclePath(cr, 2, y, 6);
      PaintShape(cr, y - 6, y + 6, RED_LIGHT, RED_DARK, 2);
    }
    Sparkle(cr, 14, -70, 10, WHITE);
  }
}

// Swords and dagger share one routine and the bows another, differing only in the values passed. A
// change to Sword or Bow therefore affects several sprites at once.
void RegisterGear(ArtBook& book) {
  AddFigureSprite(book, "sword_1", 64, 240, 32, 196, [](cairo_t* cr) {
    Sword(cr, {160, 9, GOLD, GOLD_DARK, WOOD_DARK, false});
  });
  AddFigureSprite(book, "sword_2", 64, 240, 28, 196, [](cairo_t* cr) {
    Sword(cr, {166, 8, STEEL_LIGHT, STEEL_DARK, Hex(0x3a2418), true});
  });
  AddFigureSprite(book, "sword_3", 80, 260, 40, 212, [](cairo_t* cr) {
    Sword(cr, {184, 14, IRON_LIGHT, IRON_DARK, RED_DARK, false});
  });
  AddFigureSprite(book, "club_1", 80, 230, 36, 198, [](cairo_t* cr) { Club(cr); });
  AddFigureSprite(book, "dagger_1", 56, 150, 28, 110, [](cairo_t* cr) {
    Sword(cr, {78, 7, STEEL, STEEL_DARK, Hex(0x45301f), false});
  });
  AddFigureSprite(book, "bow_1", 90, 250, 44, 125, [](cairo_t* cr) {
    Bow(cr, {WOOD, WOOD_LIGHT, Hex(0x6e4a2c), false, false});
  });
  AddFigureSprite(book, "bow_2", 96, 250, 48, 125, [](cairo_t* cr) {
    Bow(cr, {Hex(0x5f361a), Hex(0x9a6640), RED, true, false});
  });
  AddFigureSprite(book, "bow_3", 96, 250, 48, 125, [](cairo_t* cr) {
    Bow(cr, {GOLD_DARK, GOLD_LIGHT, Hex(0x3a6fb0), true, true});
  });
}

// Constructed during static initialisation, which hands RegisterGear to ArtSet; nothing in this
// file calls the function directly.
const ArtSet GEAR("figure_gear", RegisterGear);

}  // namespace
}  // namespace game::art
