#include "platform/data/LevelRoot.h"

namespace platform {

void LevelRoot::Describe(TypeBuilder<LevelRoot>& t) {
  t.Private("source", &LevelRoot::source);
  t.Private("size", &LevelRoot::size);
  t.Private("tilePixels", &LevelRoot::tilePixels);
}

}  // namespace platform
