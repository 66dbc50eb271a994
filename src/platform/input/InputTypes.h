#pragma once

namespace platform {

class TypeRegistry;

// The input module's components: OnScreenJoystick.
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace platform
