#pragma once

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {

// Quads on one texture, held back so that a run of sprites costs one SDL_RenderGeometry
// call instead of one each: per-call overhead is what limits GL renderers.
class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  bool Empty() const { return indices_.empty(); }
  SDL_Texture* Texture() const { return texture_; }
  // The caller draws what is held first when the texture differs.
  void Add(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
  // Draws and empties the batch; false (with SDL's error) when SDL refused.
  bool Draw(SDL_Renderer* renderer);

 private:
  SDL_Texture* texture_ = nullptr;
  // Kept between frames so a frame allocates nothing once warm.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform
