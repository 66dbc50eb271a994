#pragma once

#include <string>

namespace platform {
class Font;
class RenderDevice;
}  // namespace platform

namespace cavekey {

// A strip across the top of the screen telling the player, once, for the first seconds
// of the run, that progress is not being saved and why (the settings file can't be
// read, another copy of the game owns the save folder).
class SaveNotice {
 public:
  static constexpr float SHOWN_SECONDS = 8.0f;

  explicit SaveNotice(std::string text) : text_(std::move(text)) {}

  // Real (unscaled) time, so a pause does not keep the strip up.
  void Advance(float seconds) { shownFor_ += seconds; }
  bool visible() const { return !text_.empty() && shownFor_ < SHOWN_SECONDS; }
  void Draw(platform::RenderDevice& device, platform::Font* font) const;

 private:
  std::string text_;
  float shownFor_ = 0.0f;
};

}  // namespace cavekey
