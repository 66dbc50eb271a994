// Torsos and back items of the rig figures.
#include "art/DrawKit.h"
#include "art/Materials.h"
#include "art/figures/FigureParts.h"

namespace game::art {
namespace {

using namespace palette;

// The body from the hem (y 22) up to the neck (y -112), chest to +x.
void BodyPath(cairo_t* cr) {
  // The points climb the back, cross the neck and come down the chest, with y growing downwards.
  // All six coats start from this shape, so moving a point alters each of them.
  SmoothClosedPath(
      cr, {{-36, 22}, {-40, -30}, {-42, -86}, {-30, -110}, {0, -116}, {28, -110}, {42, -90}, {44, -44}, {40, 22}});
}

// Covers y -16 to 0 across the body, with the buckle off-centre towards the chest. The coats call
// it after their cloth and trim, which it has to overlap.
void Belt(cairo_t* cr, Rgba band, Rgba buckle) {
  RoundedRect(cr, -42, -16, 86, 16, 4);
  PaintShape(cr, -16, 0, band.Mix(WHITE, 0.15), band.Mix(OUTLINE, 0.3), 2.5);
  RoundedRect(cr, 22, -19, 20, 22, 4);
  FillVertical(cr, -19, 3, buckle.Mix(WHITE, 0.4), buckle.Mix(OUTLINE, 0.3));
  StrokeOutline(cr, 2.5);
}

void Tunic(cairo_t* cr, const FigureLook& look) {
  BodyPath(cr);
  PaintShape(cr, -116, 22, look.coatLight, look.coatDark);
  // A pale collar opening at the front.
  cairo_move_to(cr, 8, -112);
  cairo_line_to(cr, 26, -84);
  cairo_line_to(cr, 34, -108);
  cairo_close_path(cr);
  // Skin colours make this triangle read as bare neck rather than as cloth.
  PaintShape(cr, -112, -84, look.skin, look.skinShade, 2.5);
  Belt(cr, Hex(0x6b3d22), look.accent);
  // A short fold in the skirt at the back, starting just under the belt, whose lower edge is at y
  // 0.
  cairo_move_to(cr, -30, 20);
  cairo_line_to(cr, -30, 4);
  StrokeOutline(cr, 2.5, look.coatDark.Mix(OUTLINE, 0.3));
}

// The body in coat colours serves as the shirt. Two leather panels go over it and leave a strip of
// shirt showing between them, then the bandana and belt finish the front.
void Vest(cairo_t* cr, const FigureLook& look) {
  BodyPath(cr);
  PaintShape(cr, -116, 22, look.coatLight, look.coatDark);
  const Rgba leather = Hex(0x8a5128);
  {
    // The panels deliberately run past the body, out to x -50 and 60, and this clip gives them
    // their outer edge. The block keeps the clip away from the bandana and belt.
    SavedState state(cr);
    BodyPath(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -50, 30);
    cairo_line_to(cr, -50, -120);
    cairo_line_to(cr, 2, -120);
    cairo_curve_to(cr, 14, -70, 10, -30, 18, 12);
    cairo_line_to(cr, 18, 30);
    cairo_close_path(cr);
    PaintShape(cr, -120, 30, leather.Mix(WHITE, 0.15), leather.Mix(OUTLINE, 0.35));
    cairo_move_to(cr, 60, 30);
    cairo_line_to(cr, 60, -100);
    cairo_line_to(cr, 36, -100);
    cairo_curve_to(cr, 30, -60, 32, -20, 34, 30);
    cairo_close_path(cr);
    PaintShape(cr, -100, 30, leather.Mix(WHITE, 0.15), leather.Mix(OUTLINE, 0.35));
  }
  // The clip cut the panels' strokes along the silhouette and their fill covered the first
  // outline, so the body's edge is stroked again on top.
  BodyPath(cr);
  StrokeOutline(cr);
  // Bandana knotted at the throat.
  cairo_move_to(cr, -8, -114);
  cairo_line_to(cr, 36, -106);
  cairo_line_to(cr, 22, -82);
  cairo_close_path(cr);
  PaintShape(cr, -114, -82, look.accent.Mix(WHITE, 0.2), look.accent.Mix(OUTLINE, 0.3), 2.5);
  Belt(cr, Hex(0x4a2a17), GOLD);
}

void Armour(cairo_t* cr, const FigureLook& look) {
  // Cloth under the plates, then the breastplate, tassets and rivets.
  BodyPath(cr);
  PaintShape(cr, -116, 22, look.trousers, look.trousersDark);
  SmoothClosedPath(cr, {{-40, -6}, {-44, -60}, {-38, -104}, {0, -114}, {32, -106}, {46, -82}, {46, -40}, {40, -6}});
  FillVerticalStops(cr, -114, -6, {STEEL_LIGHT, STEEL, STEEL_DARK});
  StrokeOutline(cr);
  {
    SavedState state(cr);
    // Repeats the breastplate's points from above; the two lists have to change together or the
    // highlight will no longer match the plate.
    SmoothClosedPath(cr, {{-40, -6}, {-44, -60}, {-38, -104}, {0, -114}, {32, -106}, {46, -82}, {46, -40}, {40, -6}});
    Shine(cr, 18, -84, 22, 16, 0.6);
  }
  cairo_move_to(cr, 30, -104);
  cairo_curve_to(cr, 40, -70, 40, -40, 36, -10);
  StrokeOutline(cr, 2.5, STEEL_DARK);
  // Two plates side by side, x -30 to 0 and 0 to 30. Their top 8 pixels end up under the belt,
  // which is drawn last.
  for (double x : {-30.0, 0.0}) {
    RoundedRect(cr, x, -8, 30, 26, 5);
    PaintShape(cr, -8, 18, IRON_LIGHT, IRON_DARK, 2.5);
  }
  for (double y : {-96.0, -24.0}) Rivet(cr, -32, y, 3.5);
  Belt(cr, Hex(0x3a2418), GOLD_DARK);
}

// Painted from the bottom layer up: coat, fur strip down the front, fur band at the hem, belt. The
// band covers the strip's lower end and hangs to y 26, 4 below the body's hem.
void FurCoat(cairo_t* cr, const FigureLook& look) {
  BodyPath(cr);
  PaintShape(cr, -116, 22, look.coatLight, look.coatDark);
  const Rgba fur = WHITE;
  const Rgba furShade = Hex(0xd3deea);
  RoundedRect(cr, 24, -108, 18, 128, 8);
  PaintShape(cr, -108, 20, fur, furShade, 2.5);
  RoundedRect(cr, -40, 4, 84, 22, 10);
  PaintShape(cr, 4, 26, fur, furShade, 2.5);
  Belt(cr, Hex(0x1e1a22), GOLD);
}

void Rags(cairo_t* cr, const FigureLook& look) {
  // Bare shoulders above a torn leather smock.
  BodyPath(cr);
  PaintShape(cr, -116, 22, look.skin, look.skinShade);
  cairo_new_path(cr);
  cairo_move_to(cr, -42, -80);
  cairo_line_to(cr, 40, -96);
  cairo_line_to(cr, 46, -40);
  cairo_line_to(cr, 42, 26);
  // Cuts the torn hem from front to back in five teeth, each 16.8 wide, which together span x 42
  // to -42. The first goes up to (33.6, 12) and down to (25.2, 28); the second peaks at y 16, as
  // odd teeth are 4 shallower.
  for (int i = 0; i < 5; ++i) {
    const double x = 42 - (i + 0.5) * 16.8;
    cairo_line_to(cr, x, 12 + (i % 2) * 4);
    cairo_line_to(cr, x - 8.4, 28);
  }
  cairo_line_to(cr, -40, -20);
  cairo_close_path(cr);
  PaintShape(cr, -96, 28, look.coatLight, look.coatDark);
  RoundedRect(cr, -16, -60, 20, 18, 3);
  PaintShape(cr, -60, -42, look.coatDark.Mix(WHITE, 0.2), look.coatDark, 2);
  cairo_move_to(cr, -40, -8);
  cairo_curve_to(cr, -10, -2, 20, -4, 44, -12);
  // A rimmed cord made of two strokes over one curve: 7 wide in the outline colour, then 4 in the
  // accent, leaving 1.5 dark on each side. Both curves must stay identical.
  StrokeOutline(cr, 7, OUTLINE);
  cairo_move_to(cr, -40, -8);
  cairo_curve_to(cr, -10, -2, 20, -4, 44, -12);
  StrokeOutline(cr, 4, look.accent);
  // The shoulder strap of the smock.
  cairo_move_to(cr, -30, -96);
  cairo_line_to(cr, 28, -30);
  // Same two-stroke method as the cord, here 9 under 5 for a rim of 2.
  StrokeOutline(cr, 9, OUTLINE);
  cairo_move_to(cr, -30, -96);
  cairo_line_to(cr, 28, -30);
  StrokeOutline(cr, 5, look.coatDark.Mix(WHITE, 0.15));
}

// The body is painted in trouser colours because the coat colours belong to the cloak, which
// leaves the lower chest uncovered.
void Cloak(cairo_t* cr, const FigureLook& look) {
  BodyPath(cr);
  PaintShape(cr, -116, 22, look.trousers.Mix(WHITE, 0.1), look.trousersDark);
  // Cloak over the back and shoulders, falling below the hips.
  cairo_new_path(cr);
  cairo_move_to(cr, 20, -114);
  cairo_curve_to(cr, 36, -100, 40, -80, 30, -64);
  cairo_curve_to(cr, 0, -62, -30, -40, -40, 28);
  cairo_line_to(cr, -52, 28);
  cairo_curve_to(cr, -56, -40, -50, -100, -20, -116);
  cairo_close_path(cr);
  PaintShape(cr, -116, 28, look.coatLight, look.coatDark);
  // Quiver strap across the chest.
  cairo_move_to(cr, 30, -100);
  cairo_line_to(cr, -20, -10);
  // Drawn after the cloak so the strap lies over it, and before the belt so the belt crosses the
  // strap.
  StrokeOutline(cr, 9, OUTLINE);
  cairo_move_to(cr, 30, -100);
  cairo_line_to(cr, -20, -10);
  StrokeOutline(cr, 5, Hex(0x8a5a34));
  Belt(cr, Hex(0x45301f), STEEL);
}

}  // namespace

// There is no default case, so a coat added to the enum without a case here draws no torso.
void DrawTorso(cairo_t* cr, const FigureLook& look) {
  switch (look.coat) {
    case Coat::TUNIC:
      Tunic(cr, look);
      break;
    case Coat::VEST:
      Vest(cr, look);
      break;
    case Coat::ARMOUR:
      Armour(cr, look);
      break;
    case Coat::FUR_COAT:
      FurCoat(cr, look);
      break;
    case Coat::RAGS:
      Rags(cr, look);
      break;
    case Coat::CLOAK:
      Cloak(cr, look);
      break;
  }
}

// Has to agree with DrawBackItem, which gives the sack to any coat other than CLOAK. A coat added
// only here would therefore carry presents.
bool HasBackItem(const FigureLook& look) { return look.coat == Coat::CLOAK || look.coat == Coat::FUR_COAT; }

void DrawBackItem(cairo_t* cr, const FigureLook& look) {
  if (look.coat == Coat::CLOAK) {
    // Quiver, tilted, with fletched arrows.
    SavedState state(cr);
    // About 20 degrees, tipping the quiver's top towards +x; arrows, body and bands all turn
    // together.
    cairo_rotate(cr, 0.35);
    // Arrows come before the quiver so that its body, which starts at y -54, hides the lower ends
    // of the shafts at y -40.
    for (double x : {-8.0, 2.0, 12.0}) {
      cairo_move_to(cr, x, -40);
      cairo_line_to(cr, x, -74);
      StrokeOutline(cr, 4, WOOD_DEEP);
      cairo_new_path(cr);
      cairo_move_to(cr, x, -88);
      cairo_line_to(cr, x + 6, -70);
      cairo_line_to(cr, x, -64);
      cairo_line_to(cr, x - 6, -70);
      cairo_close_path(cr);
      PaintShape(cr, -88, -64, look.accent.Mix(WHITE, 0.3), look.accent, 2);
    }
    RoundedRect(cr, -20, -54, 40, 120, 10);
    PaintShape(cr, -54, 66, Hex(0x9a6640), Hex(0x5e3a20));
    for (double y : {-40.0, 50.0}) {
      // One pixel wider than the quiver on each side, so the bands seem to wrap around it.
      RoundedRect(cr, -21, y, 42, 9, 3);
      PaintShape(cr, y, y + 9, GOLD_LIGHT, GOLD_DARK, 2);
    }
    return;
  }
  // The winter hero's sack of presents.
  PaintBlob(cr, {{-6, 10, 42}, {8, -16, 36}, {-14, -30, 30}, {0, 36, 34}}, -66, 70, Hex(0xb68a58), Hex(0x7a5330));
  cairo_move_to(cr, -22, -58);
  cairo_curve_to(cr, -10, -66, 10, -60, 18, -52);
  StrokeOutline(cr, 6, GOLD_DARK);
  // Painted after the sack and cord, so this present sits in front of them and sticks out at the
  // top.
  RoundedRect(cr, -2, -84, 22, 22, 4);
  PaintShape(cr, -84, -62, GREEN_LIGHT, GREEN_DARK, 2.5);
}

}  // namespace game::art
