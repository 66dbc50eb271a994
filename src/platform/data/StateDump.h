#pragma once

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::json;
class Scene;
class Settings;

// The scene's state as JSON: {frame, time, timeScale, settings, objects:[{path, name,
// tag, active, position, components:{Class:{field:value}}}]}, every registered field of
// every component, objects depth-first in sibling order. The same run gives the same
// text byte for byte.
class StateDump {
 public:
  static Json Write(const Scene& scene, const Settings& settings);
  static Json WriteObjects(const Scene& scene);
};

}  // namespace platform
