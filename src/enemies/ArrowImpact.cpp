#include "enemies/ArrowImpact.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleBurst.h"

namespace game {

void ArrowImpact(platform::GameObject& arrow, platform::ParticleBurst* burst) {
  const platform::Vec3 at = arrow.transform().position();
  arrow.scene().Destroy(arrow);
  if (!burst) return;
  platform::GameObject& emitter = burst->gameObject();
  emitter.transform().SetPosition({at.x, at.y, emitter.transform().position().z});
  // The burst object waits inactive; waking it throws the first burst.
  if (emitter.activeInHierarchy()) {
    burst->Burst();
  } else {
    emitter.SetActive(true);
  }
}

}  // namespace game
