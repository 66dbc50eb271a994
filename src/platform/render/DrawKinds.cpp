/*
 * Sorts component classes into camera, drawable or neither with dynamic_cast at the first meeting,
 * then answers from a list searched by type.
 */
#include "platform/render/DrawKinds.h"

#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

namespace platform {

const Camera* DrawKinds::AsCamera(const Component& component) {
  return Find(component).camera ? static_cast<const Camera*>(&component) : nullptr;
}

const DrawKinds::Known& DrawKinds::Find(const Component& component) {
  const std::type_info* type = &typeid(component);
  for (const Known& known : known_) {
    if (known.type == type) return known;
  }
  Known known{type};
  if (dynamic_cast<const Camera*>(&component)) {
    known.camera = true;
  } else if (const auto* drawable = dynamic_cast<const Drawable*>(&component)) {
    known.drawable = true;
    known.drawableOffset =
        reinterpret_cast<const char*>(drawable) - reinterpret_cast<const char*>(static_cast<const void*>(&component));
  }
  // The returned reference points into known_, so it holds only until a later Find adds a class;
  // both callers use it at once.
  known_.push_back(known);
  return known_.back();
}

}  // namespace platform
