/*
 * Makes the on-screen joystick component known to the type registry under its class name.
 */
#include "platform/input/InputTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/input/OnScreenJoystick.h"

namespace platform {

void RegisterInputTypes(TypeRegistry& registry) { registry.Add<OnScreenJoystick>("OnScreenJoystick"); }

}  // namespace platform
