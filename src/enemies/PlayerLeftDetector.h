/*
 * Stores whether the hero is in the left zone: PlayerDetector writes the flag through SetInside,
 * and the archer polls it in Update.
 */
#pragma once

#include "enemies/PlayerDetector.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The zone on an archer's left.
class PlayerLeftDetector : public PlayerDetector {
 public:
  static void Describe(platform::TypeBuilder<PlayerLeftDetector>& t) {
    t.Field("isPlayerOnLeft", &PlayerLeftDetector::isPlayerOnLeft);
  }

  bool isPlayerOnLeft = false;

 protected:
  const char* Side() const override { return "left"; }
  void SetInside(bool inside) override { isPlayerOnLeft = inside; }
};

}  // namespace game
