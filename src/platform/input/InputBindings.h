#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A named button: held while any of its keys or gamepad buttons is held.
struct ButtonBinding {
  std::string name;
  std::vector<int32_t> keys;
  std::vector<int> padButtons;
};

// A named axis from −1 to 1. Keys and d-pad give −1, 0 or 1 at once; when both
// directions are held the one pressed last wins, so a quick change of direction never
// stalls the hero. With no direction held the gamepad stick gives its analogue value.
struct AxisBinding {
  std::string name;
  std::vector<int32_t> negativeKeys;
  std::vector<int32_t> positiveKeys;
  std::vector<int> negativePadButtons;
  std::vector<int> positivePadButtons;
  int padAxis = -1;
  // SDL's stick y grows downwards; "Vertical" grows upwards.
  bool invertPadAxis = false;
};

struct InputBindings {
  std::vector<AxisBinding> axes;
  std::vector<ButtonBinding> buttons;

  // "Horizontal", "Vertical", "Jump", "Attack" (Q), "Fire" (pad X), "Submit" and "Cancel".
  static InputBindings Defaults();
  const AxisBinding* FindAxis(const std::string& name) const;
  const ButtonBinding* FindButton(const std::string& name) const;
};

}  // namespace platform
