#pragma once

#include "platform/render/Geometry.h"

namespace platform {

// The size in pixels of what is drawn on: the window's renderer output, or the headless
// screenshot surface. Owned by the window or surface, offered to the scene as a service.
class Screen {
 public:
  static constexpr SizeI DEFAULT_SIZE{1280, 720};

  SizeI size() const { return size_; }
  int width() const { return size_.width; }
  int height() const { return size_.height; }
  void SetSize(SizeI size) { size_ = size; }

 private:
  SizeI size_ = DEFAULT_SIZE;
};

}  // namespace platform
