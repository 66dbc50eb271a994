#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "art/Palette.h"

// Shared drawing helpers: every art file builds its shapes from these so the style stays one.
namespace game::art {

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// Restores the cairo state when the scope ends.
class SavedState {
 public:
  explicit SavedState(cairo_t* context) : cr(context) { cairo_save(cr); }
  ~SavedState() { cairo_restore(cr); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  cairo_t* cr;
};

void SetColour(cairo_t* cr, Rgba colour);

// Paths (each starts a new sub-path and leaves the path for filling).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void CirclePath(cairo_t* cr, double cx, double cy, double radius);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void PolygonPath(cairo_t* cr, const std::vector<Point>& points);
// A closed smooth curve through the points (Catmull-Rom turned into Béziers).
void SmoothClosedPath(cairo_t* cr, const std::vector<Point>& points);

// Fills keep the path so an outline can follow.
void FillFlat(cairo_t* cr, Rgba colour);
void FillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
void FillVerticalStops(cairo_t* cr, double y0, double y1, std::initializer_list<Rgba> stops);
// Stops evenly spaced from x0 to x1 (side lighting).
void FillHorizontalStops(cairo_t* cr, double x0, double x1, std::initializer_list<Rgba> stops);
void FillRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer);

// Strokes the current path with the house outline and clears it.
void StrokeOutline(cairo_t* cr, double width = palette::OUTLINE_WIDTH, Rgba colour = palette::OUTLINE);
// The standard look: soft vertical gradient plus dark outline.
void PaintShape(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, double outlineWidth = palette::OUTLINE_WIDTH);

// A soft white shine, clipped to the current path when one is set.
void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double strength = 0.55);
// A soft round glow behind pickups.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgba colour);
// A four-pointed sparkle.
void Sparkle(cairo_t* cr, double cx, double cy, double radius, Rgba colour);

struct Disc {
  double x = 0.0;
  double y = 0.0;
  double r = 0.0;
};
// A soft union of discs (clouds, tree crowns, puffs): one outline around the whole blob.
void PaintBlob(cairo_t* cr, const std::vector<Disc>& discs, double y0, double y1, Rgba top, Rgba bottom,
               Rgba outline = palette::OUTLINE, double outlineWidth = palette::OUTLINE_WIDTH);

// Draws with draw, then moves every pixel drawn tone.a of the way to tone, keeping its
// opacity: a colour grade (evening light) over finished art.
void PaintGraded(cairo_t* cr, const std::function<void(cairo_t*)>& draw, Rgba tone);

// Draws with draw, then passes every drawn pixel's straight colour through remap, keeping
// its opacity exactly: a grade that treats colours apart (greens turned to autumn).
void PaintRemapped(cairo_t* cr, const std::function<void(cairo_t*)>& draw, const std::function<Rgba(Rgba)>& remap);

// Calls draw at the offsets that make a pattern wrap around a tile of the given period
// (0 disables wrapping on that axis).
void Wrapped(cairo_t* cr, double periodX, double periodY, const std::function<void()>& draw);

// Text centred on (cx, baseline) in DejaVu Sans Bold, as a path ready to paint.
void BoldTextPath(cairo_t* cr, const char* text, double size, double cx, double baseline);

}  // namespace game::art
