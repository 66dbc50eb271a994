/*
 * Turns the hero's contact with the door into a won level. Start looks up the manager and the
 * hero's parts; a contact with the key in hand runs Open, whose routine moves the hero one step at
 * a time and restarts itself until arrival, when EnterCave calls LevelWin. The walk depends on
 * walkingIn_ and the manager's gameState: both are set on opening, and a return to PLAYING is
 * turned back into LEVEL_WIN until the walk ends.
 */
#include "level/CaveDoorController.h"

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "flow/SoundNames.h"
#include "level/PlayerEnterPointController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Validator.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigAnimator.h"
#include "player/CharacterManager.h"

namespace game {

using platform::Ref;

void CaveDoorController::Describe(platform::TypeBuilder<CaveDoorController>& t) {
  using C = CaveDoorController;
  t.Field("caveOpenDoor", &C::caveOpenDoor);
  t.Field("playerEnterObject", &C::playerEnterObject);
  t.Field("playerEnterPointController", &C::playerEnterPointController);
  t.Field("isRight", &C::isRight);
  t.Private("gameManagerObject", &C::gameManagerObject);
  t.Private("heroRig", &C::heroRig);
  t.Private("gameManager", &C::gameManager);
  t.Private("anim", &C::anim);
  t.Private("player", &C::player);
  t.Private("characterManager", &C::characterManager);
  t.Private("playerBody", &C::playerBody);
  t.Field("opacity", &C::opacity);
  t.Private("walkingIn", &C::walkingIn_);
}

void CaveDoorController::Start() {
  platform::GameObject* manager = scene().FindWithTag(Constants::GAME_MANAGER_TAG);
  gameManagerObject = Ref<platform::GameObject>(manager);
  gameManager = Ref<GameManager>(manager ? manager->GetComponent<GameManager>() : nullptr);
  platform::GameObject* hero = scene().FindWithTag(Constants::PLAYER_TAG);
  player = Ref<platform::GameObject>(hero);
  // Without a hero the remaining references stay empty, and a missing CharacterManager counts as
  // having no key.
  if (!hero) return;
  heroRig = Ref<platform::CharacterRig>(hero->GetComponent<platform::CharacterRig>());
  anim = Ref<platform::RigAnimator>(hero->GetComponent<platform::RigAnimator>());
  characterManager = Ref<CharacterManager>(hero->GetComponent<CharacterManager>());
  playerBody = Ref<platform::Body>(hero->GetComponent<platform::Body>());
}

// Resume always returns the game to PLAYING; during the walk-in that would hand the
// hero back to the player halfway into an open door that takes no more contacts.
void CaveDoorController::Update() {
  GameManager* manager = gameManager.Get();
  // Only PLAYING is replaced. PAUSED has to stay so that the walk can wait it out, and other
  // states have to stay so that the walk can stop.
  if (walkingIn_ && manager && manager->gameState == GameState::PLAYING) manager->gameState = GameState::LEVEL_WIN;
}

void CaveDoorController::OnCollisionEnter(platform::Collision& collision) {
  const CharacterManager* hero = characterManager.Get();
  const bool hasKey = hero && hero->hasKey;
  if (hasKey && collision.gameObject && collision.gameObject->CompareTag(Constants::PLAYER_TAG)) {
    Open();
  } else if (!hasKey) {
    if (GameManager* manager = gameManager.Get()) manager->ShowNoKeyDialog();
  }
}

void CaveDoorController::Open() {
  if (auto* picture = gameObject().GetComponent<platform::SpriteRenderer>()) picture->SetSprite(caveOpenDoor);
  platform::Audio::Play(scene(), SoundNames::CAVE_DOOR_OPEN, transform().position().xy());
  if (GameManager* manager = gameManager.Get()) manager->gameState = GameState::LEVEL_WIN;
  // As a trigger the box no longer blocks the way in, and further contacts do not reach
  // OnCollisionEnter and run Open again.
  if (auto* box = gameObject().GetComponent<platform::BoxCollider>()) box->SetTrigger(true);
  // The walk reads the contact flag of the enter point, so its object is woken before the first
  // step.
  if (platform::GameObject* enter = playerEnterObject.Get()) enter->SetActive(true);
  // Raised before the first step, so Update already guards the state during the opening wait of
  // 0.1 s.
  walkingIn_ = true;
  StartRoutine(STEP_SECONDS, [this] { WalkToDoorPosition(); });
}

void CaveDoorController::WalkToDoorPosition() {
  GameManager* manager = gameManager.Get();
  platform::GameObject* hero = player.Get();
  const platform::GameObject* enter = playerEnterObject.Get();
  if (!manager || !hero || !enter) {
    walkingIn_ = false;
    return;
  }
  // Update makes the same correction, but this keeps the walk independent of which runs first
  // after a resume. A state still at PLAYING would fail the LEVEL_WIN test below and end the walk.
  if (manager->gameState == GameState::PLAYING) manager->gameState = GameState::LEVEL_WIN;
  // A pause holds the walk: nothing moves, walkingIn_ stays set, and the state is looked at again
  // after the next interval.
  if (manager->gameState == GameState::PAUSED) {
    StartRoutine(STEP_SECONDS, [this] { WalkToDoorPosition(); });
    return;
  }
  if (manager->gameState != GameState::LEVEL_WIN) {
    walkingIn_ = false;
    return;
  }
  // Standing exactly on the point is arriving too.
  if (enter->transform().position().x == hero->transform().position().x) {
    EnterCave();
    return;
  }
  scene().log().Write("Position is not equals to player position");
  // The step follows the current frame time: with a deltaTime of 0.02 the hero moves 2 * 0.02 =
  // 0.04 units, then waits STEP_SECONDS for the next step.
  const float step = STEP_FRAMES * time().deltaTime;
  hero->transform().Translate({isRight ? step : -step, 0, 0});
  if (platform::RigAnimator* rig = anim.Get()) rig->SetState(platform::AnimationState::WALK);
  const PlayerEnterPointController* point = playerEnterPointController.Get();
  if (point && point->isCollingWithPlayer) {
    EnterCave();
  } else {
    StartRoutine(STEP_SECONDS, [this] { WalkToDoorPosition(); });
  }
}

// Both ways of arriving end here. The flag is cleared before LevelWin, so Update no longer changes
// gameState once the win has been handed over.
void CaveDoorController::EnterCave() {
  walkingIn_ = false;
  if (platform::RigAnimator* rig = anim.Get()) rig->SetState(platform::AnimationState::IDLE);
  if (GameManager* manager = gameManager.Get()) manager->LevelWin();
}

void CaveDoorController::Validate(platform::Validator& validator) const {
  if (!gameObject().GetComponent<platform::BoxCollider>())
    validator.Fault(*this, "", "the door needs its own BoxCollider");
  if (!gameObject().GetComponent<platform::SpriteRenderer>()) {
    validator.Fault(*this, "", "the door needs its own SpriteRenderer");
  }
  const platform::GameObject* enter = playerEnterObject.Get();
  // An unset enter object passes here; LevelRules::Check reports it for the whole level.
  if (!enter) return;
  if (enter->activeSelf()) validator.Fault(*this, "playerEnterObject", "must stay inactive until the door opens");
  const PlayerEnterPointController* point = playerEnterPointController.Get();
  // Open activates playerEnterObject alone, so a controller on some other object would not be
  // woken with it.
  if (point && &point->gameObject() != enter) {
    validator.Fault(*this, "playerEnterPointController", "must sit on playerEnterObject");
  }
}

}  // namespace game
