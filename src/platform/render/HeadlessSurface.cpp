/*
 * Creates an off-screen device with a screen of the same size, then reads its pixels back as an
 * image or saves them as a PNG.
 */
#include "platform/render/HeadlessSurface.h"

namespace platform {

namespace {

// Big enough for any screenshot anyone asks for; bigger is a typo, not a wish.
constexpr int MAX_SIDE = 8192;

}  // namespace

// Checks the size before SDL is asked for anything, so 0x720 or 9000x100 fails with a message
// naming the range.
std::unique_ptr<HeadlessSurface> HeadlessSurface::Create(SizeI size, std::string* error) {
  if (size.width <= 0 || size.height <= 0 || size.width > MAX_SIDE || size.height > MAX_SIDE) {
    if (error) {
      *error = "screenshot size " + std::to_string(size.width) + "x" + std::to_string(size.height) + " is outside 1.." +
               std::to_string(MAX_SIDE);
    }
    return nullptr;
  }
  std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Headless(size, error);
  if (!device) return nullptr;
  return std::unique_ptr<HeadlessSurface>(new HeadlessSurface(std::move(device), size));
}

HeadlessSurface::HeadlessSurface(std::unique_ptr<SdlRenderDevice> device, SizeI size) : device_(std::move(device)) {
  screen_.SetSize(size);
}

std::optional<Image> HeadlessSurface::Capture() { return device_->ReadPixels(); }

bool HeadlessSurface::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
  // An empty result means the read-back failed, and the device is asked for the reason; SavePng
  // reports its own failures through error.
  std::optional<Image> picture = Capture();
  if (!picture) {
    if (error) *error = "nothing to save: " + device_->LastError();
    return false;
  }
  return picture->SavePng(path, error);
}

}  // namespace platform
