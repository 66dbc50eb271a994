#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderDevice.h"

namespace platform {

// A picture in memory drawn by SDL's software renderer, for screenshots of headless
// runs. Same drawing code as the window, so a screenshot shows what a player sees.
class HeadlessSurface {
 public:
  // nullptr with error filled for an unusable size or when SDL cannot make the renderer.
  static std::unique_ptr<HeadlessSurface> Create(SizeI size = Screen::DEFAULT_SIZE, std::string* error = nullptr);

  SdlRenderDevice& device() { return *device_; }
  Screen& screen() { return screen_; }
  SizeI size() const { return screen_.size(); }

  // What has been drawn since the last clear.
  std::optional<Image> Capture();
  bool SaveScreenshot(const std::filesystem::path& path, std::string* error = nullptr);

 private:
  HeadlessSurface(std::unique_ptr<SdlRenderDevice> device, SizeI size);

  std::unique_ptr<SdlRenderDevice> device_;
  Screen screen_;
};

}  // namespace platform
