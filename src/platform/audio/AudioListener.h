#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

// Put on the camera the player watches: world sounds are heard from here. Half the
// width the camera shows (from a Camera on the same object) sets how far the stereo
// field and the fall-off reach; `halfWidth` stands in without a camera.
class AudioListener : public Behaviour {
 public:
  float halfWidth = 8;

  static void Describe(TypeBuilder<AudioListener>& t);
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Tell();
};

}  // namespace platform
