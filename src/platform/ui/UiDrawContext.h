#pragma once

namespace platform {

class Font;
class RenderDevice;
class SpriteAtlas;
class Translations;

// What a control needs to draw itself this frame.
struct UiDrawContext {
  RenderDevice& device;
  const SpriteAtlas* atlas = nullptr;
  Font* font = nullptr;
  // Window pixels per canvas unit.
  float scale = 1;
  // The language labels are shown in; null shows them as written.
  const Translations* translations = nullptr;
};

}  // namespace platform
