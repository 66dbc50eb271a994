#pragma once

namespace game {

// What a level's tally asks of an enemy placed in it. The enemies' own code implements
// it; the tally finds them among the level's components.
class Foe {
 public:
  virtual bool IsDefeated() const = 0;

 protected:
  ~Foe() = default;
};

}  // namespace game
