#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "art/ArtBook.h"

// Helpers for backdrop layers: each layer repeats along x with a period of its width, so
// its shapes are functions of x with that period, and anything near an edge is drawn
// again one period over.
namespace game::art {

constexpr double LAYER_WIDTH = 1024;
constexpr double LAYER_HEIGHT = 512;
constexpr double LAYER_PIXELS_PER_UNIT = 64;

// A sine with a whole number of cycles over one layer width.
double Wave(double x, int cycles, double phase);
// Distance along x on a loop of one layer width.
double LoopDistance(double a, double b);
// The area below a ridge line down to bottom, as a path.
void RidgePath(cairo_t* cr, const std::function<double(double)>& ridge, double bottom);
void RidgeLine(cairo_t* cr, const std::function<double(double)>& ridge);
// The area above a ceiling line up past the layer's top, as a path.
void CeilingPath(cairo_t* cr, const std::function<double(double)>& ceiling);

struct Spike {
  double x;
  double width;
  double length;
};
// Stalactites hang from root (down = +1); stalagmites rise from it (down = -1). Adds one
// closed sub-path per spike, wrapped round the layer width.
void SpikeRow(cairo_t* cr, const std::vector<Spike>& spikes, double root, double down);

// A layer sprite: the layer width and height at 64 px per unit, pivot at its bottom centre.
SpriteDesc Layer(const char* name, DrawFn draw);

}  // namespace game::art
