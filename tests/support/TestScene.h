#pragma once

#include <memory>
#include <string>

#include "platform/core/Scene.h"

namespace cavekey::testing {

// A scene on a fixed 60 frames/s clock with a captured, quiet log and in-memory settings.
class TestScene {
 public:
  TestScene();
  platform::Scene& scene() { return *scene_; }
  platform::Log& log() { return log_; }
  platform::Settings& settings() { return settings_; }
  platform::Services& services() { return services_; }

  void Frames(int count, float frameSeconds = 1.0f / 60.0f);
  platform::GameObject& Object(const std::string& name, platform::GameObject* parent = nullptr);

 private:
  platform::Log log_;
  platform::Settings settings_;
  platform::Random random_;
  platform::Services services_;
  std::unique_ptr<platform::Scene> scene_;
};

}  // namespace cavekey::testing
