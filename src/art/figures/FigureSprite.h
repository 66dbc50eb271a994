#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "art/ArtBook.h"

namespace game::art {

// Adds a rig sprite whose drawing is placed around its joint (jointX, jointY pixels from
// the top-left), which becomes the sprite's pivot.
void AddFigureSprite(ArtBook& book, const std::string& name, int width, int height, double jointX, double jointY,
                     std::function<void(cairo_t*)> draw, double pixelsPerUnit = 256.0);

}  // namespace game::art
