#pragma once

#include <cstddef>
#include <typeinfo>
#include <vector>

namespace platform {

class Camera;
class Component;
class Drawable;

// What a component class is to the draw pass, remembered per class: most components are
// neither a camera nor a drawable, and asking the language each time costs more than
// the rest of the pass. For drawables it also remembers where the Drawable base sits in
// the object (a fixed offset per class, as no drawable inherits it virtually).
class DrawKinds {
 public:
  const Camera* AsCamera(const Component& component);
  const Drawable* AsDrawable(const Component& component) {
    const Known& known = Find(component);
    return known.drawable ? Cast<Drawable>(component, known.drawableOffset) : nullptr;
  }

 private:
  struct Known {
    const std::type_info* type = nullptr;
    bool camera = false;
    bool drawable = false;
    std::ptrdiff_t drawableOffset = 0;
  };
  const Known& Find(const Component& component);
  template <class T>
  static const T* Cast(const Component& component, std::ptrdiff_t offset) {
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(static_cast<const void*>(&component)) + offset);
  }

  std::vector<Known> known_;
};

}  // namespace platform
