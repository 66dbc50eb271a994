#pragma once

namespace platform {

// Registers every engine component class with the type registry, so content can name
// them. Safe to call more than once.
void RegisterPlatformTypes();

}  // namespace platform
