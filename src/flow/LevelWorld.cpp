/*
 * Groups consecutive levels of one look into numbered worlds and builds their titles. A look that
 * returns after another opens a new world: hills, hills, dusk, hills are numbered 1, 1, 2, 3.
 */
#include "flow/LevelWorld.h"

#include "flow/GameManager.h"
#include "flow/LevelTally.h"

namespace game {

LevelWorld LevelWorld::Of(const GameManager& manager, int levelIndex) {
  LevelWorld world;
  // An index out of range gives number 0, for which Title returns an empty text.
  if (levelIndex < 0 || levelIndex >= manager.levelCount()) return world;
  for (int i = 0; i <= levelIndex; ++i) {
    const platform::GameObject* level = manager.levelObject(i);
    // A missing level takes the look before it, so it opens no world unless it is the first.
    const std::string look = level ? LevelTally::LookOf(*level) : world.look;
    if (world.number == 0 || look != world.look) ++world.number;
    world.look = look;
  }
  return world;
}

std::string LevelWorld::Title(const std::vector<std::string>& looks, const std::vector<std::string>& names) const {
  if (number == 0) return "";
  std::string title = "World " + std::to_string(number);
  for (size_t i = 0; i < looks.size() && i < names.size(); ++i) {
    // The escaped bytes are a middle dot in UTF-8.
    if (looks[i] == look && !names[i].empty()) return title + " \xC2\xB7 " + names[i];
  }
  return title;
}

}  // namespace game
