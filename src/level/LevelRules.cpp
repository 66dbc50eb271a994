/*
 * Walks a level's objects and reports whatever would keep it from being playable to the validator.
 * Small helpers gather the level's direct children, pick out those with a given component, and
 * judge counts, marker pairs and tile grids; Check applies them rule by rule. A failed rule does
 * not stop the later ones, so one run can report several unrelated faults. The secrets count
 * searches the whole tree, while the other object searches see direct children only.
 */
#include "level/LevelRules.h"

#include <cmath>
#include <string>
#include <vector>

#include "enemies/EnemyManager.h"
#include "level/CaveDoorController.h"
#include "level/ChestController.h"
#include "level/LeverController.h"
#include "level/MovingPlatformController.h"
#include "level/PlayerEnterPointController.h"
#include "level/SecretController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Validator.h"
#include "platform/data/LevelRoot.h"
#include "platform/data/TileLayer.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Validator;

// One generation only: an object nested in a group is not returned, so a chest placed there would
// not count as the level's chest.
std::vector<const GameObject*> Children(const GameObject& level) {
  std::vector<const GameObject*> out;
  for (const platform::Transform* child : level.transform().children()) out.push_back(&child->gameObject());
  return out;
}

// Gives at most one entry per child, since each child is asked for a single C. The pointers are
// borrowed from the level and last no longer than its objects.
template <class C>
std::vector<const C*> Placed(const GameObject& level) {
  std::vector<const C*> out;
  for (const GameObject* child : Children(level)) {
    if (const C* c = child->GetComponent<C>()) out.push_back(c);
  }
  return out;
}

// None and too many fail alike: two chests are reported as "has 2 chests; a level needs one".
void ExactlyOne(const GameObject& level, Validator& validator, size_t count, const std::string& what) {
  if (count != 1) validator.Fault(level, "", "has " + std::to_string(count) + " " + what + "; a level needs one");
}

// Both ends set, the left one left of the right one (below it, for a platform that goes up
// and down: the platform's own check names that).
void CheckEnds(const platform::Component& where, Validator& validator, const platform::Transform* left,
               const platform::Transform* right, const std::string& leftName, const std::string& rightName,
               bool vertical = false) {
  if (!left) validator.Fault(where, leftName, "is not set");
  if (!right) validator.Fault(where, rightName, "is not set");
  // Equal x is a fault too, as ends at 5 and 5 leave no stretch between them. The null tests keep
  // a missing end, already reported above, from being read.
  if (left && right && !vertical && left->position().x >= right->position().x) {
    validator.Fault(where, leftName, "must lie left of " + rightName);
  }
}

// The grids of the level's solid tile layers.
std::vector<const platform::TileGrid*> SolidGrids(const GameObject& level) {
  std::vector<const platform::TileGrid*> grids;
  for (const GameObject* child : Children(level)) {
    const auto* layer = child->GetComponent<platform::TileLayer>();
    const platform::TileGrid* grid = layer ? layer->grid() : nullptr;
    if (grid && layer->solid) grids.push_back(grid);
  }
  return grids;
}

// Treats a tile as one world unit and the grid's bottom left corner as the world origin. Rows
// count down from the top while y grows upward, hence the flip: in a grid 20 high, y 3.4 falls in
// row 20 - 1 - 3 = 16.
bool InsideSolidGround(const std::vector<const platform::TileGrid*>& grids, const platform::Vec3& at) {
  // The floor matters left of the origin: x -0.2 belongs to column -1, but a bare cast would round
  // it to column 0.
  const int column = static_cast<int>(std::floor(at.x));
  for (const platform::TileGrid* grid : grids) {
    const int row = grid->height() - 1 - static_cast<int>(std::floor(at.y));
    if (grid->Filled(column, row)) return true;
  }
  return false;
}

}  // namespace

void LevelRules::Check(const GameObject& level, Validator& validator) const {
  // Players meet every level by its name: on the map, its card, the pause panel.
  const auto* root = level.GetComponent<platform::LevelRoot>();
  if (root && root->levelName.empty()) {
    validator.Fault(level, "", "has no name: give the map a text property \"name\" (Map > Map Properties in Tiled)");
  }
  size_t starts = 0;
  // The comparison adds 1 or 0, so only an exact match of the name counts.
  for (const GameObject* child : Children(level)) starts += child->name == "StartPosition";
  ExactlyOne(level, validator, starts, "start positions (StartPosition)");

  const auto chests = Placed<ChestController>(level);
  ExactlyOne(level, validator, chests.size(), "chests");
  for (const ChestController* chest : chests) {
    if (!chest->keyObject.Get()) validator.Fault(*chest, "keyObject", "is not set: the chest holds no key");
  }
  // Every level hides something for the player who looks around.
  if (CountSecrets(level).placed == 0) {
    validator.Fault(level, "", "has no secret: a level hides at least one (a Secret box, its cover a tile layer)");
  }
  const auto doors = Placed<CaveDoorController>(level);
  ExactlyOne(level, validator, doors.size(), "cave doors");
  for (const CaveDoorController* door : doors) {
    // One fault covers both references, so it names playerEnterObject even when only the other is
    // missing.
    if (!door->playerEnterObject.Get() || !door->playerEnterPointController.Get()) {
      validator.Fault(*door, "playerEnterObject", "the door needs its enter point");
    }
  }
  for (const EnemyManager* enemy : Placed<EnemyManager>(level)) {
    CheckEnds(*enemy, validator, enemy->leftPoint.Get(), enemy->rightPoint.Get(), "leftPoint", "rightPoint");
  }
  for (const MovingPlatformController* platform : Placed<MovingPlatformController>(level)) {
    CheckEnds(*platform, validator, platform->leftObject.Get(), platform->rightObject.Get(), "leftObject",
              "rightObject", platform->vertical);
  }
  for (const LeverController* lever : Placed<LeverController>(level)) {
    if (!lever->assosicatedDoor.Get()) validator.Fault(*lever, "assosicatedDoor", "is not set");
    if (!lever->topYPosition.Get()) validator.Fault(*lever, "topYPosition", "is not set");
  }
  const auto grids = SolidGrids(level);
  for (const GameObject* child : Children(level)) {
    // Tile layers are the ground itself, so they are not tested against it.
    if (child->GetComponent<platform::TileLayer>()) continue;
    // Tests the single cell that holds the object's position; its size plays no part.
    if (InsideSolidGround(grids, child->transform().position())) {
      validator.Fault(*child, "", "stands inside solid ground");
    }
  }
}

}  // namespace game
