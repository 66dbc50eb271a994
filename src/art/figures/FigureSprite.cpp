/*
 * Turns a drawing made around a joint into a sprite, using the same point as drawing origin and as
 * pivot so that the two cannot drift apart.
 */
#include "art/figures/FigureSprite.h"

namespace game::art {

void AddFigureSprite(ArtBook& book, const std::string& name, int width, int height, double jointX, double jointY,
                     std::function<void(cairo_t*)> draw, double pixelsPerUnit) {
  SpriteDesc desc;
  desc.name = name;
  desc.width = width;
  desc.height = height;
  desc.pixelsPerUnit = pixelsPerUnit;
  // The pivot is a fraction measured from the bottom, while pixels count from the top. A joint at
  // (32, 26) in a 64 by 104 frame gives (0.5, 0.75).
  desc.pivot = {jointX / width, 1.0 - jointY / height};
  desc.draw = [jointX, jointY, draw = std::move(draw)](cairo_t* cr) {
    cairo_translate(cr, jointX, jointY);
    draw(cr);
  };
  book.Add(std::move(desc));
}

}  // namespace game::art
