#pragma once

#include <string>

namespace platform {
class Font;
class RenderDevice;
}  // namespace platform

namespace cavekey {

// A strip across the top of the screen telling the player, for the first seconds of the
// run, that progress is not being saved and why (the settings file can't be read,
// another copy of the game owns the save folder), and again for as long each time a
// write of progress fails (a full disk, a folder made read-only).
class SaveNotice {
 public:
  static constexpr float SHOWN_SECONDS = 8.0f;

  explicit SaveNotice(std::string text) : text_(std::move(text)) {}

  // Shows text from now on for SHOWN_SECONDS.
  void Show(std::string text) {
    text_ = std::move(text);
    shownFor_ = 0.0f;
  }
  // Real (unscaled) time, so a pause does not keep the strip up.
  void Advance(float seconds) { shownFor_ += seconds; }
  bool visible() const { return !text_.empty() && shownFor_ < SHOWN_SECONDS; }
  const std::string& text() const { return text_; }
  void Draw(platform::RenderDevice& device, platform::Font* font) const;

 private:
  std::string text_;
  float shownFor_ = 0.0f;
};

}  // namespace cavekey
