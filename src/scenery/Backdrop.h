#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class BackdropStage;

// Chooses the backdrop behind the level it is placed in. It draws nothing itself: while
// it is active (its level is the one in play) the BackdropStage on the main camera shows
// its look; a level without one shows the stage's default, the hills.
class Backdrop : public platform::Behaviour {
 public:
  static constexpr std::array<std::string_view, 3> LOOKS{"hills", "dusk", "cave"};
  static constexpr std::string_view DEFAULT_LOOK = LOOKS[0];
  static bool IsLook(std::string_view look);

  std::string look{DEFAULT_LOOK};

  static void Describe(platform::TypeBuilder<Backdrop>& t);
  void Validate(platform::Validator& validator) const override;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  BackdropStage* FindStage() const;
  bool shown = false;
};

}  // namespace game
