// Breakable crate (with its break frames) and the treasure chest (with its opening frames).
#include <cmath>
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

// Paints a crate and a chest as staged sprites, where a stage number picks how far each one is
// broken or opened. The crate is a fixed set of planks that DrawCrate paints in place or shifts
// and turns one by one, so its stages share the same parts. The chest is layered from back to
// front, and the box front hides the lower part of what was painted inside it. Generators are
// seeded with fixed names and shared between planks, so the order of plank calls matters to the
// picture. RegisterCratesAndChests wraps the painters in sprites.
constexpr double PI = 3.14159265358979323846;
constexpr double CRATE = 112;

struct Piece {
  double x, y, w, h;  // in the crate's own 112 px square
};

// The list order is the back-to-front paint order of the unbroken crate, and each index also
// selects an entry in the burst and rest tables of DrawCrate, so a new or moved piece needs
// matching changes there. The inner boards span y 16 to 97 while the rails leave 18 to 94 open, so
// their outer edges tuck under the rails.
const std::vector<Piece>& CratePieces() {
  static const std::vector<Piece> pieces{
      {18, 16, 76, 27},  {18, 43, 76, 27},           {18, 70, 76, 27},  // inner boards
      {0, 0, CRATE, 18}, {0, CRATE - 18, CRATE, 18},                    // rails
      {0, 0, 18, CRATE}, {CRATE - 18, 0, 18, CRATE},                    // posts
  };
  return pieces;
}

struct Motion {
  double dx, dy, angle;
};

// Moves the origin to the piece's centre plus the offset before turning, so a plank turns about
// its own middle and the angle does not change where that middle lands.
void DrawPiece(cairo_t* cr, const Piece& p, const Motion& m, Rng& rng) {
  SavedState state(cr);
  cairo_translate(cr, p.x + p.w / 2 + m.dx, p.y + p.h / 2 + m.dy);
  cairo_rotate(cr, m.angle);
  WoodPlank(cr, -p.w / 2, -p.h / 2, p.w, p.h, rng);
}

// At rest the brace rises from bottom left to top right. Its corners reach about 43 px from the
// crate's centre while the frame opening reaches 38, so the ends slip under the frame.
void DrawBrace(cairo_t* cr, const Motion& m, Rng& rng) {
  SavedState state(cr);
  cairo_translate(cr, CRATE / 2 + m.dx, CRATE / 2 + m.dy);
  cairo_rotate(cr, -PI / 4 + m.angle);
  WoodPlank(cr, -52, -9, 104, 18, rng);
}

void CrateCorners(cairo_t* cr) {
  // The rails and posts are 18 px thick, so 9 px in from each side is the middle of the square
  // where they cross.
  for (double cx : {9.0, CRATE - 9}) {
    for (double cy : {9.0, CRATE - 9}) {
      Rivet(cr, cx, cy, 4);
    }
  }
}

// stage 0 is whole; 1 cracks; 2 bursts apart; 3 lies in pieces.
void DrawCrate(cairo_t* cr, int stage, double originX, double originY) {
  SavedState state(cr);
  cairo_translate(cr, originX, originY);
  Rng rng("crate");
  if (stage <= 1) {
    RoundedRect(cr, 2, 2, CRATE - 4, CRATE - 4, 6);
    FillFlat(cr, WOOD_DEEP);
    // A fill leaves its path in place so that a stroke can follow. No stroke follows here, so the
    // path is dropped before the planks add their own.
    cairo_new_path(cr);
    const auto& pieces = CratePieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
      // Index 3 is the first rail, so the brace goes over the inner boards and under the rails and
      // posts.
      if (i == 3) {
        DrawBrace(cr, {0, 0, 0}, rng);
      }
      const Motion loose = stage == 1 && i == 1 ? Motion{3, 2, 0.06} : Motion{0, 0, 0};
      DrawPiece(cr, pieces[i], loose, rng);
    }
    CrateCorners(cr);
    if (stage == 1) {
      // Cracks across the boards.
      cairo_move_to(cr, 30, 20);
      cairo_line_to(cr, 44, 38);
      cairo_line_to(cr, 40, 52);
      cairo_line_to(cr, 56, 70);
      cairo_move_to(cr, 86, 60);
      cairo_line_to(cr, 72, 78);
      cairo_line_to(cr, 78, 94);
      StrokeOutline(cr, 3);
      for (const Point& s : {Point{48, 6}, Point{100, 40}, Point{14, 84}}) {
        SavedState splinter(cr);
        cairo_translate(cr, s.x, s.y);
        // The angle is derived from the position to make the splinters differ without using the
        // generator: x 48 gives 2.4 radians and x 14 gives 0.7.
        cairo_rotate(cr, s.x * 0.05);
        WoodPlank(cr, -8, -3, 16, 6, rng, 2);
      }
    }
    return;
  }
  const double spread = stage == 2 ? 1.0 : 0.0;
  // Entries are looked up by piece index, not by paint order. The top rail, index 3, has its
  // centre at (56, 9), and its burst offset lifts it to (56, -17), which needs the wider canvas
  // and larger origin used for the broken frames.
  const std::vector<Motion> burst{{-6, -14, -0.25}, {8, -4, 0.2},   {-4, 10, -0.15}, {0, -26, 0.18},
                                  {0, 14, -0.05},   {-22, 4, -0.3}, {22, 2, 0.32}};
  // Where the boards come to rest, flat on the ground.
  const std::vector<Motion> rest{{-30, 68, 0.05}, {26, 74, -0.08}, {-8, 38, 0.3},  {-6, 86, 0.02},
                                 {2, 4, 0.0},     {21, 48, 1.52},  {-23, 40, -1.6}};
  const auto& pieces = CratePieces();
  // Posts go first here, so the boards and rails lie on top of them, unlike in the unbroken crate.
  const std::vector<size_t> order{5, 6, 0, 1, 2, 3, 4};
  for (size_t i : order) {
    const Motion m = spread > 0 ? burst[i] : rest[i];
    DrawPiece(cr, pieces[i], m, rng);
  }
  if (stage == 2) {
    DrawBrace(cr, {14, -8, 0.5}, rng);
    for (const Point& s : {Point{-10, 10}, Point{120, 24}, Point{60, -12}, Point{110, 90}}) {
      SavedState splinter(cr);
      cairo_translate(cr, s.x, s.y);
      cairo_rotate(cr, s.y * 0.07);
      WoodPlank(cr, -9, -3, 18, 6, rng, 2);
    }
  } else {
    // The brace already leans by -PI / 4, so adding 0.7 leaves about -0.09 radians and it lies
    // almost flat.
    DrawBrace(cr, {22, 34, 0.7}, rng);
  }
}

constexpr double CHEST_W = 160;
constexpr double CHEST_H = 160;
constexpr double BOX_X = 22;
constexpr double BOX_W = 116;
constexpr double BOX_TOP = 92;
constexpr double BOX_BOTTOM = 156;
constexpr double LID_H = 42;

void ChestStraps(cairo_t* cr, double top, double bottom) {
  // The right strap starts 28 px from the edge, which is its own 14 px width plus the same 14 px
  // inset as on the left.
  for (double sx : {BOX_X + 14, BOX_X + BOX_W - 28}) {
    IronStrap(cr, sx, top, 14, bottom - top);
  }
}

void ChestBox(cairo_t* cr) {
  Rng rng("chest");
  RoundedRect(cr, BOX_X, BOX_TOP, BOX_W, BOX_BOTTOM - BOX_TOP, 8);
  FillFlat(cr, WOOD_DEEP);
  StrokeOutline(cr, OUTLINE_WIDTH);
  for (int i = 0; i < 2; ++i) {
    WoodPlank(cr, BOX_X, BOX_TOP + i * 32, BOX_W, 32, rng);
  }
  ChestStraps(cr, BOX_TOP, BOX_BOTTOM);
  // The planks and straps have painted over the first outline, so the rounded edge is drawn again
  // on top.
  RoundedRect(cr, BOX_X, BOX_TOP, BOX_W, BOX_BOTTOM - BOX_TOP, 8);
  StrokeOutline(cr, OUTLINE_WIDTH + 0.5);
}

void ChestLock(cairo_t* cr, double y) {
  RoundedRect(cr, 68, y, 24, 28, 6);
  FillVertical(cr, y, y + 28, GOLD_LIGHT, GOLD_DARK);
  StrokeOutline(cr, OUTLINE_WIDTH);
  CirclePath(cr, 80, y + 11, 4);
  cairo_rectangle(cr, 78, y + 12, 4, 9);
  FillFlat(cr, OUTLINE);
  cairo_new_path(cr);
}

// The lid's outside: a rounded top over planks and straps.
void ClosedLid(cairo_t* cr, double top) {
  Rng rng("chest_lid");
  // The shape is needed twice because cairo_clip consumes the current path. The curve's control
  // points sit at top - 4, but its peak comes out at about top + 1.
  auto shape = [&]() {
    cairo_new_path(cr);
    cairo_move_to(cr, BOX_X - 4, top + LID_H);
    cairo_line_to(cr, BOX_X - 4, top + 16);
    cairo_curve_to(cr, BOX_X - 4, top - 4, BOX_X + BOX_W + 4, top - 4, BOX_X + BOX_W + 4, top + 16);
    cairo_line_to(cr, BOX_X + BOX_W + 4, top + LID_H);
    cairo_close_path(cr);
  };
  shape();
  FillVerticalStops(cr, top, top + LID_H, {WOOD_LIGHT, WOOD, WOOD_DARK});
  {
    // The clip trims the straps, which start above the lid, to the curved top. It must end before
    // the final outline, or the outer half of that stroke would be cut off.
    SavedState state(cr);
    cairo_clip(cr);
    cairo_move_to(cr, BOX_X, top + 20);
    cairo_line_to(cr, BOX_X + BOX_W, top + 20);
    StrokeOutline(cr, 2, WOOD_DEEP.WithAlpha(0.6));
    ChestStraps(cr, top - 6, top + LID_H);
    EllipsePath(cr, 60, top + 8, 28, 6);
    SetColour(cr, WHITE.WithAlpha(0.3));
    cairo_fill(cr);
  }
  shape();
  StrokeOutline(cr, OUTLINE_WIDTH + 0.5);
}

void Treasure(cairo_t* cr) {
  Glow(cr, 80, BOX_TOP, 70, GOLD_LIGHT.WithAlpha(0.75));
  for (const Point& c : {Point{52, BOX_TOP - 4}, Point{80, BOX_TOP - 10}, Point{106, BOX_TOP - 4},
                         Point{66, BOX_TOP + 2}, Point{94, BOX_TOP + 2}}) {
    CoinEmblem(cr, c.x, c.y, 26);
  }
}

void DrawChest(cairo_t* cr, int stage) {
  if (stage == 0) {
    ChestBox(cr);
    // The lid top is 54 and its lower edge 96, so it overlaps the box by 4 px. The lock is painted
    // last because it spans that seam.
    ClosedLid(cr, BOX_TOP - LID_H + 4);
    ChestLock(cr, BOX_TOP - 10);
    return;
  }
  // Inside of the box behind the front.
  RoundedRect(cr, BOX_X + 4, BOX_TOP - 10, BOX_W - 8, 20, 6);
  FillVertical(cr, BOX_TOP - 10, BOX_TOP + 10, WOOD_DEEP.Mix(OUTLINE, 0.5), WOOD_DEEP);
  StrokeOutline(cr, OUTLINE_WIDTH);
  if (stage == 1) {
    Glow(cr, 80, BOX_TOP - 6, 52, GOLD_LIGHT.WithAlpha(0.7));
    ChestBox(cr);
    ChestLock(cr, BOX_TOP - 4);
    // Lid lifted and tipped back a little.
    SavedState state(cr);
    // Turns the lid about the point (138, 86) at the right end of the box. The left lower corner
    // rises from y 78 to about 52, while the right one stays near 79.
    cairo_translate(cr, BOX_X + BOX_W, BOX_TOP - 6);
    cairo_rotate(cr, 0.22);
    cairo_translate(cr, -(BOX_X + BOX_W), -(BOX_TOP - 6));
    ClosedLid(cr, BOX_TOP - LID_H - 14);
    return;
  }
  // Fully open: the lid stands behind the box showing its dark inside.
  const double lidTop = 14;
  cairo_new_path(cr);
  cairo_move_to(cr, BOX_X + 2, BOX_TOP - 8);
  cairo_line_to(cr, BOX_X - 6, lidTop + 16);
  cairo_curve_to(cr, BOX_X - 6, lidTop - 6, BOX_X + BOX_W + 6, lidTop - 6, BOX_X + BOX_W + 6, lidTop + 16);
  cairo_line_to(cr, BOX_X + BOX_W - 2, BOX_TOP - 8);
  cairo_close_path(cr);
  FillVertical(cr, lidTop, BOX_TOP, WOOD_DARK, WOOD_DEEP);
  StrokeOutline(cr, OUTLINE_WIDTH + 0.5);
  RoundedRect(cr, BOX_X + 6, lidTop + 10, BOX_W - 12, BOX_TOP - lidTop - 26, 10);
  FillVertical(cr, lidTop, BOX_TOP, RED_DARK.Mix(WOOD_DEEP, 0.3), RED_DARK.Mix(OUTLINE, 0.4));
  StrokeOutline(cr, 2.5);
  // The coins must come before the box, whose front starts at BOX_TOP and covers the lower part of
  // the heap.
  Treasure(cr);
  ChestBox(cr);
  ChestLock(cr, BOX_TOP - 4);
  Sparkle(cr, 44, 52, 12, WHITE.WithAlpha(0.9));
  Sparkle(cr, 120, 66, 9, WHITE.WithAlpha(0.9));
}

SpriteDesc Prop(const char* name, int w, int h, DrawFn draw) {
  return MakeSprite(name, w, h, {0.5, 0.0}, std::move(draw));
}

void RegisterCratesAndChests(ArtBook& book) {
  book.Add(Prop("crate", 128, 128, [](cairo_t* cr) { DrawCrate(cr, 0, 8, 14); }));
  const char* frames[] = {"crate_broken_1", "crate_broken_2", "crate_broken_3"};
  for (int stage = 1; stage <= 3; ++stage) {
    // Wider canvas for flying boards; the crate keeps its place over the same pivot.
    book.Add(Prop(frames[stage - 1], 192, 160, [stage](cairo_t* cr) { DrawCrate(cr, stage, 40, 46); }));
  }
  book.Add(Prop("chest_closed", static_cast<int>(CHEST_W), static_cast<int>(CHEST_H),
                [](cairo_t* cr) { DrawChest(cr, 0); }));
  book.Add(Prop("chest_open_1", static_cast<int>(CHEST_W), static_cast<int>(CHEST_H),
                [](cairo_t* cr) { DrawChest(cr, 1); }));
  book.Add(Prop("chest_open_2", static_cast<int>(CHEST_W), static_cast<int>(CHEST_H),
                [](cairo_t* cr) { DrawChest(cr, 2); }));
}

const ArtSet CRATES("props_crates", RegisterCratesAndChests);

}  // namespace

}  // namespace game::art
