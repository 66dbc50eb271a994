#pragma once

#include <string>
#include <vector>

namespace game {

class GameManager;

// The world a level belongs to: worlds are the runs of levels in the game's list that
// share a look (the hills, the dusk road, the caves), numbered from 1 in play order.
// Content names each look's world; the level map and the level card both read it.
struct LevelWorld {
  int number = 0;  // 0: no such level
  std::string look;

  static LevelWorld Of(const GameManager& manager, int levelIndex);
  // "World 2 · The dusk road" for the name given to the look, "World 2" for a look
  // without a name, "" for no world.
  std::string Title(const std::vector<std::string>& looks, const std::vector<std::string>& names) const;
};

}  // namespace game
