#pragma once

#include "level/HazardController.h"

namespace game {

// A blade or saw with a trigger region: a hero who runs into it dies and the level fails.
class ObstacleController : public HazardController {
 public:
  static void Describe(platform::TypeBuilder<ObstacleController>& t) { DescribeLookups(t); }

  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace game
