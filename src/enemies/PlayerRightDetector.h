/*
 * Stores whether the hero is in the right zone: PlayerDetector writes the flag through SetInside,
 * and the archer polls it before the left one.
 */
#pragma once

#include "enemies/PlayerDetector.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// The zone on an archer's right.
class PlayerRightDetector : public PlayerDetector {
 public:
  static void Describe(platform::TypeBuilder<PlayerRightDetector>& t) {
    t.Field("isPlayerOnRight", &PlayerRightDetector::isPlayerOnRight);
  }

  bool isPlayerOnRight = false;

 protected:
  const char* Side() const override { return "right"; }
  void SetInside(bool inside) override { isPlayerOnRight = inside; }
};

}  // namespace game
