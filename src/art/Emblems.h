#pragma once

#include <cairo.h>

// Pictures that appear both as UI icons and as level objects (the coin counter and the coin,
// the heart icon and the health pickup, ...), drawn once here. Each is centred on (cx, cy)
// and sized by `size`, the rough width of the picture in pixels.
namespace game::art {

void HeartEmblem(cairo_t* cr, double cx, double cy, double size);
// turn: 1 shows the full face, towards 0 the coin spins edge-on; negative shows the back.
void CoinEmblem(cairo_t* cr, double cx, double cy, double size, double turn = 1.0);
void KeyEmblem(cairo_t* cr, double cx, double cy, double size, double angle = 0.0);
void SwordEmblem(cairo_t* cr, double cx, double cy, double size, double angle = 0.0);
void BowEmblem(cairo_t* cr, double cx, double cy, double size, double angle = 0.0);

}  // namespace game::art
