/*
 * Draws the notice as a dark bar with one centred text, sized from the current screen, and nothing
 * once it has expired or when there is no font.
 */
#include "app/SaveNotice.h"

#include <algorithm>

#include "platform/render/Font.h"
#include "platform/render/RenderDevice.h"

namespace cavekey {

void SaveNotice::Draw(platform::RenderDevice& device, platform::Font* font) const {
  if (!visible() || !font) return;
  const auto screen = device.ScreenSize();
  const float width = static_cast<float>(screen.width);
  // A 1080-pixel height gives text of 36 and a strip of 79.2; below 420 the minimum of 14 applies.
  const float textSize = std::max(14.0f, static_cast<float>(screen.height) / 30.0f);
  const float height = textSize * 2.2f;
  device.FillRect({0, 0, width, height}, {0.08f, 0.06f, 0.05f, 0.85f});
  const platform::TextAlignment centred{platform::HorizontalAlignment::CENTRE, platform::VerticalAlignment::MIDDLE};
  device.DrawText(*font, textSize, text_, {textSize, 0, width - 2 * textSize, height}, centred,
                  {1.0f, 0.86f, 0.45f, 1.0f}, true);
}

}  // namespace cavekey
