#pragma once

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::json;
class Audio;
class Scene;
class Settings;

// The scene's state as JSON: {frame, time, timeScale, settings, objects:[{path, name,
// tag, active, position, components:{Class:{field:value}}}]}, every registered field of
// every component, objects depth-first in sibling order; with the audio service, also
// audio:{music, musicVolume, effectsVolume, sounds:[{frame, sound}]}, the sounds started
// and the frame each started on. The same run gives the same text byte for byte.
class StateDump {
 public:
  static Json Write(const Scene& scene, const Settings& settings);
  static Json WriteObjects(const Scene& scene);
  static Json WriteAudio(const Audio& audio);
};

}  // namespace platform
