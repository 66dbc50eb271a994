// Interface pieces at 100 px per unit. Sliced pieces keep gradients vertical and details in
// their corners, so they stretch cleanly.
#include <cmath>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Emblems.h"
#include "art/Materials.h"
#include "art/Palette.h"

namespace game::art {

namespace {

using namespace palette;

constexpr double PI = 3.14159265358979323846;
constexpr double UI_PPU = 100;

// The border holds the slice widths. It stays at zero for pieces that are not sliced, such as the
// round button and the title.
SpriteDesc UiSprite(const char* name, int w, int h, DrawFn draw, std::array<int, 4> border = {0, 0, 0, 0}) {
  SpriteDesc desc = MakeSprite(name, w, h, {0.5, 0.5}, std::move(draw));
  desc.pixelsPerUnit = UI_PPU;
  desc.border = border;
  return desc;
}

// All curved detail must stay within the 72 px border given at registration, or slicing would
// stretch it. The frame's corners end at 4 + 40 = 44, the parchment's at 24 + 24 = 48, and the
// studs at 22 plus their outline.
void DrawPanel(cairo_t* cr) {
  // Wooden frame, parchment inside, brass studs in the corners.
  RoundedRect(cr, 4, 4, 248, 248, 40);
  FillVerticalStops(cr, 4, 252, {WOOD_LIGHT, WOOD, WOOD_DARK});
  StrokeOutline(cr, OUTLINE_WIDTH + 1);
  RoundedRect(cr, 8, 8, 240, 240, 36);
  StrokeOutline(cr, 2, WHITE.WithAlpha(0.25));
  RoundedRect(cr, 24, 24, 208, 208, 24);
  FillVerticalStops(cr, 24, 232, {PARCHMENT_LIGHT, PARCHMENT, PARCHMENT_DARK});
  StrokeOutline(cr, OUTLINE_WIDTH);
  RoundedRect(cr, 28, 28, 200, 200, 20);
  StrokeOutline(cr, 3, PARCHMENT_DARK.WithAlpha(0.6));
  for (double sx : {16.0, 240.0}) {
    for (double sy : {16.0, 240.0}) {
      CirclePath(cr, sx, sy, 6);
      // The gradient's centre sits 2 px up and left of the stud, so the light seems to come from
      // there.
      FillRadial(cr, sx - 2, sy - 2, 8, GOLD_LIGHT, GOLD_DARK);
      StrokeOutline(cr, 2);
    }
  }
}

void DrawDarkPanel(cairo_t* cr) {
  // The corners end at 2 + 28 = 30, inside the 40 px border.
  RoundedRect(cr, 2, 2, 124, 124, 28);
  FillVertical(cr, 0, 128, UI_DARK.WithAlpha(0.72), UI_DARK.WithAlpha(0.82));
  StrokeOutline(cr, 2.5, WHITE.WithAlpha(0.16));
}

enum class ButtonLook { NORMAL, HOVER, PRESSED, FOCUSED, CHOSEN };

constexpr double BUTTON_W = 200;
constexpr double BUTTON_H = 104;
constexpr double BODY_X = 8;
constexpr double BODY_TOP = 8;
constexpr double BODY_W = BUTTON_W - 16;
constexpr double FACE_H = 74;
constexpr double LIP = 10;
constexpr double BUTTON_RADIUS = 26;

// Builds a button from back to front: lip, face, gloss and, for the focused look, the ring. Only
// the face and the top of the lip move when pressed; the foot of the button stays where it is.
void DrawButton(cairo_t* cr, ButtonLook look) {
  const bool pressed = look == ButtonLook::PRESSED;
  // A pressed face drops 8 px, from y = 8 to 16. Its lower edge goes from 82 to 90 while the lip
  // still ends at 92, so 2 px of lip show instead of 10.
  const double faceTop = BODY_TOP + (pressed ? LIP - 2 : 0);
  const double lipBottom = BODY_TOP + FACE_H + LIP;
  // The lip below the face: the button's thickness.
  RoundedRect(cr, BODY_X, faceTop + 8, BODY_W, lipBottom - faceTop - 8, BUTTON_RADIUS);
  FillFlat(cr, look == ButtonLook::CHOSEN ? GREEN_DARK.Mix(OUTLINE, 0.35) : BUTTON_LIP);
  StrokeOutline(cr, OUTLINE_WIDTH);
  // The normal look keeps these three colours. The focused look replaces only the upper two.
  Rgba top = BUTTON_LIGHT;
  Rgba mid = BUTTON;
  Rgba bottom = BUTTON_DARK;
  if (look == ButtonLook::HOVER) {
    top = BUTTON_LIGHT.Mix(WHITE, 0.3);
    mid = BUTTON.Mix(BUTTON_LIGHT, 0.45);
    bottom = BUTTON.Mix(BUTTON_DARK, 0.4);
  } else if (pressed) {
    top = BUTTON;
    mid = BUTTON_DARK.Mix(BUTTON, 0.4);
    bottom = BUTTON_DARK;
  } else if (look == ButtonLook::FOCUSED) {
    top = BUTTON_LIGHT.Mix(WHITE, 0.2);
    mid = BUTTON.Mix(BUTTON_LIGHT, 0.3);
  } else if (look == ButtonLook::CHOSEN) {
    top = GREEN_LIGHT;
    mid = GREEN;
    bottom = GREEN_DARK;
  }
  RoundedRect(cr, BODY_X, faceTop, BODY_W, FACE_H, BUTTON_RADIUS);
  FillVerticalStops(cr, faceTop, faceTop + FACE_H, {top, mid, bottom});
  StrokeOutline(cr, OUTLINE_WIDTH);
  // Glossy top band, kept inside the top slice.
  RoundedRect(cr, BODY_X + 10, faceTop + 6, BODY_W - 20, 20, 10);
  // The gloss fades when the face is pushed in and brightens on hover.
  SetColour(cr, WHITE.WithAlpha(pressed ? 0.12 : (look == ButtonLook::HOVER ? 0.38 : 0.28)));
  cairo_fill(cr);
  if (look == ButtonLook::FOCUSED) {
    // A thick bright band between dark rims, over the button's edge: it reads on light
    // panels and dark backdrops alike, so keyboard and pad players always see it.
    RoundedRect(cr, 8, 8, BUTTON_W - 16, lipBottom - 8, BUTTON_RADIUS);
    // The 12 px bright stroke lies over the 18 px dark one on the same path, which leaves a 3 px
    // dark rim on each side. The path covers face and lip together.
    cairo_set_line_width(cr, 18);
    SetColour(cr, OUTLINE);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 12);
    SetColour(cr, FOCUS_RING);
    cairo_stroke(cr);
  }
}

// All looks share one size and one set of borders, so swapping sprites does not move or resize the
// button. The look is captured by value because drawing happens later.
SpriteDesc Button(const char* name, ButtonLook look) {
  return UiSprite(name, static_cast<int>(BUTTON_W), static_cast<int>(BUTTON_H),
                  [look](cairo_t* cr) { DrawButton(cr, look); }, {38, 40, 38, 36});
}

// The glowing gold frame around the chosen hero's card; nine-sliced, empty inside.
void DrawChosenFrame(cairo_t* cr) {
  constexpr double SIZE = 128;
  RoundedRect(cr, 5, 5, SIZE - 10, SIZE - 10, 30);
  cairo_set_line_width(cr, 10);
  SetColour(cr, GOLD_LIGHT.WithAlpha(0.45));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  SetColour(cr, GOLD);
  cairo_stroke(cr);
  RoundedRect(cr, 9, 9, SIZE - 18, SIZE - 18, 26);
  StrokeOutline(cr, 2, GOLD_DEEP);
}

void DrawRoundButton(cairo_t* cr) {
  // The same circle twice, 8 px apart: the lower one shows as a crescent under the face and gives
  // the button its thickness.
  CirclePath(cr, 64, 70, 54);
  FillFlat(cr, BUTTON_LIP);
  StrokeOutline(cr, OUTLINE_WIDTH);
  CirclePath(cr, 64, 62, 54);
  FillVerticalStops(cr, 8, 116, {BUTTON_LIGHT, BUTTON, BUTTON_DARK});
  StrokeOutline(cr, OUTLINE_WIDTH);
  EllipsePath(cr, 64, 32, 34, 15);
  SetColour(cr, WHITE.WithAlpha(0.3));
  cairo_fill(cr);
}

// A recessed track (slider and bar backgrounds).
void DrawTrack(cairo_t* cr, double w, double h, bool framed) {
  // The radius is half the height, which makes full round ends. At a height of 48 they fit within
  // the 24 px side borders, so only the straight part stretches.
  if (framed) {
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
    FillVertical(cr, 0, h, WOOD_LIGHT, WOOD_DARK);
    StrokeOutline(cr, OUTLINE_WIDTH);
  }
  // The framed track starts at 7 px and the wood at 1.5 px, leaving a wooden ring 5.5 px wide.
  const double inset = framed ? 7 : 3;
  RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) / 2);
  FillVertical(cr, inset, h - inset, UI_DARK.Mix(WOOD_DEEP, 0.4), UI_DARK.Mix(WOOD_DEEP, 0.15));
  StrokeOutline(cr, framed ? OUTLINE_WIDTH : OUTLINE_WIDTH + 0.5);
  RoundedRect(cr, 7, 8, w - 14, 6, 3);
  SetColour(cr, OUTLINE.WithAlpha(0.5));
  cairo_fill(cr);
  // The highlight spans only the straight part, 24 to 232 for a 256 by 48 track, and so stays off
  // the round ends.
  cairo_move_to(cr, h / 2, h - 6);
  cairo_line_to(cr, w - h / 2, h - 6);
  StrokeOutline(cr, 2, WHITE.WithAlpha(0.12));
}

// A glossy fill that sits inside a track.
void DrawFill(cairo_t* cr, double w, double h, Rgba light, Rgba mid, Rgba dark) {
  // Starts 8 px in, just inside the framed track's 7 px inset, so the two line up when drawn at
  // the same size. For 256 by 48 the bar is 240 by 32 with a radius of 16, and its round ends
  // finish at 24, the side border.
  RoundedRect(cr, 8, 8, w - 16, h - 16, (h - 16) / 2);
  FillVerticalStops(cr, 8, h - 8, {light, mid, dark});
  StrokeOutline(cr, 2.5);
  // The gloss takes 30 percent of the bar's height, and half of that as radius: 9.6 px and 4.8 px
  // for a height of 48.
  RoundedRect(cr, 14, 11, w - 28, (h - 16) * 0.3, (h - 16) * 0.15);
  SetColour(cr, WHITE.WithAlpha(0.4));
  cairo_fill(cr);
}

// Every layer is scaled by alpha, so the knob fades as a whole.
void DrawKnob(cairo_t* cr, double c, double r, double alpha) {
  CirclePath(cr, c, c + 3, r);
  SetColour(cr, SHADOW.WithAlpha(0.35 * alpha));
  cairo_fill(cr);
  CirclePath(cr, c, c, r);
  FillVertical(cr, c - r, c + r, STEEL_LIGHT.WithAlpha(alpha), STEEL_DARK.WithAlpha(alpha));
  StrokeOutline(cr, OUTLINE_WIDTH, OUTLINE.WithAlpha(alpha));
  CirclePath(cr, c, c, r * 0.55);
  // Light and dark swap places here, which makes the centre look hollow. The gradient still spans
  // the full knob, so the smaller circle shows only its middle part, from about 22 to 78 percent.
  FillVertical(cr, c - r, c + r, STEEL_DARK.WithAlpha(alpha), STEEL_LIGHT.WithAlpha(alpha));
  StrokeOutline(cr, 2, STEEL_DARK.WithAlpha(alpha));
  Shine(cr, c - r * 0.3, c - r * 0.45, r * 0.45, r * 0.25, 0.7 * alpha);
}

void DrawSliderHandle(cairo_t* cr) {
  CirclePath(cr, 36, 38, 30);
  SetColour(cr, SHADOW);
  cairo_fill(cr);
  CirclePath(cr, 36, 35, 30);
  FillVertical(cr, 5, 65, GOLD_LIGHT, GOLD_DARK);
  StrokeOutline(cr, OUTLINE_WIDTH);
  CirclePath(cr, 36, 35, 14);
  // Dark above light, the reverse of the outer circle, so the middle looks sunk in.
  FillVertical(cr, 21, 49, GOLD_DARK, GOLD);
  StrokeOutline(cr, 2, GOLD_DEEP);
  Shine(cr, 28, 22, 12, 7, 0.7);
}

void DrawJoystickBase(cairo_t* cr) {
  // Radius 122 plus half the 6 px stroke reaches 125 of the 128 px available, so the ring is not
  // clipped.
  CirclePath(cr, 128, 128, 122);
  FillRadial(cr, 128, 128, 122, UI_DARK.WithAlpha(0.2), UI_DARK.WithAlpha(0.45));
  StrokeOutline(cr, 6, WHITE.WithAlpha(0.55));
  CirclePath(cr, 128, 128, 70);
  StrokeOutline(cr, 3, WHITE.WithAlpha(0.22));
  // Chevrons for the two directions it drives: left and right.
  for (int i : {1, 3}) {
    SavedState state(cr);
    cairo_translate(cr, 128, 128);
    // The chevron is drawn pointing up. A quarter turn clockwise points it right and three
    // quarters point it left. Its tip, 104 px out, lies between the rings at 70 and 122.
    cairo_rotate(cr, i * PI / 2);
    cairo_move_to(cr, -16, -88);
    cairo_line_to(cr, 0, -104);
    cairo_line_to(cr, 16, -88);
    StrokeOutline(cr, 7, WHITE.WithAlpha(0.6));
  }
}

void DrawTitle(cairo_t* cr) {
  const char* text = "Cave Key";
  const double size = 176;
  const double cx = 512;
  const double baseline = 226;
  // Drop shadow, thick dark rim, warm wooden edge, then gold letters.
  {
    SavedState state(cr);
    cairo_translate(cr, 0, 12);
    BoldTextPath(cr, text, size, cx, baseline);
    cairo_set_line_width(cr, 26);
    // Round joins stop a stroke this wide from growing spikes at the letters' sharp corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, OUTLINE.WithAlpha(0.35));
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  // One path carries three strokes, each narrower than the last, and then the fill. That leaves
  // visible bands of 6 px dark, 4 px dark wood and 3 px wood outside the letters. Drawing them in
  // another order would bury the thinner ones.
  BoldTextPath(cr, text, size, cx, baseline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 26);
  SetColour(cr, OUTLINE);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 14);
  SetColour(cr, WOOD_DARK);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  SetColour(cr, WOOD);
  cairo_stroke_preserve(cr);
  FillVerticalStops(cr, baseline - size * 0.75, baseline + 10, {GOLD_LIGHT, GOLD, GOLD_DARK});
  {
    SavedState state(cr);
    cairo_clip_preserve(cr);
    // The letters now live on as the clip, so the path is cleared to let the fill touch only the
    // stripe. The stripe runs from about y = 85 to 143 and lights the upper part of the letters.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, baseline - size * 0.8, 1024, size * 0.33);
    SetColour(cr, WHITE.WithAlpha(0.28));
    cairo_fill(cr);
    // Cairo does not save the path with its state, so the letters are laid again for the outline.
    // That stroke comes after the clip is lifted, so it keeps its outer half.
    BoldTextPath(cr, text, size, cx, baseline);
  }
  StrokeOutline(cr, 2.5, GOLD_DEEP);
  KeyEmblem(cr, 884, 72, 150, -0.5);
  Sparkle(cr, 150, 64, 22, WHITE.WithAlpha(0.9));
  Sparkle(cr, 958, 170, 14, WHITE.WithAlpha(0.8));
}

// Where a size is also passed to the drawing function, as for tracks and fills, it must equal the
// sprite's size, since the round ends and insets are worked out from it.
void RegisterUi(ArtBook& book) {
  book.Add(UiSprite("ui_panel", 256, 256, DrawPanel, {72, 72, 72, 72}));
  book.Add(UiSprite("ui_panel_dark", 128, 128, DrawDarkPanel, {40, 40, 40, 40}));
  book.Add(Button("ui_button_normal", ButtonLook::NORMAL));
  book.Add(Button("ui_button_hover", ButtonLook::HOVER));
  book.Add(Button("ui_button_pressed", ButtonLook::PRESSED));
  book.Add(Button("ui_button_focused", ButtonLook::FOCUSED));
  book.Add(Button("ui_button_chosen", ButtonLook::CHOSEN));
  book.Add(UiSprite("ui_card_chosen", 128, 128, DrawChosenFrame, {40, 40, 40, 40}));
  book.Add(UiSprite("ui_button_round", 128, 128, DrawRoundButton));
  book.Add(UiSprite("ui_slider_back", 256, 48, [](cairo_t* cr) { DrawTrack(cr, 256, 48, false); }, {24, 20, 24, 20}));
  book.Add(UiSprite("ui_slider_fill", 256, 48, [](cairo_t* cr) { DrawFill(cr, 256, 48, GOLD_LIGHT, GOLD, GOLD_DARK); },
                    {24, 20, 24, 20}));
  book.Add(UiSprite("ui_slider_handle", 72, 72, DrawSliderHandle));
  book.Add(UiSprite("ui_bar_back", 256, 48, [](cairo_t* cr) { DrawTrack(cr, 256, 48, true); }, {24, 20, 24, 20}));
  book.Add(UiSprite("ui_bar_fill_health", 256, 48, [](cairo_t* cr) { DrawFill(cr, 256, 48, RED_LIGHT, RED, RED_DARK); },
                    {24, 20, 24, 20}));
  book.Add(UiSprite("ui_joystick_base", 256, 256, DrawJoystickBase));
  book.Add(UiSprite("ui_joystick_knob", 128, 128, [](cairo_t* cr) { DrawKnob(cr, 64, 56, 0.92); }));
  book.Add(UiSprite("ui_title", 1024, 320, DrawTitle));
}

const ArtSet UI("ui", RegisterUi);

}  // namespace

}  // namespace game::art
