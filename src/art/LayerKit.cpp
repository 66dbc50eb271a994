/*
 * Supplies the periodic functions and paths for backdrop layers that must meet themselves at the
 * left and right edges. Ridge and ceiling callbacks are sampled every 2 pixels from -4 to 1028, so
 * they must accept values slightly outside the layer and repeat with its width.
 */
#include "art/LayerKit.h"

#include <algorithm>
#include <cmath>

#include "art/DrawKit.h"

namespace game::art {

namespace {
constexpr double TAU = 6.28318530717958647692;
}

double Wave(double x, int cycles, double phase) { return std::sin(TAU * cycles * x / LAYER_WIDTH + phase); }

double LoopDistance(double a, double b) {
  // Takes the shorter way round: 1000 and 20 are 980 apart directly but 44 across the seam.
  const double d = std::fmod(std::fabs(a - b), LAYER_WIDTH);
  return std::min(d, LAYER_WIDTH - d);
}

void RidgePath(cairo_t* cr, const std::function<double(double)>& ridge, double bottom) {
  cairo_new_path(cr);
  // The 4-pixel overhang keeps the closing edges, and any outline on them, out of view.
  cairo_move_to(cr, -4, bottom + 4);
  for (double x = -4; x <= LAYER_WIDTH + 4; x += 2) {
    cairo_line_to(cr, x, ridge(x));
  }
  cairo_line_to(cr, LAYER_WIDTH + 4, bottom + 4);
  cairo_close_path(cr);
}

void RidgeLine(cairo_t* cr, const std::function<double(double)>& ridge) {
  cairo_new_path(cr);
  for (double x = -4; x <= LAYER_WIDTH + 4; x += 2) {
    cairo_line_to(cr, x, ridge(x));
  }
}

void CeilingPath(cairo_t* cr, const std::function<double(double)>& ceiling) {
  cairo_new_path(cr);
  cairo_move_to(cr, -4, -4);
  for (double x = -4; x <= LAYER_WIDTH + 4; x += 2) {
    cairo_line_to(cr, x, ceiling(x));
  }
  cairo_line_to(cr, LAYER_WIDTH + 4, -4);
  cairo_close_path(cr);
}

void SpikeRow(cairo_t* cr, const std::vector<Spike>& spikes, double root, double down) {
  for (const Spike& s : spikes) {
    Wrapped(cr, LAYER_WIDTH, 0, [&]() {
      const double tip = root + down * s.length;
      // The base starts 10 pixels behind root, so it can sink into the rock it grows from.
      cairo_move_to(cr, s.x - s.width / 2, root - down * 10);
      cairo_curve_to(cr, s.x - s.width * 0.35, root + down * s.length * 0.4, s.x - 4, tip - down * 12, s.x, tip);
      cairo_curve_to(cr, s.x + 4, tip - down * 12, s.x + s.width * 0.35, root + down * s.length * 0.4,
                     s.x + s.width / 2, root - down * 10);
      cairo_close_path(cr);
    });
  }
}

SpriteDesc Layer(const char* name, DrawFn draw) {
  SpriteDesc desc =
      MakeSprite(name, static_cast<int>(LAYER_WIDTH), static_cast<int>(LAYER_HEIGHT), {0.5, 0.0}, std::move(draw));
  desc.pixelsPerUnit = LAYER_PIXELS_PER_UNIT;
  return desc;
}

}  // namespace game::art
