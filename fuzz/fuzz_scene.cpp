// Any bytes as the scene file: the loader reports faults, never crashes.
#include <cstdint>

#include "ContentFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cavekey::fuzzing::LoadWith("game.scene.json", data, size);
  return 0;
}
