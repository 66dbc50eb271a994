// Any bytes as the scene file: the loader reports faults, never crashes, and a scene
// that loads is played.
#include <cstdint>

#include "ContentFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto content = cavekey::fuzzing::ContentCopy();
  cavekey::fuzzing::LoadWith(content, "game.scene.json", data, size);
  return 0;
}
