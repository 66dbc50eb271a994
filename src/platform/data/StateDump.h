#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

using Json = nlohmann::json;
class Audio;
class Scene;
class Settings;

// The scene's state as JSON: {frame, time, timeScale, settings, objects:[{path, name,
// tag, active, position, components:{Class:{field:value}}}]}, every registered field of
// every component, objects depth-first in sibling order; with the audio service, also
// audio:{music, musicVolume, effectsVolume, sounds:[{frame, sound}]}, the sounds started
// and the frame each started on. The same run gives the same text byte for byte. Given
// path prefixes or whole paths, the objects are only those whose path begins with one of
// the prefixes or is one of the paths.
class StateDump {
 public:
  using Prefixes = std::vector<std::string>;

  static Json Write(const Scene& scene, const Settings& settings, const Prefixes& only = {},
                    const Prefixes& exactly = {});
  static Json WriteObjects(const Scene& scene, const Prefixes& only = {}, const Prefixes& exactly = {});
  static Json WriteAudio(const Audio& audio);
};

}  // namespace platform
