/*
 * Runs a scene on services the fixture owns, stepping it by hand.
 */
#include "support/TestScene.h"

namespace cavekey::testing {

// The context points at members declared before scene_, so they are destroyed after it.
TestScene::TestScene() {
  log_.SetCapture(true);
  log_.SetQuiet(true);
  scene_ = std::make_unique<platform::Scene>(platform::Scene::Context{&log_, &settings_, &random_, &services_});
}

// Zero or negative counts run no frame.
void TestScene::Frames(int count, float frameSeconds) {
  for (int i = 0; i < count; ++i) scene_->Frame(frameSeconds);
}

platform::GameObject& TestScene::Object(const std::string& name, platform::GameObject* parent) {
  return scene_->CreateObject(name, parent ? &parent->transform() : nullptr);
}

}  // namespace cavekey::testing
