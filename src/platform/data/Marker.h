#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// A named place and nothing else: start positions, patrol ends, fire positions.
class Marker : public Behaviour {
 public:
  static void Describe(TypeBuilder<Marker>&) {}
};

}  // namespace platform
