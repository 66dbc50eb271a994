/*
 * Turns input and physics contacts into what the hero does. Update mostly gathers: the horizontal
 * axis into xMove_, a jump into canJump, attack key presses into queuedAttacks_, and whether the
 * feet touch ground. FixedUpdate spends these: it turns the hero, passes speed and jump to
 * CharacterController2D, picks the pose and performs the queued attacks. Contacts take pickups or
 * cost health, and Die sets isDead_, on which the next physics step fails a level still being
 * played. Start has to run first, because it finds the GameManager that Playing asks.
 */
#include "player/CharacterManager.h"

#include <exception>
#include <string>

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/FloatText.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/input/Platform.h"
#include "platform/physics/Body.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigAnimator.h"
#include "platform/rig/RigSpriteCollection.h"
#include "player/CharacterController2D.h"
#include "player/PlayerHealthManager.h"

namespace game {

namespace {

using platform::FloatText;
using platform::Ref;

// The rig reference may be unset; the hero then still moves, only without a visible turn.
void FaceRig(const Ref<platform::CharacterRig>& rig, bool right) {
  if (rig) rig->SetDirection({right ? 1.0f : -1.0f, 0});
}

void SetPose(const Ref<platform::RigAnimator>& anim, platform::AnimationState state) {
  if (anim) anim->SetState(state);
}

}  // namespace

void CharacterManager::Describe(platform::TypeBuilder<CharacterManager>& t) {
  using C = CharacterManager;
  t.Field("character", &C::character);
  t.Field("anim", &C::anim);
  t.Field("body", &C::body);
  t.Field("groundObject", &C::groundObject);
  t.Field("groundLayer", &C::groundLayer);
  t.Field("moveSpeed", &C::moveSpeed);
  t.Field("runSpeed", &C::runSpeed);
  t.Field("jumpForce", &C::jumpForce);
  t.Field("isGrounded", &C::isGrounded);
  t.Field("canRun", &C::canRun);
  t.Field("isAttackPressed", &C::isAttackPressed);
  t.Field("rightPrimaryWeapon", &C::rightPrimaryWeapon);
  t.Field("leftPrimaryWeapon", &C::leftPrimaryWeapon);
  t.Field("playerHealthManager", &C::playerHealthManager);
  t.Field("arrowObject", &C::arrowObject);
  t.Field("arrowInititiatePosition", &C::arrowInititiatePosition);
  t.Field("leftArrowObject", &C::leftArrowObject);
  t.Field("leftArrowFirePosition", &C::leftArrowFirePosition);
  t.Field("moveStick", &C::moveStick);
  t.Private("xMove", &C::xMove_);
  t.Field("characterController", &C::characterController);
  t.Field("hasKey", &C::hasKey);
  t.Field("canJump", &C::canJump);
  t.Field("isFacingRight", &C::isFacingRight);
  t.Private("isDead", &C::isDead_);
  t.Private("queuedAttacks", &C::queuedAttacks_);
  t.Private("playerCollider", &C::playerCollider);
  t.Private("gameManagerObject", &C::gameManagerObject);
  t.Private("gameManager", &C::gameManager);
  t.Operation("ClickOnJump", &C::ClickOnJump);
  t.Operation("Attack", &C::Attack);
  t.Operation("ClickOnFire", &C::ClickOnFire);
  t.Operation("ChangeWeapon", &C::ChangeWeapon);
  t.Operation("GetWeaponSelected", &C::GetWeaponSelected);
  // ReduceHealth is overloaded, so the cast is needed to pick the version without arguments.
  t.Operation("ReduceHealth", static_cast<void (C::*)()>(&C::ReduceHealth));
}

// --- Start-up, input, movement -------------------------------------------------------

void CharacterManager::Start() {
  SetPose(anim, platform::AnimationState::IDLE);
  FaceRig(character, true);
  playerCollider = Ref<platform::CapsuleCollider>(gameObject().GetComponent<platform::CapsuleCollider>());
  platform::GameObject* manager = scene().FindWithTag(Constants::GAME_MANAGER_TAG);
  gameManagerObject = Ref<platform::GameObject>(manager);
  gameManager = Ref<GameManager>(manager ? manager->GetComponent<GameManager>() : nullptr);
  AddColliderToWeapon();
  // This has to follow AddColliderToWeapon: ChangeWeapon switches off the weapons' hit boxes,
  // which must exist by then. A stored value of 1 starts the level with the bow.
  if (scene().settings().GetInt(Constants::SELECTED_WEAPON) == 1) ChangeWeapon();
}

// Without a GameManager this is false, so the hero neither moves nor attacks.
bool CharacterManager::Playing() const {
  const GameManager* manager = gameManager.Get();
  return manager && manager->gameState == GameState::PLAYING;
}

void CharacterManager::Update() {
  const platform::Input* input = platform::Input::Of(scene());
  // The gamepad's attack button ("Fire", X unless the player chose another) stands for
  // the on-screen Attack button.
  if (input && input->GetButtonDown("Fire")) ClickOnFire();
  if (isDead_ || !Playing()) {
    // Presses still waiting are dropped, so they do not turn into attacks once play resumes.
    queuedAttacks_ = 0;
    return;
  }
  // A press in a frame without a physics step waits for the next one.
  TakeAttackKey();
  ReadHorizontal();
  // The press is seen in one frame only, so it is latched here until FixedUpdate uses it up.
  if (input && input->GetButtonDown("Jump")) canJump = true;
  ProbeGround();
  // Set after the probe, so the pose follows this frame's ground state. Animate leaves it alone
  // while the hero is in the air.
  if (!isGrounded) SetPose(anim, platform::AnimationState::JUMP);
}

void CharacterManager::ReadHorizontal() {
  platform::OnScreenJoystick* stick = moveStick.Get();
  if (platform::Platform::IsPhone()) {
    // On a phone the joystick is the only source of movement; without one the hero stands still.
    xMove_ = stick ? stick->Horizontal() : 0;
    scene().log().Write("X move: " + FloatText(xMove_));
    return;
  }
  const platform::Input* input = platform::Input::Of(scene());
  xMove_ = input ? input->GetAxis("Horizontal") : 0;
  // Touch controls turned on in a desktop window: the keys and pads keep moving the hero,
  // and the on-screen joystick moves it while they rest.
  if (xMove_ == 0 && stick && platform::Platform::TouchControls()) xMove_ = stick->Horizontal();
}

void CharacterManager::ProbeGround() {
  if (!groundObject) {
    isGrounded = false;
    return;
  }
  const platform::Vec2 probe = groundObject->position().xy();
  // This result chooses poses only. Whether a jump is allowed rests on the controller's own probe,
  // which has a different radius and its own layer setting.
  isGrounded =
      !platform::Physics::OverlapCircleAll(scene(), probe, ANIMATION_GROUND_RADIUS, static_cast<uint32_t>(groundLayer))
           .empty();
}

void CharacterManager::FixedUpdate() {
  if (!Playing()) return;
  if (isDead_) {
    // Playing has just confirmed that the manager exists, so it is used here without a check. The
    // call repeats on each step until the game state leaves PLAYING.
    gameManager->LevelFailed();
    return;
  }
  // Zero matches neither test, so a hero at rest keeps facing the way it last moved.
  if (xMove_ > 0) Face(true);
  if (xMove_ < 0) Face(false);
  if (CharacterController2D* controller = characterController.Get()) {
    // With the stick fully right, a runSpeed of 40 and a step of 0.02 s, this passes 0.8, which
    // the controller multiplies by 10 into 8 units per second.
    controller->Move(xMove_ * runSpeed * time().fixedDeltaTime, false, canJump);
  }
  // Cleared even if the controller refused the jump, so a press in mid-air is not saved up for the
  // landing.
  canJump = false;
  Animate();
  // Asked here as well as in Update, so a press is not left waiting when a physics step sees it
  // first.
  TakeAttackKey();
  // Two presses gathered between steps give two attacks in this one, and the queue ends at zero.
  for (; queuedAttacks_ > 0; --queuedAttacks_) Attack();
}

void CharacterManager::TakeAttackKey() {
  const platform::Input* input = platform::Input::Of(scene());
  const int64_t frame = time().frameCount;
  // "Attack" is Q unless the player chose another key; a press is seen once per frame,
  // whichever of the frame's steps or its update sees it first.
  if (!input || !input->GetButtonDown("Attack") || attackKeyFrame_ == frame) return;
  // Remembering the frame keeps several steps within it from counting one press again.
  attackKeyFrame_ = frame;
  ++queuedAttacks_;
}

void CharacterManager::Face(bool right) {
  isFacingRight = right;
  FaceRig(character, right);
}

void CharacterManager::Animate() {
  // In the air the jump pose set by Update stays.
  if (!isGrounded) return;
  if (xMove_ != 0) {
    SetPose(anim, canRun ? platform::AnimationState::RUN : platform::AnimationState::WALK);
  } else {
    SetPose(anim, platform::AnimationState::IDLE);
  }
}

// --- Combat ----------------------------------------------------------------------------

void CharacterManager::Attack() {
  if (!Playing()) return;
  if (anim) anim->Attack();
  isAttackPressed = true;
  if (character && character->weaponType() == platform::WeaponType::Bow) {
    // The arrow leaves ARROW_DELAY seconds after the press, and InititiateArrow reads the facing
    // only then, so a hero who turns in between shoots the new way.
    StartRoutine(ARROW_DELAY, [this] { InititiateArrow(); });
  } else {
    Sound(SoundNames::SWORD_SWING);
  }
  StartRoutine(ATTACK_FLAG_TIME, [this] { PuttAttackPressedFalse(); });
}

// Copies the arrow made for the side the hero faces and places it at that side's fire position.
// Each failure is thrown to reach the one catch below, which logs it and lets the game go on; the
// shot sounds only once a copy exists.
void CharacterManager::InititiateArrow() {
  const bool right = isFacingRight;
  const Ref<platform::GameObject>& original = right ? arrowObject : leftArrowObject;
  const Ref<platform::Transform>& firePosition = right ? arrowInititiatePosition : leftArrowFirePosition;
  try {
    if (!original) throw std::runtime_error(right ? "arrowObject is not set" : "leftArrowObject is not set");
    if (!firePosition) {
      throw std::runtime_error(right ? "arrowInititiatePosition is not set" : "leftArrowFirePosition is not set");
    }
    if (!scene().Instantiate(*original, firePosition->position())) {
      throw std::runtime_error("the arrow \"" + original->name + "\" could not be copied");
    }
    Sound(SoundNames::BOW_SHOT);
  } catch (const std::exception& error) {
    scene().log().Write(std::string("Error: ") + error.what());
  }
}

void CharacterManager::AddColliderToWeapon() {
  for (const Ref<platform::GameObject>* weapon : {&rightPrimaryWeapon, &leftPrimaryWeapon}) {
    platform::GameObject* object = weapon->Get();
    if (!object) continue;
    auto& hitBox = object->AddComponent<platform::PolygonCollider>();
    // As a trigger the blade reports touches without pushing things about.
    hitBox.SetTrigger(true);
    object->tag = Constants::PLAYER_WEAPON_TAG;
  }
}

void CharacterManager::ChangeWeapon() {
  if (platform::CharacterRig* rig = character.Get()) {
    const platform::RigSpriteCollection* items = rig->SpriteCollection(0);
    // BOW_SPRITE_INDEX counts from zero, so an index of 2 needs at least three bows.
    if (items && items->bow.size() > BOW_SPRITE_INDEX) {
      rig->Equip(items->bow[BOW_SPRITE_INDEX], platform::EquipmentPart::Bow);
    } else {
      scene().log().Write("CharacterManager: the rig of \"" + gameObject().name + "\" has fewer than " +
                          std::to_string(BOW_SPRITE_INDEX + 1) + " bows");
    }
    // Set even when no bow sprite was found, because Attack goes by this type to choose between an
    // arrow and a sword swing.
    rig->SetWeaponType(platform::WeaponType::Bow);
  }
  for (const Ref<platform::GameObject>* weapon : {&leftPrimaryWeapon, &rightPrimaryWeapon}) {
    platform::GameObject* object = weapon->Get();
    if (!object) continue;
    // With the bow in hand the melee blades must no longer hit anything.
    if (auto* hitBox = object->GetComponent<platform::Collider>()) hitBox->SetEnabled(false);
  }
}

void CharacterManager::Sound(const char* name) { platform::Audio::Play(scene(), name, transform().position().xy()); }

int32_t CharacterManager::GetWeaponSelected() { return scene().settings().GetInt(Constants::SELECTED_WEAPON); }

// --- Health ------------------------------------------------------------------------------

void CharacterManager::ReduceHealth() {
  scene().log().Write("Enter here in collision with enemyweapon");
  ReduceHealth(MELEE_HIT);
}

// Shared by melee blows and arrows. The hit animation plays even without a health manager, but
// then no health is lost. Health is read after the reduction, so a blow that brings it to zero
// plays the death sound in place of the hurt one.
void CharacterManager::ReduceHealth(int32_t health) {
  if (anim) anim->Hit();
  if (!playerHealthManager) return;
  playerHealthManager->reduceHealth(static_cast<float>(health));
  if (playerHealthManager->currentHealth <= 0) {
    Die();
  } else {
    Sound(SoundNames::HERO_HURT);
  }
}

void CharacterManager::CheckIfDead() {
  if (playerHealthManager && playerHealthManager->currentHealth <= 0) Die();
}

void CharacterManager::Die() {
  // Tested before the flag is set, so the death sound plays once however often Die is called.
  if (!isDead_) Sound(SoundNames::HERO_DEATH);
  isDead_ = true;
  if (anim) anim->Die();
}

void CharacterManager::OnTriggerEnter(platform::Collider& other) {
  if (isDead_) return;
  platform::GameObject& touched = other.gameObject();
  // The hero hears a touch through its body and its weapon's trigger, often both in one
  // physics step; whatever was taken through one of them is on its way out.
  if (touched.destroyRequested()) return;
  if (touched.CompareTag(Constants::COIN_TAG)) {
    TakeCoin(other);
  } else if (touched.CompareTag(Constants::HEALTH_POWER_TAG)) {
    if (playerHealthManager) playerHealthManager->TriggerWithHealthPower();
    scene().Destroy(touched);
    Sound(SoundNames::HEALTH_PICKUP);
  } else if (touched.CompareTag(Constants::ENEMY_ARROW_TAG)) {
    // Marked for destruction before the damage, so the destroyRequested test above ignores the
    // same arrow when it reaches the hero's other collider.
    scene().Destroy(touched);
    ReduceHealth(ARROW_HIT);
  }
}

// A coin still solid (its first second) is taken by nothing, body or sword. The sword's
// trigger met it while it was solid and hears no new enter when it turns collectable, so a
// blade still lying in it takes it on the next step.
void CharacterManager::OnTriggerStay(platform::Collider& other) {
  if (isDead_ || other.gameObject().destroyRequested()) return;
  if (other.gameObject().CompareTag(Constants::COIN_TAG)) TakeCoin(other);
}

void CharacterManager::TakeCoin(platform::Collider& coin) {
  // Both trigger callbacks come through here; a coin that is not yet a trigger is still solid and
  // stays where it is.
  if (!coin.isTrigger()) return;
  scene().Destroy(coin.gameObject());
  Sound(SoundNames::COIN_PICKUP);
  if (gameManager) gameManager->IncrementCoinCounter();
}

void CharacterManager::OnCollisionEnter(platform::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(Constants::SPIKES_TAG)) return;
  // The spikes' own controller may have failed the level on this same contact already.
  if (gameManager && gameManager->gameState == GameState::LEVEL_FAILED) return;
  if (playerHealthManager) playerHealthManager->reduceHealth(SPIKES_HIT);
  // Spikes kill whatever health is left, so Die does not wait on the health reading. The level is
  // failed straight away instead of on the next physics step.
  Die();
  if (gameManager) gameManager->LevelFailed();
}

}  // namespace game
