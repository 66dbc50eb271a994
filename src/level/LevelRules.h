#pragma once

namespace platform {
class GameObject;
class Validator;
}  // namespace platform

namespace game {

// What every shipped level needs to be playable, checked by --check: exactly one start,
// one chest with its key set, one cave door with its enter point, every patrol, platform
// and lever reference set, patrol and platform ends left of right, and no object placed
// inside solid ground.
void CheckLevel(const platform::GameObject& level, platform::Validator& validator);

}  // namespace game

namespace game {

// Set as a service by `--check`: the level rules run there only, so test runs may play
// cut-down levels (a section without its chest, say).
struct LevelRulesCheck {};

}  // namespace game
