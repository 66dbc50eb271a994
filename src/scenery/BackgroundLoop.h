#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class Camera;
}

namespace game {

// Drifts its camera to the right over background layers that never run out: each layer
// becomes a row of tiles that wrap round as the view passes their ends, and layers far
// behind the camera follow it most of the way, so they seem to scroll slowly.
class BackgroundLoop : public platform::Behaviour {
 public:
  static constexpr float SMOOTH_TIME = 0.3f;

  static void Describe(platform::TypeBuilder<BackgroundLoop>& t);
  void Validate(platform::Validator& validator) const override;

  std::vector<platform::Ref<platform::GameObject>> levels;
  float choke = 0;
  float scrollSpeed = 0;

  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // The share of the camera's motion a layer at that depth follows: 0 stays put in the
  // world, near 1 travels with the camera.
  static float ParallaxFactor(float cameraZ, float layerZ);

 private:
  void loadChildObjects(platform::GameObject& obj);
  void repositionChildObjects(platform::GameObject& obj);

  platform::Ref<platform::Camera> mainCamera;
  platform::Vec2 screenBounds;
  platform::Vec3 lastScreenPosition;
};

}  // namespace game
