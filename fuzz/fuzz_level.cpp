// Any bytes as the first level's Tiled map: the loader reports faults, never crashes,
// and a map that loads is played with the level active.
#include <cstdint>

#include "ContentFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto content = cavekey::fuzzing::ContentCopy(true);
  cavekey::fuzzing::LoadWith(content, "levels/level-1.tmj", data, size);
  return 0;
}
