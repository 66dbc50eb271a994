#pragma once

#include <array>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextLabel.h"
#include "support/TestScene.h"

namespace game::testing {

// A small game built in code: the game flow controller with its panels and labels,
// a few levels with start markers, the four hero figures and a follow camera. A
// reload rebuilds it from scratch, keeping only the settings and the time scale.
class FlowScene : public cavekey::testing::TestScene {
 public:
  explicit FlowScene(int levelCount = 3);

  // Builds the scene (again); the first frame then runs the start.
  void Build();
  GameManager& manager() const { return *manager_; }
  platform::GameObject& Find(const std::string& path) const;
  bool Shown(const std::string& path) const { return Find(path).activeSelf(); }
  std::string Text(const std::string& path) const { return Find(path).GetComponent<platform::TextLabel>()->text; }
  platform::GameObject& Level(int i) const { return Find("/Levels/Level" + std::to_string(i)); }
  platform::GameObject& Hero(int i) const { return Find("/Heroes/Hero" + std::to_string(i)); }
  platform::Vec3 StartOf(int level) const;
  // Runs frames until a scene reload has happened (at most `limit` frames).
  bool FramesUntilReload(int limit = 3);
  int reloads() const { return reloads_; }

  static const std::array<platform::Sprite, 4>& Portraits();

 private:
  int levelCount_;
  GameManager* manager_ = nullptr;
  int reloads_ = 0;
};

}  // namespace game::testing
