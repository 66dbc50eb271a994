#include "app/FrameDriver.h"

#include "app/Runtime.h"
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
    : runtime_(runtime), ui_(std::make_unique<Ui>()), saveNotice_(runtime.settings().notSavingReason()) {}

FrameDriver::~FrameDriver() = default;

bool FrameDriver::Click(const std::string& objectName) { return ui_->events.ClickByName(runtime_.scene(), objectName); }

void FrameDriver::Step(float frameSeconds) {
  const auto size = runtime_.screen().size();
  const platform::Vec2 pointerSpace =
      pointerWidth_ > 0 ? platform::Vec2(pointerWidth_, pointerHeight_)
                        : platform::Vec2(static_cast<float>(size.width), static_cast<float>(size.height));
  ui_->events.ProcessInput(runtime_.scene(), runtime_.input(), pointerSpace);
  runtime_.scene().Frame(frameSeconds);
  saveNotice_.Advance(frameSeconds);
}

void FrameDriver::Draw(platform::RenderDevice& device) {
  if (drawDevice_ != &device) {
    drawPass_ = std::make_unique<platform::DrawPass>(device);
    drawPass_->SetOverlay([this](platform::RenderDevice& d) {
      ui_->renderer.Draw(runtime_.scene(), d);
      saveNotice_.Draw(d, runtime_.font());
    });
    drawDevice_ = &device;
  }
  device.UseAtlas(runtime_.atlas());
  drawPass_->Draw(runtime_.scene());
}

}  // namespace cavekey
