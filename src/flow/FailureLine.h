#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class TextLabel;
}

namespace game {

// The failure panel's line, fitting the look of the level just lost: `lines[i]` for the
// look `looks[i]` ("hills", "dusk", "cave"), the label's own text for any other.
class FailureLine : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<FailureLine>& t);

  platform::Ref<platform::TextLabel> lineText;
  std::vector<std::string> looks;
  std::vector<std::string> lines;

  void OnEnable() override;
  void Validate(platform::Validator& validator) const override;
};

}  // namespace game
