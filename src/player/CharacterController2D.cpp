/*
 * Drives the hero's body in two halves that share m_Grounded. FixedUpdate caps the fall speed,
 * probes for ground around m_GroundCheck, raises OnLandEvent and times the spell in the air for
 * the landing sound. Move, called by the hero's manager, reads that ground state to decide whether
 * it may steer or jump. Awake must come first, since it finds the body both halves act on.
 */
#include "player/CharacterController2D.h"

#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game {

using platform::Vec2;
using platform::Vec3;

void CharacterController2D::Describe(platform::TypeBuilder<CharacterController2D>& t) {
  t.Field("m_JumpForce", &CharacterController2D::m_JumpForce);
  t.Field("m_MovementSmoothing", &CharacterController2D::m_MovementSmoothing);
  t.Field("m_AirControl", &CharacterController2D::m_AirControl);
  t.Field("m_WhatIsGround", &CharacterController2D::m_WhatIsGround);
  t.Field("m_MaxFallSpeed", &CharacterController2D::m_MaxFallSpeed);
  t.Field("m_GroundCheck", &CharacterController2D::m_GroundCheck);
  t.ReadOnly<float>("k_GroundedRadius", [](const CharacterController2D&) { return k_GroundedRadius; });
  t.Private("m_Grounded", &CharacterController2D::m_Grounded);
  t.Private("m_Body", &CharacterController2D::m_Body);
  t.Private("m_FacingRight", &CharacterController2D::m_FacingRight);
  t.Private("m_Velocity", &CharacterController2D::m_Velocity);
  t.Field("OnLandEvent", &CharacterController2D::OnLandEvent);
  t.Field("OnCrouchEvent", &CharacterController2D::OnCrouchEvent);
  t.Private("m_wasCrouching", &CharacterController2D::m_wasCrouching);
}

void CharacterController2D::Awake() {
  m_Body = platform::Ref<platform::Body>(gameObject().GetComponent<platform::Body>());
  // An event that content left out is created here, so code can add listeners to it later.
  if (!OnLandEvent) OnLandEvent.emplace();
  if (!OnCrouchEvent) OnCrouchEvent.emplace();
}

void CharacterController2D::FixedUpdate() {
  LimitFall();
  const bool wasGrounded = m_Grounded;
  m_Grounded = false;
  // Without a probe point the hero counts as airborne, and the air time does not advance.
  if (!m_GroundCheck) return;
  const Vec3 probe = m_GroundCheck->position();
  const auto found =
      platform::Physics::OverlapCircleAll(scene(), probe.xy(), k_GroundedRadius, static_cast<uint32_t>(m_WhatIsGround));
  for (platform::Collider* collider : found) {
    // The hero's own colliders can lie within the probe circle and must not count as ground.
    if (&collider->gameObject() == &gameObject()) continue;
    m_Grounded = true;
    // Raised once per collider found: landing on two at once raises it twice.
    if (!wasGrounded && OnLandEvent) OnLandEvent->Invoke();
  }
  SoundLanding();
}

void CharacterController2D::LimitFall() {
  platform::Body* body = m_Body.Get();
  if (!body || !(m_MaxFallSpeed > 0)) return;
  const Vec2 v = body->velocity();
  // Only downward speed is capped: with a limit of 20, a y of -35 becomes -20, while a rise of 35
  // is left alone.
  if (v.y < -m_MaxFallSpeed) body->SetVelocity({v.x, -m_MaxFallSpeed});
}

void CharacterController2D::SoundLanding() {
  // The probe still touches the ground on the step a jump leaves it, so only a real
  // spell in the air ends in a landing.
  if (!m_Grounded) {
    m_AirTime += time().fixedDeltaTime;
    return;
  }
  // At a step of 0.02 s, seven steps in the air add up to 0.14 and stay silent; eight make 0.16
  // and sound.
  if (m_AirTime >= MIN_AIR_TIME) platform::Audio::Play(scene(), SoundNames::LAND, transform().position().xy());
  m_AirTime = 0;
}

void CharacterController2D::Move(float move, bool /*crouch*/, bool jump) {
  // In the air without air control the whole call is dropped, the jump included.
  if (!m_Grounded && !m_AirControl) return;
  platform::Body* body = m_Body.Get();
  if (!body) return;
  const Vec2 velocity = body->velocity();
  // The target repeats the current vertical speed, so the smoothing steers x and leaves falling to
  // physics. A move of 0.8 asks for 8 units per second.
  const Vec3 target{move * 10.0f, velocity.y, 0};
  const Vec3 smoothed = platform::SmoothDamp(Vec3{velocity.x, velocity.y, 0}, target, m_Velocity, m_MovementSmoothing,
                                             time().fixedDeltaTime);
  body->SetVelocity({smoothed.x, smoothed.y});
  if (m_Grounded && jump) {
    // Cleared at once, so a second Move before the next ground check cannot add the force again.
    m_Grounded = false;
    body->AddForce({0, m_JumpForce});
    platform::Audio::Play(scene(), SoundNames::JUMP, transform().position().xy());
  }
}

}  // namespace game
