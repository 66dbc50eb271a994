#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace platform {
class GameObject;
class Slider;
class TextLabel;
}  // namespace platform

namespace game {

// The settings panel, opened from the start panel and the pause panel: music and
// effects volume (a slider to drag, or − and + buttons for keys, pads and taps), full
// screen, touch controls, the language, and the main key of each action. Rebinding waits for the
// next key: Escape cancels, a key another action has or the menus need is refused with
// the reason, and "Default keys" puts them all back. The gamepad's jump and attack buttons
// are chosen the same way (Start or Back cancels). Every change is stored at once.
class SettingsPanelController : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> panel;
  platform::Ref<platform::GameObject> startPanel;
  platform::Ref<platform::GameObject> pausePanel;
  platform::Ref<platform::Slider> musicSlider;
  platform::Ref<platform::Slider> effectsSlider;
  platform::Ref<platform::TextLabel> musicText;
  platform::Ref<platform::TextLabel> effectsText;
  platform::Ref<platform::TextLabel> fullscreenText;
  platform::Ref<platform::TextLabel> touchText;
  // The language in use, by its own name.
  platform::Ref<platform::TextLabel> languageText;
  // One per action, in the order of PlayerOptions::Action.
  std::vector<platform::Ref<platform::TextLabel>> keyTexts;
  // One per gamepad action, in the order of PadOptions::PadAction.
  std::vector<platform::Ref<platform::TextLabel>> padTexts;
  platform::Ref<platform::TextLabel> messageText;
  // Below the box: the game's name, version and licence.
  platform::Ref<platform::TextLabel> aboutText;

  static void Describe(platform::TypeBuilder<SettingsPanelController>& t);
  void Validate(platform::Validator& validator) const override;
  void Update() override;

  void ClickOnSettings();
  void ClickOnSettingsBack();
  void ClickOnMusicDown() { StepVolume(true, -1); }
  void ClickOnMusicUp() { StepVolume(true, 1); }
  void ClickOnEffectsDown() { StepVolume(false, -1); }
  void ClickOnEffectsUp() { StepVolume(false, 1); }
  void ClickOnFullscreen();
  void ClickOnTouchControls();
  void ClickOnLanguageDown() { StepLanguage(-1); }
  void ClickOnLanguageUp() { StepLanguage(1); }
  void ClickOnRebind(int action);
  void ClickOnRebindPad(int padAction);
  void ClickOnDefaultKeys();

  bool isOpen() const;
  int listeningAction() const { return listening_; }
  int listeningPadAction() const { return listeningPad_; }

 private:
  void StepVolume(bool music, int direction);
  void StepLanguage(int direction);
  void SetVolumes(int music, int effects);
  void ReadSliders();
  void TakeKey();
  void TakePadButton();
  void StartListening();
  void Cancel();
  // The answer to a key or button pressed for an action: refused with the reason
  // (what: "key" or "button"), or stored, applied and said.
  void Settle(const std::optional<std::string>& conflict, const char* what, const std::function<void()>& store,
              const std::string& done);
  void StopListening();
  void ApplyBindings();
  void Refresh();
  void Say(const std::string& message);
  bool TouchShown() const;
  bool FullscreenShown() const;

  int listening_ = -1;
  int listeningPad_ = -1;
  bool openedFromPause_ = false;
  // The volumes playing now; they run ahead of the stored ones during a drag.
  int heardMusic_ = -1;
  int heardEffects_ = -1;
};

}  // namespace game
