#pragma once

#include <cairo.h>

#include "art/Rng.h"

// Surfaces shared by tiles and props (planks, stone blocks, iron fittings), so a crate and a
// platform are made of the same wood.
namespace game::art {

// A plank along its long side; grain and knots come from rng.
void WoodPlank(cairo_t* cr, double x, double y, double w, double h, Rng& rng, double outlineWidth = 3.0);
// A dressed stone block; shade in 0..1 varies its tone.
void StoneBlock(cairo_t* cr, double x, double y, double w, double h, double radius, double shade);
// A round rivet head.
void Rivet(cairo_t* cr, double cx, double cy, double radius);
// A flat iron strap with rivets at both ends.
void IronStrap(cairo_t* cr, double x, double y, double w, double h);

}  // namespace game::art
