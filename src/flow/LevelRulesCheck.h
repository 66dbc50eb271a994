#pragma once

namespace platform {
class GameObject;
class Validator;
}  // namespace platform

namespace game {

// The rules every shipped level is held to, which the game flow runs over each level in
// its list. `--check` sets them as a service (the level code implements them); other runs
// go without, so tests may play cut-down levels (a section without its chest, say).
class LevelRulesCheck {
 public:
  virtual void Check(const platform::GameObject& level, platform::Validator& validator) const = 0;

 protected:
  ~LevelRulesCheck() = default;
};

}  // namespace game
