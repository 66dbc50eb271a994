#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/SaveNotice.h"

namespace platform {
class DrawPass;
class RenderDevice;
}  // namespace platform

namespace cavekey {

class Runtime;

// One frame of the game, shared by the window and headless runs: input edges,
// scripted clicks, the scene's frame. Drawing is separate and never feeds back.
class FrameDriver {
 public:
  explicit FrameDriver(Runtime& runtime);
  ~FrameDriver();

  // Size of the space pointer positions come in (window points); the screen size when unset.
  void SetPointerSpace(float width, float height) { pointerWidth_ = width, pointerHeight_ = height; }
  // Presses the active button with this object name, as the script's click verb.
  bool Click(const std::string& objectName);
  // One frame of the given real length; headless runs pass the fixed frame time.
  void Step(float frameSeconds);

  // The world, then the user interface on top.
  void Draw(platform::RenderDevice& device);
  // The device the frames are drawn on, before the first is (Draw attaches it too).
  void Attach(platform::RenderDevice& device);

 private:
  void StampAudioFrame();
  struct Ui;
  Runtime& runtime_;
  std::unique_ptr<Ui> ui_;
  std::unique_ptr<platform::DrawPass> drawPass_;
  platform::RenderDevice* drawDevice_ = nullptr;
  SaveNotice saveNotice_;
  int failedWritesShown_ = 0;
  float pointerWidth_ = 0;
  float pointerHeight_ = 0;
};

}  // namespace cavekey
