// Wooden signs beside the first level's path that show the controls where they are first
// needed, once for keyboard players and once for the on-screen touch buttons.
#include <functional>
#include <string>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Emblems.h"
#include "art/Materials.h"
#include "art/Palette.h"
#include "art/Rng.h"

namespace game::art {

namespace {

using namespace palette;

// Builds each sign from a common wooden board and a face painted over it. Sign joins the two into
// one sprite, and RegisterSigns supplies the faces as lambdas. KeyCap and RoundButton draw the
// button body and then call back with the point where its symbol belongs, so a letter, an arrow or
// a sword can sit on either. The callbacks run before those functions return, which is why the
// inner lambdas may capture by reference.
constexpr double PI = 3.14159265358979323846;

constexpr double W = 320;
constexpr double H = 240;
constexpr double BOARD_TOP = 10;
constexpr double BOARD_H = 150;
constexpr double BOARD_MID = BOARD_TOP + BOARD_H / 2;

// The seed is the sprite's own name, so each sign starts its wood grain from a different seed and
// repeats it on every redraw.
void Board(cairo_t* cr, const char* seed) {
  // The post, then the board of three planks nailed across it.
  cairo_rectangle(cr, W / 2 - 12, BOARD_TOP + BOARD_H - 10, 24, H - BOARD_TOP - BOARD_H + 8);
  PaintShape(cr, BOARD_TOP + BOARD_H, H, WOOD, WOOD_DARK);
  Rng rng(seed);
  for (int i = 0; i < 3; ++i) {
    WoodPlank(cr, 8, BOARD_TOP + i * BOARD_H / 3, W - 16, BOARD_H / 3, rng);
  }
  RoundedRect(cr, 8, BOARD_TOP, W - 16, BOARD_H, 10);
  StrokeOutline(cr, OUTLINE_WIDTH + 1);
  for (const double x : {24.0, W - 24}) {
    Rivet(cr, x, BOARD_TOP + 16, 5);
    Rivet(cr, x, BOARD_TOP + BOARD_H - 16, 5);
  }
}

// A key cap centred at (cx, cy); draws its label with `label`.
void KeyCap(cairo_t* cr, double cx, double width, const std::function<void(double cx, double cy)>& label,
            double cy = BOARD_MID) {
  const double h = 84;
  const double top = cy - h / 2;
  // The lower body is painted first and the lighter face over it. With cy at 85 the face ends at
  // 117 and the body at 131, so 14 px remain visible as the key's front edge.
  RoundedRect(cr, cx - width / 2, top + 8, width, h - 4, 14);
  FillFlat(cr, STONE);
  StrokeOutline(cr, 4);
  RoundedRect(cr, cx - width / 2, top, width, h - 10, 14);
  FillVertical(cr, top, top + h - 10, WHITE, PARCHMENT_LIGHT.Mix(STONE, 0.25));
  StrokeOutline(cr, 4);
  // The label gets the middle of the upper face, which is 5 px above cy, so it looks centred on
  // the part that is pressed.
  label(cx, top + (h - 10) / 2);
}

void Arrow(cairo_t* cr, double cx, double cy, double dx, double dy) {
  // A chunky arrow pointing along (dx, dy), a unit axis.
  const double s = 22;
  // Turns arrow coordinates into canvas ones, with the across axis at a right angle to (dx, dy).
  // For (-1, 0) the tip at(22, 0) lands at (cx - 22, cy). A direction that is not of length one
  // would scale the arrow.
  auto at = [&](double along, double across) {
    return Point{cx + dx * along - dy * across, cy + dy * along + dx * across};
  };
  PolygonPath(cr,
              {at(s, 0), at(0, -s), at(0, -s * 0.45), at(-s, -s * 0.45), at(-s, s * 0.45), at(0, s * 0.45), at(0, s)});
  FillFlat(cr, OUTLINE);
  cairo_new_path(cr);
}

void Text(cairo_t* cr, const char* text, double size, double cx, double cy) {
  // Callers pass the middle of the text, and the path is placed 0.36 of the size lower to allow
  // for letter height: size 40 at y 80 is placed at 94.4.
  BoldTextPath(cr, text, size, cx, cy + size * 0.36);
  FillFlat(cr, OUTLINE);
  cairo_new_path(cr);
}

// The on-screen round button the touch player presses, with its symbol.
void RoundButton(cairo_t* cr, double cx, const std::function<void(double cx, double cy)>& symbol) {
  const double r = 56;
  // The same circle 6 px lower leaves a crescent below the button's face. It reaches y 147, still
  // above the board's lower edge at 160.
  CirclePath(cr, cx, BOARD_MID + 6, r);
  FillFlat(cr, BUTTON_LIP);
  StrokeOutline(cr, 4);
  CirclePath(cr, cx, BOARD_MID, r);
  FillVerticalStops(cr, BOARD_MID - r, BOARD_MID + r, {BUTTON_LIGHT, BUTTON, BUTTON_DARK});
  StrokeOutline(cr, 4);
  symbol(cx, BOARD_MID);
}

void UpArrow(cairo_t* cr, double cx, double cy) {
  PolygonPath(cr, {{cx, cy - 34},
                   {cx + 28, cy - 4},
                   {cx + 11, cy - 4},
                   {cx + 11, cy + 28},
                   {cx - 11, cy + 28},
                   {cx - 11, cy - 4},
                   {cx - 28, cy - 4}});
  FillFlat(cr, WHITE);
  StrokeOutline(cr, 4);
}

SpriteDesc Sign(const char* name, std::function<void(cairo_t*)> face) {
  return MakeSprite(name, static_cast<int>(W), static_cast<int>(H), {0.5, 0.0},
                    [name, face = std::move(face)](cairo_t* cr) {
                      Board(cr, name);
                      face(cr);
                    });
}

void RegisterSigns(ArtBook& book) {
  book.Add(Sign("sign_move_keys", [](cairo_t* cr) {
    // The arrow keys, and under each the letter key that does the same.
    const double capY = BOARD_MID - 14;
    KeyCap(
        cr, 95, 96, [&](double x, double y) { Arrow(cr, x, y, -1, 0); }, capY);
    KeyCap(
        cr, 225, 96, [&](double x, double y) { Arrow(cr, x, y, 1, 0); }, capY);
    Text(cr, "A", 28, 95, BOARD_TOP + BOARD_H - 20);
    Text(cr, "D", 28, 225, BOARD_TOP + BOARD_H - 20);
  }));
  book.Add(Sign("sign_jump_keys",
                [](cairo_t* cr) { KeyCap(cr, W / 2, 220, [&](double x, double y) { Text(cr, "Space", 40, x, y); }); }));
  book.Add(Sign("sign_attack_keys", [](cairo_t* cr) {
    KeyCap(cr, 100, 96, [&](double x, double y) { Text(cr, "Q", 52, x, y); });
    SwordEmblem(cr, 220, BOARD_MID, 100, -PI / 4);
  }));
  book.Add(Sign("sign_move_touch", [](cairo_t* cr) {
    CirclePath(cr, W / 2, BOARD_MID, 62);
    FillRadial(cr, W / 2, BOARD_MID, 62, UI_DARK.WithAlpha(0.35), UI_DARK.WithAlpha(0.6));
    StrokeOutline(cr, 5, WHITE);
    CirclePath(cr, W / 2, BOARD_MID, 24);
    FillFlat(cr, WHITE);
    StrokeOutline(cr, 4);
    // The side value mirrors both the small triangle and the large arrow. The triangles span 40 to
    // 56 px from the centre, between the knob's radius of 24 and the ring's of 62, and the arrows
    // start 88 px out, clear of the ring.
    for (const double side : {-1.0, 1.0}) {
      PolygonPath(
          cr,
          {{W / 2 + side * 40, BOARD_MID - 14}, {W / 2 + side * 56, BOARD_MID}, {W / 2 + side * 40, BOARD_MID + 14}});
      FillFlat(cr, WHITE);
      cairo_new_path(cr);
      Arrow(cr, W / 2 + side * 110, BOARD_MID, side, 0);
    }
  }));
  book.Add(Sign("sign_jump_touch",
                [](cairo_t* cr) { RoundButton(cr, W / 2, [&](double x, double y) { UpArrow(cr, x, y); }); }));
  book.Add(Sign("sign_attack_touch", [](cairo_t* cr) {
    RoundButton(cr, W / 2, [&](double x, double y) { SwordEmblem(cr, x, y, 80, -PI / 4); });
  }));
}

const ArtSet SIGNS("signs", RegisterSigns);

}  // namespace

}  // namespace game::art
