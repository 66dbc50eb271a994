#include "app/FrameDriver.h"

#include "app/Runtime.h"
#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/Settings.h"
#include "platform/render/DrawPass.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRenderer.h"

namespace cavekey {

struct FrameDriver::Ui {
  platform::UiEventSystem events;
  platform::UiRenderer renderer;
};

FrameDriver::FrameDriver(Runtime& runtime)
    : runtime_(runtime), ui_(std::make_unique<Ui>()), saveNotice_(runtime.settings().notSavingReason()) {
  ui_->events.SetSounds(game::SoundNames::UI_FOCUS, game::SoundNames::UI_PRESS);
}

FrameDriver::~FrameDriver() {
  // The taker draws with this driver's pass and device.
  runtime_.heldPicture().SetTaker({});
}

bool FrameDriver::Click(const std::string& objectName) {
  StampAudioFrame();
  return ui_->events.ClickByName(runtime_.scene(), objectName);
}

// With frameCount at 41 the stamp is 42.
void FrameDriver::StampAudioFrame() {
  // Sounds started in this frame's input phase count as this frame's, like the scene's.
  runtime_.audio().SetFrame(runtime_.scene().time().frameCount + 1);
}

void FrameDriver::Step(float frameSeconds) {
  const auto size = runtime_.screen().size();
  const platform::Vec2 pointerSpace =
      pointerWidth_ > 0 ? platform::Vec2(pointerWidth_, pointerHeight_)
                        : platform::Vec2(static_cast<float>(size.width), static_cast<float>(size.height));
  StampAudioFrame();
  ui_->events.ProcessInput(runtime_.scene(), runtime_.input(), pointerSpace);
  runtime_.scene().Frame(frameSeconds);
  saveNotice_.Advance(frameSeconds);
  // A purchase or a win that did not reach the disk must not look saved.
  const platform::Settings& settings = runtime_.settings();
  if (settings.failedWrites() != failedWritesShown_) {
    failedWritesShown_ = settings.failedWrites();
    saveNotice_.Show(settings.lastWriteFault());
  }
  runtime_.audio().Update(runtime_.scene().timeScale(), runtime_.input().focusLost());
}

void FrameDriver::Attach(platform::RenderDevice& device) {
  if (drawDevice_ == &device) return;
  drawPass_ = std::make_unique<platform::DrawPass>(device);
  drawPass_->SetOverlay([this](platform::RenderDevice& d) {
    ui_->renderer.Draw(runtime_.scene(), d);
    saveNotice_.Draw(d, runtime_.font());
  });
  drawDevice_ = &device;
  // The game takes a still of the world when a level ends, in the middle of a frame.
  runtime_.heldPicture().SetTaker([this, &device] {
    device.UseAtlas(runtime_.atlas());
    return drawPass_->TakePicture(runtime_.scene());
  });
}

void FrameDriver::Draw(platform::RenderDevice& device) {
  Attach(device);
  device.UseAtlas(runtime_.atlas());
  drawPass_->Draw(runtime_.scene());
}

}  // namespace cavekey
