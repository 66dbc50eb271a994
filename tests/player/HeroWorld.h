#pragma once

#include <functional>
#include <string>

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigAnimator.h"
#include "platform/ui/Slider.h"
#include "player/CharacterController2D.h"
#include "player/CharacterManager.h"
#include "player/PlayerHealthManager.h"
#include "support/TestScene.h"

namespace cavekey::testing {

// A physics scene with a game flow controller, a floor on GROUND_LAYER and, once
// AddHero runs, a hero built as the prefabs build it (body, capsule, motion controller,
// hero controller, health, weapon objects, arrow templates and fire points).
class HeroWorld {
 public:
  static constexpr int GROUND_LAYER = 8;
  static constexpr float STEP = 0.02f;

  HeroWorld();

  platform::Scene& scene() { return ts.scene(); }
  // Builds the hero standing on the floor at x; inactive heroes wait for the flow to show them.
  void AddHero(float x = 0, bool active = true);
  platform::GameObject& AddTagged(const std::string& name, const std::string& tag, platform::Vec2 at = {50, 50});
  // Fills the rig's bow list when no atlas did (hidden heroes call it once shown).
  void GiveBows();
  void Play() { manager->gameState = game::GameState::PLAYING; }

  // One frame: new input edges, then feed, then the scene's frame.
  void Frame(float seconds = 1.0f / 60.0f, const std::function<void(platform::Input&)>& feed = {});
  // Whole physics steps, one frame each.
  void Steps(int count);
  void Seconds(float seconds);
  // Live, active objects of that name (arrow copies).
  int CountActive(const std::string& name);

  TestScene ts;
  platform::Input input;
  game::GameManager* manager = nullptr;

  platform::GameObject* heroObject = nullptr;
  game::CharacterManager* hero = nullptr;
  game::CharacterController2D* motion = nullptr;
  platform::Body* body = nullptr;
  platform::CharacterRig* rig = nullptr;
  platform::RigAnimator* animator = nullptr;
  game::PlayerHealthManager* health = nullptr;
  platform::Slider* bar = nullptr;
  platform::GameObject* rightWeapon = nullptr;
  platform::GameObject* leftWeapon = nullptr;
  platform::GameObject* arrowTemplate = nullptr;
  platform::GameObject* leftArrowTemplate = nullptr;
};

// SDL key codes of letters are their lower-case characters.
constexpr int32_t KEY_A = 'a';
constexpr int32_t KEY_D = 'd';
constexpr int32_t KEY_Q = 'q';
constexpr int32_t KEY_SPACE = ' ';

}  // namespace cavekey::testing
