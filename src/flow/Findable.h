#pragma once

namespace game {

// What a level's tally asks of a secret placed in it: found or not. The level objects'
// code implements it; the tally finds them among the level's components, as it finds
// the enemies (Foe).
class Findable {
 public:
  virtual bool IsFound() const = 0;

 protected:
  ~Findable() = default;
};

}  // namespace game
