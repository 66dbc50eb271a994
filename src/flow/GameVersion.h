#pragma once

namespace game {

// The release, from the build (the project's version in CMakeLists.txt).
#ifdef CAVEKEY_VERSION
inline constexpr const char* GAME_VERSION = CAVEKEY_VERSION;
#else
inline constexpr const char* GAME_VERSION = "unknown";
#endif

}  // namespace game
