#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "player/GameEvent.h"

namespace platform {
class Body;
}

namespace game {

// Moves the hero's dynamic body: a ground check every physics step, a smoothed
// horizontal speed while grounded (or always, with air control) and a jump force.
class CharacterController2D : public platform::Behaviour {
 public:
  class BoolEvent : public GameEvent<bool> {
   public:
    BoolEvent() = default;
  };

  static constexpr float k_GroundedRadius = 0.2f;
  // Seconds off the ground before touching down again counts as a landing.
  static constexpr float MIN_AIR_TIME = 0.15f;

  static void Describe(platform::TypeBuilder<CharacterController2D>& t);

  float m_JumpForce = 400;
  float m_MovementSmoothing = 0.05f;
  bool m_AirControl = false;
  int32_t m_WhatIsGround = 0;
  // The fastest the body falls, units per second (0: no limit), so a long drop stays a
  // fall the camera can show ahead of it.
  float m_MaxFallSpeed = 0;
  platform::Ref<platform::Transform> m_GroundCheck;
  std::optional<VoidEvent> OnLandEvent;
  std::optional<BoolEvent> OnCrouchEvent;

  // `move` × 10 is the wanted horizontal speed; `crouch` is accepted and ignored.
  void Move(float move, bool crouch, bool jump);

  bool grounded() const { return m_Grounded; }
  platform::Vec3 carriedVelocity() const { return m_Velocity; }

  void Awake() override;
  void FixedUpdate() override;

 private:
  bool m_Grounded = true;
  platform::Ref<platform::Body> m_Body;
  bool m_FacingRight = true;
  platform::Vec3 m_Velocity;
  bool m_wasCrouching = false;
  float m_AirTime = 0;
  void SoundLanding();
  void LimitFall();
};

}  // namespace game
