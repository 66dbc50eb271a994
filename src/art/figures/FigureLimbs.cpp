// Arms and legs of the rig figures; each hangs from its joint at (0, 0).
#include "art/DrawKit.h"
#include "art/Materials.h"
#include "art/figures/FigureParts.h"

namespace game::art {
namespace {

using namespace palette;

// The corner radius equals the half width, so both ends are half circles. The upper arm's call
// with 14, -14 and 64 puts the centre of the top round at y 0, right on the joint, so the limb can
// turn there without a corner showing. This builds the path and leaves the painting to the caller.
void Capsule(cairo_t* cr, double halfWidth, double top, double bottom) {
  RoundedRect(cr, -halfWidth, top, 2 * halfWidth, bottom - top, halfWidth);
}

// The gradient runs over the band's own height rather than the limb's, so a narrow band still goes
// from fully light to fully dark.
void Band(cairo_t* cr, double halfWidth, double y, double height, Rgba light, Rgba dark) {
  RoundedRect(cr, -halfWidth, y, 2 * halfWidth, height, 4);
  PaintShape(cr, y, y + height, light, dark, 2.5);
}

// The sole is at y 105, the toe points to +x.
void FootPath(cairo_t* cr, double top) {
  // Drops whatever path the limb left behind, so that the foot does not join up with it.
  cairo_new_path(cr);
  cairo_move_to(cr, -16, top);
  cairo_line_to(cr, 14, top);
  cairo_curve_to(cr, 16, 80, 30, 82, 46, 88);
  cairo_curve_to(cr, 58, 92, 60, 104, 52, 105);
  cairo_line_to(cr, -16, 105);
  // The back of the leg follows top, while the toe and sole stay fixed. A small top such as 8
  // gives a tall shaft and 70 gives just a foot. The callers keep top above the instep's control
  // point at y 80.
  cairo_curve_to(cr, -20, 100, -20, top + 10, -16, top);
  cairo_close_path(cr);
}

}  // namespace

// The bareArms flag alone chooses skin or sleeve here. A vest wearer therefore keeps a sleeve on
// the upper arm, while DrawLowerArm bares the forearm.
void DrawUpperArm(cairo_t* cr, const FigureLook& look) {
  const Rgba top = look.bareArms ? look.skin : look.sleeve;
  const Rgba bottom = look.bareArms ? look.skinShade : look.sleeve.Mix(OUTLINE, 0.25);
  Capsule(cr, 14, -14, 64);
  PaintShape(cr, -14, 64, top, bottom);
  if (look.coat == Coat::ARMOUR) {
    // Pauldron over the shoulder.
    cairo_new_path(cr);
    // cairo_arc adds a full turn to an end angle smaller than the start, so this runs from pi to
    // two pi. With y down, that is the upper half, from (-22, 0) over (0, -22) to (22, 0).
    cairo_arc(cr, 0, 0, 22, 3.14159, 0);
    cairo_line_to(cr, 22, 14);
    cairo_curve_to(cr, 10, 20, -10, 20, -22, 14);
    cairo_close_path(cr);
    // The lower edge sags to about y 18.5 in the middle, so these stops cover the plate from its
    // crown to its rim.
    FillVerticalStops(cr, -22, 18, {STEEL_LIGHT, STEEL, STEEL_DARK});
    StrokeOutline(cr);
    Rivet(cr, 0, 4, 3);
  }
  if (look.coat == Coat::VEST) Band(cr, 14, 40, 12, look.coatLight, look.coatDark);
}

// The forearm is painted first, then the cuff or bracer of the coat, then the fist over the end of
// both. The fist reaches y 79, and LOWER_ARM_FRAME leaves 82 pixels below the joint, so a longer
// arm needs a taller frame.
void DrawLowerArm(cairo_t* cr, const FigureLook& look) {
  const bool bare = look.bareArms || look.coat == Coat::VEST;
  const Rgba top = bare ? look.skin : look.sleeve;
  const Rgba bottom = bare ? look.skinShade : look.sleeve.Mix(OUTLINE, 0.25);
  Capsule(cr, 13, -12, 58);
  PaintShape(cr, -12, 58, top, bottom);
  // All coats are listed without a default, so a compiler can warn when a new one is added and not
  // handled here.
  switch (look.coat) {
    case Coat::ARMOUR:
      Band(cr, 15, 14, 34, STEEL_LIGHT, STEEL_DARK);
      break;
    case Coat::FUR_COAT:
      RoundedRect(cr, -17, 40, 34, 16, 8);
      PaintShape(cr, 40, 56, WHITE, Hex(0xd3deea), 2.5);
      break;
    case Coat::TUNIC:
    case Coat::CLOAK:
      Band(cr, 14, 26, 24, Hex(0x9a6640), Hex(0x5e3a20));
      break;
    case Coat::VEST:
    case Coat::RAGS:
      break;
  }
  // The fist.
  const Rgba hand = look.coat == Coat::FUR_COAT ? Hex(0x2e2630) : look.skin;
  const Rgba handShade = look.coat == Coat::FUR_COAT ? Hex(0x17121a) : look.skinShade;
  CirclePath(cr, 2, 64, 15);
  PaintShape(cr, 49, 79, hand.Mix(WHITE, 0.1), handShade);
  cairo_move_to(cr, 10, 58);
  cairo_curve_to(cr, 14, 62, 14, 68, 10, 72);
  StrokeOutline(cr, 2, handShade.Mix(OUTLINE, 0.4));
}

// Later layers cover earlier ones: the trouser leg, then the bare knee of the rags, then the knee
// plate of the greaves. Coat and footwear are tested separately, so a look could have both.
void DrawUpperLeg(cairo_t* cr, const FigureLook& look) {
  Capsule(cr, 17, -16, 104);
  PaintShape(cr, -16, 104, look.trousers, look.trousersDark);
  if (look.coat == Coat::RAGS) {
    // Torn shorts over a bare knee.
    Capsule(cr, 15, 50, 104);
    PaintShape(cr, 50, 104, look.skin, look.skinShade);
    cairo_new_path(cr);
    cairo_move_to(cr, -18, 40);
    // The torn hem steps 9 pixels at a time and swings between two heights: (-13.5, 52), (-4.5,
    // 60), (4.5, 52), (13.5, 60). The path stays open because it is stroked and not filled.
    for (int i = 0; i < 4; ++i) cairo_line_to(cr, -18 + (i + 0.5) * 9, 52 + (i % 2) * 8);
    cairo_line_to(cr, 18, 44);
    StrokeOutline(cr, 2.5);
  }
  if (look.footwear == Footwear::GREAVES) {
    // The plate spans y 79 to 109, past the thigh's end at 104, so it caps the knee.
    CirclePath(cr, 4, 94, 15);
    FillVerticalStops(cr, 79, 109, {STEEL_LIGHT, STEEL_DARK});
    StrokeOutline(cr);
  }
}

// The shin ends at y 92 and the foot is painted over it. Every kind of footwear goes through
// FootPath, which keeps the sole at y 105 whatever the figure wears.
void DrawLowerLeg(cairo_t* cr, const FigureLook& look) {
  const bool bare = look.footwear == Footwear::BARE;
  Capsule(cr, 15, -12, 92);
  PaintShape(cr, -12, 92, bare ? look.skin : look.trousers, bare ? look.skinShade : look.trousersDark);
  switch (look.footwear) {
    case Footwear::BOOTS:
      FootPath(cr, 46);
      PaintShape(cr, 46, 105, look.boot.Mix(WHITE, 0.12), look.bootDark);
      // The cuff spans y 42 to 54 and is painted after the boot, so it hides the boot's top edge
      // at 46.
      Band(cr, 18, 42, 12, look.boot.Mix(WHITE, 0.25), look.boot);
      break;
    case Footwear::TALL_BOOTS:
      FootPath(cr, 8);
      PaintShape(cr, 8, 105, look.boot.Mix(WHITE, 0.15), look.bootDark);
      // The heel block reaches y 108, 3 pixels below the sole.
      RoundedRect(cr, -20, 96, 14, 12, 3);
      PaintShape(cr, 96, 108, look.bootDark, OUTLINE, 2);
      CirclePath(cr, -24, 94, 6);
      PaintShape(cr, 88, 100, GOLD_LIGHT, GOLD_DARK, 2);
      cairo_move_to(cr, -12, 30);
      cairo_curve_to(cr, 0, 36, 8, 32, 14, 26);
      StrokeOutline(cr, 2.5, look.boot.Mix(WHITE, 0.35));
      break;
    case Footwear::GREAVES:
      FootPath(cr, 4);
      FillVerticalStops(cr, 4, 105, {STEEL_LIGHT, STEEL, STEEL_DARK});
      StrokeOutline(cr);
      cairo_move_to(cr, 6, 10);
      cairo_line_to(cr, 6, 80);
      StrokeOutline(cr, 2.5, STEEL_LIGHT);
      break;
    case Footwear::FUR_BOOTS:
      FootPath(cr, 40);
      PaintShape(cr, 40, 105, look.boot.Mix(WHITE, 0.15), look.bootDark);
      // The fur trim covers y 30 to 48, across the boot's top edge at 40.
      RoundedRect(cr, -20, 30, 40, 18, 9);
      PaintShape(cr, 30, 48, WHITE, Hex(0xd3deea), 2.5);
      break;
    case Footwear::BARE:
      FootPath(cr, 70);
      PaintShape(cr, 70, 105, look.skin, look.skinShade);
      // Each claw is stroked by itself, from (34, 98) to (40, 105) and from (46, 98) to (52, 105),
      // ending on the sole line.
      for (double x : {34.0, 46.0}) {
        cairo_move_to(cr, x, 98);
        cairo_line_to(cr, x + 6, 105);
        StrokeOutline(cr, 3, PARCHMENT);
      }
      break;
    case Footwear::SOFT_BOOTS:
      FootPath(cr, 50);
      PaintShape(cr, 50, 105, look.boot.Mix(WHITE, 0.12), look.bootDark);
      // Two straps slant down towards the toe, 6 pixels over the width of the shaft.
      for (double y : {58.0, 70.0}) {
        cairo_move_to(cr, -14, y);
        cairo_line_to(cr, 14, y + 6);
        StrokeOutline(cr, 2.5, look.bootDark.Mix(OUTLINE, 0.4));
      }
      break;
  }
}

}  // namespace game::art
