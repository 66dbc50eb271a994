/*
 * Gathers quads into one vertex and index list, so that Draw can send them to SDL in a single
 * call.
 */
#include "platform/render/QuadBatch.h"

#include <SDL.h>

namespace platform {

QuadBatch::QuadBatch() = default;
QuadBatch::~QuadBatch() = default;

void QuadBatch::Add(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
  // The first quad sets the texture for the whole batch; draw before switching.
  if (Empty()) texture_ = texture;
  const int first = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  // Two triangles share the diagonal: the second quad adds 4, 5, 6, 4, 6, 7.
  for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

bool QuadBatch::Draw(SDL_Renderer* renderer) {
  if (Empty()) return true;
  const bool ok = SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                                     indices_.data(), static_cast<int>(indices_.size())) == 0;
  // Emptied even when SDL fails, so a failed batch is not sent again.
  vertices_.clear();
  indices_.clear();
  texture_ = nullptr;
  return ok;
}

}  // namespace platform
