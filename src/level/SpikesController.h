#pragma once

#include "level/HazardController.h"

namespace game {

// Solid spikes: a hero who touches them dies and the level fails.
class SpikesController : public HazardController {
 public:
  static void Describe(platform::TypeBuilder<SpikesController>& t) { DescribeLookups(t); }

  void OnCollisionEnter(platform::Collision& collision) override;
};

}  // namespace game
