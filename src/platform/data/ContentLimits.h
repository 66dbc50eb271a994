#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Limits on what one content file may ask for, far above any real level (the shipped
// ones hold a few hundred objects on maps of a few thousand tiles) and far below what
// exhausts memory or time: checking a level of MAX_OBJECTS objects takes under a second
// and under 100 MB. Each is a fault that `--check` reports.
struct ContentLimits {
  // Bytes in one scene, prefab, map or tileset file.
  static constexpr std::uintmax_t MAX_FILE_BYTES = 16u << 20;
  // Objects one scene or prefab file builds (prefab instances count with all their
  // objects), and objects in one level (tile layers and every instance's objects).
  static constexpr size_t MAX_OBJECTS = 20000;
  // Tiles in one map (width × height); each side is at most MAX_MAP_SIDE.
  static constexpr int64_t MAX_MAP_TILES = 1 << 20;
  static constexpr int MAX_MAP_SIDE = 4096;
};

}  // namespace platform
