/*
 * Launches an arrow and removes it at a side wall. Start sets the body's velocity once, and
 * nothing here steers it afterwards; OnTriggerEnter ignores colliders without the side tag.
 */
#include "player/ArrowController.h"

#include "flow/Constants.h"
#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace game {

void ArrowController::Describe(platform::TypeBuilder<ArrowController>& t) { t.Private("body", &ArrowController::body); }

void ArrowController::Start() {
  body = platform::Ref<platform::Body>(gameObject().GetComponent<platform::Body>());
  scene().log().Write("Name: " + gameObject().name);
  // The search is case-sensitive and matches anywhere in the name, so extra text around "Left"
  // does no harm.
  const float speed = gameObject().name.find("Left") != std::string::npos ? -SPEED : SPEED;
  const platform::Vec3 right = transform().TransformDirection({1, 0, 0});
  if (body) body->SetVelocity(right.xy() * speed);
}

void ArrowController::OnTriggerEnter(platform::Collider& other) {
  if (!other.CompareTag(Constants::SIDE_COLLIDER_TAG)) return;
  platform::Audio::Play(scene(), SoundNames::ARROW_HIT, transform().position().xy());
  scene().Destroy(gameObject());
}

}  // namespace game
