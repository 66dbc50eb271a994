#pragma once

#include "level/CaveDoorController.h"
#include "level/ChestController.h"
#include "level/CoinController.h"
#include "level/CoinGenerator.h"
#include "level/CrateController.h"
#include "level/KeyController.h"
#include "level/PlayerEnterPointController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "player/HeroWorld.h"

namespace cavekey::testing {

// The hero's world plus the level objects built as their prefabs build them, all
// standing on the floor (its top is y = 0).
class LevelWorld : public HeroWorld {
 public:
  struct Crate {
    platform::GameObject* root = nullptr;
    game::CrateController* controller = nullptr;
    platform::Body* body = nullptr;
    platform::BoxCollider* box = nullptr;
    platform::SpriteRenderer* sprite = nullptr;
    platform::SpriteAnimation* anim = nullptr;
    platform::GameObject* generator = nullptr;
    platform::GameObject* explosion = nullptr;
  };
  struct Chest {
    platform::GameObject* root = nullptr;
    game::ChestController* controller = nullptr;
    platform::SpriteAnimation* anim = nullptr;
    platform::GameObject* key = nullptr;
    platform::BoxCollider* keyBox = nullptr;
  };
  struct Door {
    platform::GameObject* root = nullptr;
    game::CaveDoorController* controller = nullptr;
    platform::BoxCollider* box = nullptr;
    platform::SpriteRenderer* picture = nullptr;
    platform::GameObject* enter = nullptr;
    game::PlayerEnterPointController* point = nullptr;
  };

  // A layer of their own, so a test can let coins fly through everything.
  static constexpr int COIN_LAYER = 12;

  LevelWorld();

  // A coin as the Coin prefab builds it; weightless and undamped unless asked, so its
  // launch speed stays readable.
  platform::GameObject& AddCoin(platform::Vec2 at, bool kinematic = false, platform::GameObject* parent = nullptr);
  Crate AddCrate(float x, float y = 0);
  Chest AddChest(float x);
  Door AddDoor(float x, bool isRight = true);
  // Holds D (right) or A (left) for whole physics steps.
  void Walk(int steps, bool right = true);
  platform::GameObject& AddSolid(const std::string& name, const std::string& tag, platform::Vec2 at);

  // Where the log stands now, and how often a line was written after such a mark.
  size_t LogMark() { return ts.log().captured().size(); }
  int LinesSince(size_t mark, const std::string& line);

  // Live coin copies (not the templates).
  int CountCoins();
  std::vector<platform::GameObject*> Coins();

  platform::GameObject* winPanel = nullptr;
  platform::GameObject* noKeyDialog = nullptr;
  platform::GameObject* coinTemplates = nullptr;
  platform::GameObject* coinTemplate = nullptr;

  static const platform::Sprite OPEN_DOOR;
};

}  // namespace cavekey::testing
