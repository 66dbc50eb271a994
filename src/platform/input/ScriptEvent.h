#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class ScriptVerb { KEY, CLICK, JOYSTICK, PAD, QUIT };

// down: held from this frame; up: released this frame; press: down this frame, up the next.
enum class ScriptAction { DOWN, UP, PRESS };

// One line of an input script: `FRAME VERB ARGS`.
struct ScriptEvent {
  int64_t frame = 0;
  ScriptVerb verb = ScriptVerb::QUIT;
  // key: SDL key code; pad: SDL gamepad button.
  int32_t code = 0;
  ScriptAction action = ScriptAction::PRESS;
  // click: the button's object name.
  std::string name;
  // joystick: −1 to 1.
  float value = 0;
  int line = 0;
};

}  // namespace platform
