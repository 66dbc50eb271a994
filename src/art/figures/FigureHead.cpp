// Heads of the rig figures: one skull, with each figure's face, hair and headgear.
#include <vector>

#include "art/DrawKit.h"
#include "art/figures/FigureParts.h"

namespace game::art {
namespace {

using namespace palette;

// Centre and radius of the skull, which spans x -50 to 66 and y -126 to -10. Hair, hats and faces
// mostly use fixed coordinates fitted to it, so changing these values would move the skull away
// from them.
constexpr double CX = 8;
constexpr double CY = -68;
constexpr double R = 58;

// Reaches up to y -30, well inside the skull, so the head drawn over it leaves no gap at the chin.
void Neck(cairo_t* cr, const FigureLook& look) {
  RoundedRect(cr, -14, -30, 30, 38, 10);
  PaintShape(cr, -30, 8, look.skinShade, look.skinShade.Mix(OUTLINE, 0.15));
}

// The stretch works about the centre: 0.9 gives a half-height of 52.2 and lowers the top from y
// -126 to about -120. The light sits up and towards +x, the side the face looks to.
void Skull(cairo_t* cr, const FigureLook& look, double stretchY = 1.0) {
  EllipsePath(cr, CX, CY, R, R * stretchY);
  FillRadial(cr, CX + 18, CY - 18, R * 1.5, look.skin.Mix(WHITE, 0.12), look.skinShade);
  StrokeOutline(cr);
}

void Ear(cairo_t* cr, const FigureLook& look) {
  EllipsePath(cr, -6, -62, 11, 15);
  PaintShape(cr, -77, -47, look.skin, look.skinShade);
  EllipsePath(cr, -5, -62, 5, 8);
  FillFlat(cr, look.skinShade.Mix(OUTLINE, 0.2));
  // FillFlat leaves the path in place, as Eye relies on when it fills and then strokes one
  // ellipse. Without this reset the inner ear would join the next shape.
  cairo_new_path(cr);
}

// Stacks white, iris, pupil and glint, with the inner parts moved towards +x so the eye looks
// ahead. The size scales the radii and the sideways shifts, while the outline width stays at 2.5.
void Eye(cairo_t* cr, double x, double y, Rgba iris, double size = 1.0) {
  EllipsePath(cr, x, y, 9 * size, 12 * size);
  FillFlat(cr, WHITE);
  StrokeOutline(cr, 2.5);
  CirclePath(cr, x + 3 * size, y + 1, 6 * size);
  FillFlat(cr, iris);
  cairo_new_path(cr);
  CirclePath(cr, x + 3.5 * size, y + 1.5, 3.2 * size);
  FillFlat(cr, OUTLINE);
  cairo_new_path(cr);
  CirclePath(cr, x + 5 * size, y - 3 * size, 2 * size);
  FillFlat(cr, WHITE);
  cairo_new_path(cr);
}

void Brow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgba colour, double width = 5) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  StrokeOutline(cr, width, colour);
}

// The size changes only how far the nose sticks out, because its root on the face is fixed. The
// outer control points lie at x 72 and 74 for size 1, and at 76.2 and 78.8 for 1.3.
void Nose(cairo_t* cr, const FigureLook& look, double size = 1.0) {
  cairo_new_path(cr);
  cairo_move_to(cr, 58, -74);
  cairo_curve_to(cr, 58 + 14 * size, -66, 58 + 16 * size, -54, 56, -50);
  cairo_curve_to(cr, 54, -50, 52, -52, 54, -56);
  cairo_close_path(cr);
  FillFlat(cr, look.skinShade);
  StrokeOutline(cr, 2.5);
}

// A larger smile pulls the middle of the line down while both corners stay put; the front corner
// is 2 higher than the back one.
void Mouth(cairo_t* cr, double x, double y, double smile) {
  cairo_move_to(cr, x - 10, y);
  cairo_curve_to(cr, x - 4, y + smile, x + 4, y + smile, x + 8, y - 2);
  StrokeOutline(cr, 3);
}

void Cheek(cairo_t* cr, double x, double y) {
  EllipsePath(cr, x, y, 10, 6);
  FillFlat(cr, RED_LIGHT.WithAlpha(0.45));
  cairo_new_path(cr);
}

void FaceDefault(cairo_t* cr, const FigureLook& look, Rgba iris) {
  Eye(cr, 36, -72, iris);
  Nose(cr, look);
  Mouth(cr, 44, -38, 5);
  Cheek(cr, 30, -48);
}

void HeroHair(cairo_t* cr, const FigureLook& look) {
  // Runs from the brow over the crown and down the back of the head, then returns along the
  // hairline above the face. The ear is drawn after this shape and so shows in front of the hair.
  SmoothClosedPath(cr, {{58, -96},
                        {44, -122},
                        {8, -134},
                        {-32, -124},
                        {-60, -96},
                        {-66, -60},
                        {-56, -32},
                        {-40, -30},
                        {-30, -58},
                        {-14, -80},
                        {12, -90},
                        {30, -84},
                        {48, -80}});
  PaintShape(cr, -134, -30, look.hair.Mix(WHITE, 0.2), look.hair.Mix(OUTLINE, 0.3));
  // A fringe swept forward.
  cairo_new_path(cr);
  cairo_move_to(cr, 10, -118);
  cairo_curve_to(cr, 40, -122, 66, -108, 70, -86);
  cairo_curve_to(cr, 56, -96, 40, -98, 26, -92);
  cairo_close_path(cr);
  PaintShape(cr, -122, -86, look.hair.Mix(WHITE, 0.25), look.hair);
  // A thin light streak along the top, painted after the fringe so that neither hair shape covers
  // it.
  cairo_move_to(cr, -36, -112);
  cairo_curve_to(cr, -20, -118, 0, -120, 20, -114);
  StrokeOutline(cr, 3, look.hair.Mix(WHITE, 0.4));
}

void CowboyHat(cairo_t* cr, const FigureLook& look) {
  // The felt colours are fixed; only the hat band follows the figure's accent.
  const Rgba felt = Hex(0x9c6434);
  const Rgba feltDark = Hex(0x5f3618);
  // Crown with its dent.
  cairo_new_path(cr);
  cairo_move_to(cr, -44, -108);
  cairo_curve_to(cr, -46, -140, -38, -168, -18, -166);
  // This curve drops from y -166 to -158 and the next one has its control points higher again,
  // which makes the dent.
  cairo_curve_to(cr, -6, -164, 2, -156, 10, -158);
  cairo_curve_to(cr, 22, -162, 40, -164, 44, -140);
  cairo_curve_to(cr, 48, -126, 48, -116, 46, -108);
  cairo_close_path(cr);
  PaintShape(cr, -168, -108, felt.Mix(WHITE, 0.15), feltDark);
  RoundedRect(cr, -45, -126, 92, 16, 4);
  PaintShape(cr, -126, -110, look.accent, look.accent.Mix(OUTLINE, 0.35), 2.5);
  // Brim, curled up at the ends.
  cairo_new_path(cr);
  cairo_move_to(cr, -88, -120);
  cairo_curve_to(cr, -70, -104, 60, -96, 94, -118);
  cairo_curve_to(cr, 98, -104, 70, -90, 4, -90);
  cairo_curve_to(cr, -56, -90, -92, -104, -88, -120);
  cairo_close_path(cr);
  PaintShape(cr, -120, -90, felt, feltDark);
  cairo_move_to(cr, -76, -108);
  cairo_curve_to(cr, -40, -98, 40, -96, 80, -110);
  StrokeOutline(cr, 2.5, felt.Mix(WHITE, 0.35));
}

void CowboyFace(cairo_t* cr, const FigureLook& look) {
  // Sideburn and stubble.
  cairo_new_path(cr);
  // A strip of hair in front of the ear, filled without an outline so that it blends into the
  // stubble.
  cairo_move_to(cr, -30, -96);
  cairo_curve_to(cr, -20, -80, -18, -60, -20, -44);
  cairo_line_to(cr, -38, -52);
  cairo_curve_to(cr, -44, -70, -44, -88, -30, -96);
  FillFlat(cr, look.hair);
  cairo_new_path(cr);
  EllipsePath(cr, 36, -34, 30, 16);
  // Low alpha lets the skin show through, so the patch reads as stubble and not as a beard.
  FillFlat(cr, look.hair.WithAlpha(0.22));
  cairo_new_path(cr);
  Eye(cr, 36, -72, Hex(0x3c6fb0));
  Brow(cr, 26, -88, 46, -90, look.hair, 5);
  Nose(cr, look);
  Mouth(cr, 44, -38, 2);
}

void BaldHead(cairo_t* cr, const FigureLook& look) {
  {
    SavedState state(cr);
    // Must match the circle Skull draws at its default stretch, or the highlight could spill over
    // the head's edge.
    EllipsePath(cr, CX, CY, R, R);
    cairo_clip(cr);
    Shine(cr, CX - 6, CY - 36, 30, 16, 0.7);
  }
  Eye(cr, 36, -70, Hex(0x5b3a22), 0.9);
  Brow(cr, 20, -86, 50, -82, look.hair, 8);
  Nose(cr, look, 1.3);
  // Beard from ear to chin, and a moustache.
  cairo_new_path(cr);
  // Painted after the nose and down to y 22, so the beard covers the chin and most of the neck.
  // This head has no call to Mouth; the light curve below is a crease in the beard.
  cairo_move_to(cr, -12, -66);
  cairo_curve_to(cr, 0, -40, 24, -36, 44, -42);
  cairo_curve_to(cr, 60, -46, 70, -40, 70, -28);
  cairo_curve_to(cr, 70, 0, 50, 22, 20, 22);
  cairo_curve_to(cr, -6, 22, -22, -6, -22, -30);
  cairo_curve_to(cr, -22, -46, -18, -58, -12, -66);
  cairo_close_path(cr);
  PaintShape(cr, -66, 22, look.hair.Mix(WHITE, 0.18), look.hair.Mix(OUTLINE, 0.4));
  cairo_move_to(cr, 10, -6);
  cairo_curve_to(cr, 22, 6, 40, 8, 52, -6);
  StrokeOutline(cr, 2.5, look.hair.Mix(WHITE, 0.3));
  if (look.scar) {
    // Drawn after the eye and brow, so the scar crosses both.
    cairo_move_to(cr, 22, -98);
    cairo_line_to(cr, 48, -56);
    StrokeOutline(cr, 4, RED_DARK.Mix(look.skin, 0.3));
    // Stitches sit at 30% and 62% of the scar's length. The scar runs 26 across and 42 down from
    // (22, -98), which puts the first stitch at (29.8, -85.4).
    for (double t : {0.3, 0.62}) {
      const double x = 22 + 26 * t;
      const double y = -98 + 42 * t;
      cairo_move_to(cr, x - 6, y + 3);
      cairo_line_to(cr, x + 6, y - 3);
      StrokeOutline(cr, 2.5, RED_DARK.Mix(look.skin, 0.3));
    }
  }
}

void SantaHat(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, -52, -104);
  cairo_curve_to(cr, -56, -150, -26, -180, 10, -176);
  // The cap's tip folds over and hangs at the back near (-70, -134), where the pompom is then
  // painted over it.
  cairo_curve_to(cr, -24, -170, -52, -160, -70, -134);
  cairo_curve_to(cr, -60, -150, 10, -156, 58, -104);
  cairo_close_path(cr);
  PaintShape(cr, -176, -104, RED_LIGHT, RED_DARK);
  CirclePath(cr, -72, -132, 17);
  FillRadial(cr, -78, -138, 22, WHITE, Hex(0xd7e2ee));
  StrokeOutline(cr);
  // The cuff comes last because it hides the cap's lower edge at y -104; it is also wider than the
  // cap on both sides.
  RoundedRect(cr, -62, -122, 128, 28, 14);
  FillVertical(cr, -122, -94, WHITE, Hex(0xd7e2ee));
  StrokeOutline(cr);
}

// Features are layered from back to front: eye and cheek, beard, strands, moustache, nose. The
// nose has to follow the moustache, whose top edge would otherwise cover it.
void SantaFace(cairo_t* cr, const FigureLook& look) {
  Eye(cr, 38, -76, Hex(0x3c6fb0), 0.85);
  Brow(cr, 28, -90, 50, -92, WHITE, 7);
  Cheek(cr, 34, -56);
  // The big white beard, then the moustache over it.
  SmoothClosedPath(
      cr, {{-14, -70}, {10, -50}, {40, -52}, {68, -54}, {74, -26}, {60, 8}, {30, 34}, {0, 26}, {-20, -8}, {-24, -44}});
  FillRadial(cr, 30, -30, 70, WHITE, Hex(0xd3deea));
  StrokeOutline(cr);
  // Three wavy lines from y -30 to 18 divide the beard into locks; the moustache covers part of
  // the beard above them.
  for (double x : {6.0, 26.0, 44.0}) {
    cairo_move_to(cr, x, -30);
    cairo_curve_to(cr, x + 4, -10, x - 2, 6, x + 2, 18);
    StrokeOutline(cr, 2, Hex(0xc4d0de));
  }
  SmoothClosedPath(cr, {{30, -52}, {56, -60}, {78, -50}, {66, -40}, {46, -44}});
  FillVertical(cr, -60, -40, WHITE, Hex(0xdbe4ee));
  StrokeOutline(cr, 2.5);
  Nose(cr, look, 1.2);
  // A red ball over the end of the nose drawn just before, blending into the figure's own skin
  // shade.
  CirclePath(cr, 66, -58, 9);
  FillRadial(cr, 64, -61, 12, RED_LIGHT, look.skinShade.Mix(RED, 0.4));
  StrokeOutline(cr, 2.5);
}

// Draws its own skull, unlike the other heads, because the ear must come first: the skull then
// hides the ear's root, which reaches in to x -20. DrawHead therefore adds nothing but the neck.
void GoblinHead(cairo_t* cr, const FigureLook& look) {
  // The long ear sticks out behind.
  cairo_new_path(cr);
  cairo_move_to(cr, -20, -80);
  cairo_curve_to(cr, -50, -96, -80, -112, -96, -116);
  cairo_curve_to(cr, -84, -92, -60, -62, -20, -48);
  cairo_close_path(cr);
  PaintShape(cr, -116, -48, look.skin, look.skinShade);
  cairo_move_to(cr, -28, -70);
  cairo_curve_to(cr, -50, -80, -68, -92, -80, -104);
  StrokeOutline(cr, 3, look.skinShade.Mix(OUTLINE, 0.3));
  Skull(cr, look, 0.9);
  // Dark tufts on top.
  for (const auto& tuft : std::vector<Point>{{-30, -116}, {-8, -124}, {14, -122}}) {
    // Each tuft is placed from one point and leans forward. The one at (-30, -116) has its base at
    // y -106 from x -38 to -22 and its tip at (-18, -132).
    cairo_new_path(cr);
    cairo_move_to(cr, tuft.x - 8, tuft.y + 10);
    cairo_curve_to(cr, tuft.x - 8, tuft.y - 6, tuft.x + 4, tuft.y - 12, tuft.x + 12, tuft.y - 16);
    cairo_curve_to(cr, tuft.x + 8, tuft.y - 2, tuft.x + 10, tuft.y + 6, tuft.x + 8, tuft.y + 10);
    cairo_close_path(cr);
    PaintShape(cr, tuft.y - 16, tuft.y + 10, look.hair.Mix(WHITE, 0.2), look.hair, 2.5);
  }
  // Hooked nose, angry brow, yellow eye, a tusk.
  cairo_new_path(cr);
  cairo_move_to(cr, 52, -82);
  cairo_curve_to(cr, 80, -82, 94, -60, 86, -46);
  cairo_curve_to(cr, 76, -46, 64, -52, 54, -56);
  cairo_close_path(cr);
  PaintShape(cr, -82, -46, look.skin, look.skinShade);
  // Built by hand instead of with Eye, which would always give white around the iris.
  EllipsePath(cr, 34, -74, 10, 9);
  FillFlat(cr, GOLD_LIGHT);
  StrokeOutline(cr, 2.5);
  CirclePath(cr, 38, -74, 4);
  FillFlat(cr, RED_DARK);
  cairo_new_path(cr);
  // The brow slopes down towards the nose, from y -94 to -80, and that slant makes the face look
  // angry.
  cairo_move_to(cr, 18, -94);
  cairo_line_to(cr, 52, -80);
  StrokeOutline(cr, 7, look.skinShade.Mix(OUTLINE, 0.55));
  cairo_move_to(cr, 24, -36);
  cairo_curve_to(cr, 36, -30, 50, -30, 62, -38);
  StrokeOutline(cr, 3);
  cairo_new_path(cr);
  // The tusk stands on the mouth line and points up to y -54, so it is drawn after the mouth to
  // cover it.
  cairo_move_to(cr, 52, -36);
  cairo_line_to(cr, 58, -54);
  cairo_line_to(cr, 62, -37);
  cairo_close_path(cr);
  FillFlat(cr, PARCHMENT_LIGHT);
  StrokeOutline(cr, 2);
  if (look.scar) {
    cairo_move_to(cr, -4, -106);
    cairo_line_to(cr, 12, -84);
    StrokeOutline(cr, 3, look.skinShade.Mix(OUTLINE, 0.5));
  }
}

void Hood(cairo_t* cr, const FigureLook& look) {
  const Rgba cloth = look.coatLight;
  const Rgba clothDark = look.coatDark;
  // The outer hood with the face opening cut out.
  cairo_new_path(cr);
  // Points inside both contours are left unfilled under this rule, which opens the hood for the
  // face. Both contours run the same way round, so the winding rule would fill the opening and
  // hide the face drawn before.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_move_to(cr, 66, -36);
  cairo_curve_to(cr, 82, -90, 58, -140, 6, -142);
  cairo_curve_to(cr, -46, -142, -76, -104, -72, -56);
  cairo_curve_to(cr, -70, -24, -54, -4, -30, 8);
  cairo_line_to(cr, 30, 4);
  cairo_curve_to(cr, 48, -6, 60, -18, 66, -36);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 64, -40);
  cairo_curve_to(cr, 70, -74, 56, -106, 34, -110);
  cairo_curve_to(cr, 14, -106, 8, -80, 10, -58);
  cairo_curve_to(cr, 14, -40, 30, -30, 64, -40);
  cairo_close_path(cr);
  PaintShape(cr, -142, 8, cloth.Mix(WHITE, 0.1), clothDark);
  // The fill rule stays set in the context, so it is put back for whatever is drawn next.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_move_to(cr, -20, -130);
  cairo_curve_to(cr, -50, -110, -60, -70, -44, -20);
  StrokeOutline(cr, 3, clothDark.Mix(OUTLINE, 0.3));
}

void HoodedFace(cairo_t* cr, const FigureLook& look) {
  // Shadow under the hood's rim, a narrow eye and a scarf over the mouth.
  cairo_new_path(cr);
  // Same curve as the opening cut in Hood; change both together, or the shadow will no longer
  // follow the rim.
  cairo_move_to(cr, 64, -40);
  cairo_curve_to(cr, 70, -74, 56, -106, 34, -110);
  cairo_curve_to(cr, 14, -106, 8, -80, 10, -58);
  cairo_curve_to(cr, 14, -40, 30, -30, 64, -40);
  cairo_close_path(cr);
  // The shadow is darkest under the top of the rim and fades to nothing at y -40, where the
  // opening ends.
  FillVertical(cr, -110, -40, OUTLINE.WithAlpha(0.55), OUTLINE.WithAlpha(0.0));
  cairo_new_path(cr);
  EllipsePath(cr, 42, -74, 9, 6);
  FillFlat(cr, WHITE);
  StrokeOutline(cr, 2.5);
  CirclePath(cr, 45, -74, 4);
  FillFlat(cr, look.accent);
  cairo_new_path(cr);
  Brow(cr, 30, -86, 54, -80, OUTLINE, 4);
  cairo_new_path(cr);
  // The scarf reaches below the opening, to about y -22. Hood is painted afterwards and covers
  // that part, so the scarf seems to disappear inside it.
  cairo_move_to(cr, 14, -60);
  cairo_curve_to(cr, 40, -52, 60, -54, 70, -50);
  cairo_curve_to(cr, 68, -36, 50, -22, 20, -24);
  cairo_close_path(cr);
  PaintShape(cr, -60, -22, look.trousers.Mix(WHITE, 0.15), look.trousersDark);
}

}  // namespace

// The order of calls in each case is the layering, from back to front: hats and the hood follow
// the face they overlap, while the hero's hair precedes the ear. The hooded head has no ear, since
// the hood would cover it. A headgear without a case would leave only the neck.
void DrawHead(cairo_t* cr, const FigureLook& look) {
  Neck(cr, look);
  switch (look.headgear) {
    case Headgear::HAIR:
      Skull(cr, look);
      HeroHair(cr, look);
      Ear(cr, look);
      FaceDefault(cr, look, Hex(0x2f7a5e));
      break;
    case Headgear::COWBOY_HAT:
      Skull(cr, look);
      Ear(cr, look);
      CowboyFace(cr, look);
      CowboyHat(cr, look);
      break;
    case Headgear::BALD:
      Skull(cr, look);
      Ear(cr, look);
      BaldHead(cr, look);
      break;
    case Headgear::SANTA_HAT:
      Skull(cr, look);
      Ear(cr, look);
      SantaFace(cr, look);
      SantaHat(cr);
      break;
    case Headgear::GOBLIN:
      GoblinHead(cr, look);
      break;
    case Headgear::HOOD:
      Skull(cr, look);
      HoodedFace(cr, look);
      Hood(cr, look);
      break;
  }
}

}  // namespace game::art
