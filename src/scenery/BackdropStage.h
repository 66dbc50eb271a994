#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

class Backdrop;

// Holds one child per backdrop look (named "hills", "dusk", "cave"), each a group of
// parallax layers following the camera above it, and keeps exactly one of them active:
// the look of the Backdrop enabled last that is still enabled, else the hills.
class BackdropStage : public platform::Behaviour {
 public:
  static constexpr const char* TAG = "BackdropTag";

  static void Describe(platform::TypeBuilder<BackdropStage>& t);
  void Validate(platform::Validator& validator) const override;

  void Awake() override;
  void Show(Backdrop& backdrop);
  void Withdraw(const Backdrop& backdrop);

  const std::string& look() const { return shownLook; }

 private:
  // Takes the backdrop off the list without changing what is shown.
  void Forget(const Backdrop& backdrop);
  void Apply();

  std::vector<platform::Ref<Backdrop>> placed;
  std::string shownLook;
};

}  // namespace game
