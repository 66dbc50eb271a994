#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Colors.h"

namespace game {

// A glowing crystal cluster: gives its colour to the sprite renderers it names (the pale
// shards and their light), keeping each renderer's own opacity.
class Crystal : public platform::Behaviour {
 public:
  platform::Color color{0.45f, 0.9f, 1, 1};
  std::vector<platform::Ref<platform::GameObject>> tinted;

  static void Describe(platform::TypeBuilder<Crystal>& t);
  void Validate(platform::Validator& validator) const override;

  void Awake() override;
};

}  // namespace game
