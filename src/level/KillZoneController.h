#pragma once

#include "level/HazardController.h"

namespace game {

// The trigger box under a pit: a hero who falls into it dies and the level fails, so
// nobody falls for ever. Its size is the Tiled rectangle that places it.
class KillZoneController : public HazardController {
 public:
  static void Describe(platform::TypeBuilder<KillZoneController>& t) { DescribeLookups(t); }

  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
