#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// SDL's own key and gamepad button names, case-insensitive ("Q", "q", "Escape",
// "Left Shift"; "a", "start", "dpleft"). Keys are SDL key codes, so a name means the
// key with that label on the player's layout.
class KeyNames {
 public:
  static std::optional<int32_t> Key(std::string_view name);
  static std::optional<int> PadButton(std::string_view name);
};

}  // namespace platform
