// Cave scenery: wall torches with flame frames, crystal clusters, stalactites and the soft
// light they share. Shards and light are drawn pale so a tint gives them their colour;
// rock parts use the cave tiles' stone so props sit in the walls they hang on.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/ArtBook.h"
#include "art/DrawKit.h"
#include "art/Materials.h"
#include "art/Palette.h"
#include "art/Rng.h"

namespace game::art {

namespace {

using namespace palette;

constexpr std::array<double, 2> BOTTOM{0.5, 0.0};
constexpr std::array<double, 2> TOP{0.5, 1.0};

// Torch: 48 x 128 px; its cup opens 20 px below the top, where the flame stands.
void DrawTorch(cairo_t* cr) {
  // Wall plate behind the handle.
  RoundedRect(cr, 10, 58, 28, 34, 6);
  FillVertical(cr, 58, 92, IRON, IRON_DARK);
  StrokeOutline(cr, 2.5);
  Rivet(cr, 24, 65, 3);
  Rivet(cr, 24, 85, 3);
  // Handle, thinner at the foot.
  PolygonPath(cr, {{16, 30}, {32, 30}, {28, 122}, {20, 122}});
  FillVertical(cr, 30, 122, WOOD, WOOD_DEEP);
  StrokeOutline(cr, 2.5);
  // Iron band over the plate, and the cup with its wrapped pitch rag.
  RoundedRect(cr, 12, 70, 24, 10, 3);
  FillVertical(cr, 70, 80, IRON_LIGHT, IRON_DARK);
  StrokeOutline(cr, 2.5);
  PolygonPath(cr, {{6, 20}, {42, 20}, {34, 38}, {14, 38}});
  FillVertical(cr, 20, 38, IRON_LIGHT, IRON_DARK);
  StrokeOutline(cr, 2.5);
  EllipsePath(cr, 24, 20, 17, 5);
  FillVertical(cr, 15, 25, Hex(0x5a2d18), Hex(0x2a1510));
  StrokeOutline(cr, 2);
}

// One frame of the flame: 64 x 96 px, standing on its pivot near the bottom.
void DrawFlame(cairo_t* cr, double height, double lean, double wobble) {
  constexpr double BASE_X = 32;
  constexpr double BASE_Y = 84;
  const auto tongue = [&](double scale, double width) {
    const double tipX = BASE_X + lean * scale;
    const double tipY = BASE_Y - height * scale;
    cairo_new_path(cr);
    cairo_move_to(cr, tipX, tipY);
    cairo_curve_to(cr, tipX + width * (0.2 + wobble), tipY + height * scale * 0.35, BASE_X + width,
                   BASE_Y - height * scale * 0.25, BASE_X + width * 0.75, BASE_Y - 2);
    cairo_curve_to(cr, BASE_X + width * 0.4, BASE_Y + width * 0.45, BASE_X - width * 0.4, BASE_Y + width * 0.45,
                   BASE_X - width * 0.75, BASE_Y - 2);
    cairo_curve_to(cr, BASE_X - width, BASE_Y - height * scale * 0.25, tipX - width * (0.2 - wobble),
                   tipY + height * scale * 0.4, tipX, tipY);
    cairo_close_path(cr);
  };
  tongue(1.0, 20);
  FillVertical(cr, BASE_Y - height, BASE_Y, FLAME_OUTER.Mix(FLAME_EDGE, 0.3), FLAME_OUTER);
  StrokeOutline(cr, 2.5, FLAME_EDGE);
  tongue(0.72, 13);
  FillVertical(cr, BASE_Y - height * 0.72, BASE_Y, FLAME, FLAME.Mix(FLAME_OUTER, 0.3));
  cairo_new_path(cr);
  tongue(0.42, 7);
  SetColour(cr, FLAME_CORE);
  cairo_fill(cr);
}

// Soft white light, 4 units across; renderers tint it.
void DrawLight(cairo_t* cr) { Glow(cr, 128, 128, 127, WHITE.WithAlpha(0.9)); }

// Crystal shards: pale prisms fanning out of one foot, 128 x 112 px.
void DrawShards(cairo_t* cr) {
  struct Shard {
    double angle, length, width;
  };
  const Shard shards[] = {{-0.75, 50, 15}, {0.7, 56, 16}, {-0.32, 82, 20}, {0.28, 72, 18}, {0.02, 100, 24}};
  const Rgba light = Hex(0xffffff);
  const Rgba mid = Hex(0xd5dbe8);
  const Rgba dark = Hex(0x98a2b8);
  const Rgba edge = Hex(0x2b2a3d);
  for (const Shard& s : shards) {
    SavedState state(cr);
    cairo_translate(cr, 64, 106);
    cairo_rotate(cr, s.angle);
    const double w = s.width / 2;
    const double l = s.length;
    // Two faces and a pointed cap, lit from the left.
    cairo_move_to(cr, -w, 0);
    cairo_line_to(cr, -w, -l + w);
    cairo_line_to(cr, 0, -l - w * 0.6);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    FillVertical(cr, -l, 0, light, mid);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -l - w * 0.6);
    cairo_line_to(cr, w, -l + w);
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    FillVertical(cr, -l, 0, mid, dark);
    cairo_new_path(cr);
    cairo_move_to(cr, -w, 0);
    cairo_line_to(cr, -w, -l + w);
    cairo_line_to(cr, 0, -l - w * 0.6);
    cairo_line_to(cr, w, -l + w);
    cairo_line_to(cr, w, 0);
    StrokeOutline(cr, 2.5, edge);
    cairo_move_to(cr, 0, -2);
    cairo_line_to(cr, 0, -l - w * 0.6 + 3);
    StrokeOutline(cr, 1.5, edge.WithAlpha(0.6));
    // No sparkle: glints are what pickups wear, and crystals are scenery.
  }
}

// The rock the shards grow from, 128 x 40 px, drawn over their feet: flat broken faces
// lit from the top left, the tiles' stone.
void DrawCrystalRock(cairo_t* cr) {
  const std::vector<Point> outline{{8, 40},  {12, 26}, {26, 16},  {44, 18},  {56, 8},
                                   {76, 10}, {90, 18}, {108, 17}, {120, 28}, {122, 40}};
  PolygonPath(cr, outline);
  FillVertical(cr, 8, 40, CAVE_STONE_LIGHT, CAVE_STONE_DARK);
  {
    SavedState state(cr);
    cairo_clip(cr);
    // Facet edges dividing the faces.
    cairo_move_to(cr, 44, 18);
    cairo_line_to(cr, 40, 40);
    cairo_move_to(cr, 76, 10);
    cairo_line_to(cr, 70, 28);
    cairo_line_to(cr, 82, 40);
    cairo_move_to(cr, 90, 18);
    cairo_line_to(cr, 96, 40);
    StrokeOutline(cr, 1.5, CAVE_ROCK_DARK.WithAlpha(0.7));
    PolygonPath(cr, {{12, 26}, {26, 16}, {44, 18}, {40, 26}, {20, 30}});
    SetColour(cr, WHITE.WithAlpha(0.12));
    cairo_fill(cr);
  }
  PolygonPath(cr, outline);
  StrokeOutline(cr, 2.5);
}

// A knobbly stalactite hanging from its root at the top, blunt so it reads as rock, in
// the cave tiles' stone.
void DrawStalactite(cairo_t* cr, double width, double height, const char* seed) {
  Rng rng(seed);
  const double cx = width / 2;
  const double root = width / 2 - 3;
  // Half-widths down its length, knobbly, narrowing to a round tip.
  std::vector<Point> left, right;
  constexpr int STEPS = 6;
  for (int i = 0; i <= STEPS; ++i) {
    const double t = static_cast<double>(i) / STEPS;
    const double half = (root - 8) * std::pow(1 - t, 0.85) * rng.Range(0.88, 1.0) + 8;
    const double y = 2 + t * (height - 14);
    const double drift = std::sin(t * 2.6) * width * 0.06;
    left.push_back({cx + drift - half, y});
    right.push_back({cx + drift + half * rng.Range(0.9, 1.0), y});
  }
  std::vector<Point> outline;
  outline.push_back({cx - root - 2, -6});
  outline.insert(outline.end(), left.begin(), left.end());
  // A round, blunt tip.
  outline.push_back({left.back().x + 2, height - 7});
  outline.push_back({(left.back().x + right.back().x) / 2, height - 3});
  outline.push_back({right.back().x - 2, height - 7});
  for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back(*it);
  outline.push_back({cx + root + 2, -6});
  SmoothClosedPath(cr, outline);
  {
    SavedState state(cr);
    FillHorizontalStops(cr, cx - root, cx + root, {CAVE_STONE_LIGHT, CAVE_STONE, CAVE_STONE_DARK});
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Shadow where it leaves the ceiling, and a damp shine down the lit side.
    cairo_rectangle(cr, 0, 0, width, 16);
    FillVertical(cr, 0, 16, CAVE_ROCK_DARK.WithAlpha(0.6), CAVE_ROCK_DARK.WithAlpha(0));
    cairo_new_path(cr);
    cairo_move_to(cr, left[1].x + 6, left[1].y);
    for (int i = 2; i < STEPS; ++i) cairo_line_to(cr, left[i].x + 5, left[i].y);
    SetColour(cr, WHITE.WithAlpha(0.18));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Two short cracks between knobs.
    for (int i : {2, 4}) {
      cairo_move_to(cr, right[i].x, right[i].y);
      cairo_line_to(cr, right[i].x - width * 0.2, right[i].y + 5);
    }
    StrokeOutline(cr, 1.5, CAVE_ROCK_DARK.WithAlpha(0.7));
  }
  SmoothClosedPath(cr, outline);
  StrokeOutline(cr, 2.5);
}

void RegisterCaveProps(ArtBook& book) {
  book.Add(MakeSprite("torch", 48, 128, {0.5, 0.5}, DrawTorch));
  struct FlameFrame {
    double height, lean, wobble;
  };
  const FlameFrame frames[] = {{64, 0, 0}, {70, 4, 0.1}, {60, -3, -0.1}, {68, -5, 0.05}};
  for (int i = 0; i < 4; ++i) {
    const FlameFrame f = frames[i];
    const std::string name = "torch_flame_" + std::to_string(i + 1);
    book.Add(MakeSprite(name, 64, 96, {0.5, 0.125}, [f](cairo_t* cr) { DrawFlame(cr, f.height, f.lean, f.wobble); }));
  }
  SpriteDesc light = MakeSprite("light_glow", 256, 256, {0.5, 0.5}, DrawLight);
  light.pixelsPerUnit = 64;
  book.Add(light);
  book.Add(MakeSprite("crystal_shards", 128, 112, BOTTOM, DrawShards));
  book.Add(MakeSprite("crystal_rock", 128, 40, BOTTOM, DrawCrystalRock));
  book.Add(MakeSprite("stalactite", 80, 176, TOP, [](cairo_t* cr) { DrawStalactite(cr, 80, 176, "stalactite"); }));
  book.Add(MakeSprite("stalactite_small", 56, 112, TOP,
                      [](cairo_t* cr) { DrawStalactite(cr, 56, 112, "stalactite_small"); }));
}

const ArtSet CAVE_PROPS("cave_props", RegisterCaveProps);

}  // namespace

}  // namespace game::art
