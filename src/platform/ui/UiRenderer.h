#pragma once

namespace platform {

class Font;
class RenderDevice;
class Scene;
class SpriteAtlas;

// Draws every canvas over the world, back to front: the on-screen joystick, images and
// panels, then text labels, object by object in hierarchy order. The atlas
// and the font come from the scene's services unless given here. Drawing reads the
// scene and never changes what play depends on.
class UiRenderer {
 public:
  UiRenderer() = default;
  UiRenderer(const SpriteAtlas* atlas, Font* font) : atlas_(atlas), font_(font) {}

  void Draw(const Scene& scene, RenderDevice& device) const;

  static constexpr const char* JOYSTICK_BASE_SPRITE = "ui_joystick_base";
  static constexpr const char* JOYSTICK_KNOB_SPRITE = "ui_joystick_knob";

 private:
  const SpriteAtlas* atlas_ = nullptr;
  Font* font_ = nullptr;
};

}  // namespace platform
