/*
 * Holds a level's source, size and name and, when enabled, hands its world rectangle to the
 * scene's follow cameras.
 */
#include "platform/data/LevelRoot.h"

#include "platform/core/Scene.h"
#include "platform/render/FollowCamera.h"

namespace platform {

void LevelRoot::Describe(TypeBuilder<LevelRoot>& t) {
  t.Private("source", &LevelRoot::source);
  t.Private("size", &LevelRoot::size);
  t.Private("tilePixels", &LevelRoot::tilePixels);
  t.Private("levelName", &LevelRoot::levelName);
}

void LevelRoot::OnEnable() {
  // Without a positive width and height there is no area to keep inside, so the cameras are left
  // as they are.
  if (size.x <= 0 || size.y <= 0) return;
  const Vec3 origin = transform().position();
  const Rect bounds{origin.x, origin.y, size.x, size.y};
  scene().ForEachObject([&](GameObject& object) {
    if (auto* camera = object.GetComponent<FollowCamera>()) camera->SetLevelBounds(bounds);
  });
}

}  // namespace platform
