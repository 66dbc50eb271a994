#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// A rod, chain or cable that holds a prop to the world: its sprite (pivot at the end on
// this object) is stretched along `direction` (up or down) to the first solid surface
// found there when it starts, at most `reach` units away, and keeps reaching that spot
// while its object moves (a lift door rising shortens its chains).
class Tether : public Behaviour {
 public:
  // 1 reaches up, -1 down.
  float direction = 1;
  float reach = 12;
  int32_t layers = 1;

  static void Describe(TypeBuilder<Tether>& t);
  void Start() override;
  void LateUpdate() override;

 private:
  void Stretch();

  float anchorY_ = 0;
  bool anchored_ = false;
};

}  // namespace platform
