#pragma once

#include "flow/LevelRulesCheck.h"

namespace game {

// What every shipped level needs to be playable, checked by --check: a name, exactly one
// start, one chest with its key set, at least one secret, one cave door with its enter
// point, every patrol, platform and lever reference set, patrol and platform ends left of
// right, and no object placed inside solid ground.
class LevelRules final : public LevelRulesCheck {
 public:
  void Check(const platform::GameObject& level, platform::Validator& validator) const override;
};

}  // namespace game
