#pragma once

namespace platform {
class GameObject;
}

namespace game {

// What the game flow tells the keeper of a level's checkpoints, and asks of it. The keeper
// comes with the level objects' code and sits beside the GameManager, which finds it
// among its own object's components.
class LevelCheckpoints {
 public:
  // A level has just been put in play (Play, Restart, Continue, Next), the hero on its
  // start: a Continue puts it at the stored flag, anything else forgets the flag.
  virtual void LevelStarted(int level, platform::GameObject& levelObject) = 0;
  virtual void LevelWon() = 0;
  // Whether a flag raised in this level waits for a Continue.
  virtual bool HasFlag(int level) const = 0;

 protected:
  ~LevelCheckpoints() = default;
};

}  // namespace game
