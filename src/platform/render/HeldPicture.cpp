/*
 * Asks the installed taker for a still and keeps its answer, so a failed retake drops the earlier
 * one.
 */
#include "platform/render/HeldPicture.h"

#include "platform/core/Scene.h"

namespace platform {

HeldPicture* HeldPicture::Of(const Scene& scene) { return scene.services().Get<HeldPicture>(); }

bool HeldPicture::Take(Color tint) {
  tint_ = tint;
  held_ = taker_ && taker_();
  return held_;
}

}  // namespace platform
