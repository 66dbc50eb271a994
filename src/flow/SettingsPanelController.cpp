/*
 * Runs the settings panel: clicks and slider moves change the settings store, the change is
 * applied to sound, screen or input, and Refresh redraws the labels and sliders from the result.
 * Rebinding spans several frames: a click sets listening_ or listeningPad_, Update then polls for
 * a press, and Settle either refuses it and keeps waiting or stores and applies it. Volumes exist
 * twice, as stored and as heard, and ReadSliders brings the two together once a slider rests. Most
 * click handlers call StopListening first, so that a pending rebind doesn't outlive another
 * choice.
 */
#include "flow/SettingsPanelController.h"

#include <SDL_keycode.h>

#include <cmath>

#include "flow/GameVersion.h"
#include "flow/LanguageChoice.h"
#include "flow/PadOptions.h"
#include "flow/PlayerOptions.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/Validator.h"
#include "platform/input/Input.h"
#include "platform/input/Platform.h"
#include "platform/render/Display.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Translations.h"

namespace game {
namespace {

using platform::Ref;

// A reference that resolves to nothing is skipped, so callers needn't check; Write does the same
// for labels.
void Show(const Ref<platform::GameObject>& object, bool visible) {
  if (platform::GameObject* o = object.Get()) o->SetActive(visible);
}

void Write(const Ref<platform::TextLabel>& label, const std::string& text) {
  if (platform::TextLabel* l = label.Get()) l->SetText(text);
}

std::string OnOff(bool on) { return on ? "On" : "Off"; }

}  // namespace

void SettingsPanelController::Describe(platform::TypeBuilder<SettingsPanelController>& t) {
  using C = SettingsPanelController;
  t.Field("panel", &C::panel);
  t.Field("startPanel", &C::startPanel);
  t.Field("pausePanel", &C::pausePanel);
  t.Field("musicSlider", &C::musicSlider);
  t.Field("effectsSlider", &C::effectsSlider);
  t.Field("musicText", &C::musicText);
  t.Field("effectsText", &C::effectsText);
  t.Field("fullscreenText", &C::fullscreenText);
  t.Field("touchText", &C::touchText);
  // The one field registered as optional. Refresh goes through Write, which copes with a panel
  // that has no language label.
  t.OptionalField("languageText", &C::languageText);
  t.Field("keyTexts", &C::keyTexts);
  t.Field("padTexts", &C::padTexts);
  t.Field("messageText", &C::messageText);
  t.Field("aboutText", &C::aboutText);
  t.Private("listening", &C::listening_);
  t.Private("listeningPad", &C::listeningPad_);
  t.Private("openedFromPause", &C::openedFromPause_);
  t.Private("heardMusic", &C::heardMusic_);
  t.Private("heardEffects", &C::heardEffects_);
  t.Operation("ClickOnSettings", &C::ClickOnSettings);
  t.Operation("ClickOnSettingsBack", &C::ClickOnSettingsBack);
  t.Operation("ClickOnMusicDown", &C::ClickOnMusicDown);
  t.Operation("ClickOnMusicUp", &C::ClickOnMusicUp);
  t.Operation("ClickOnEffectsDown", &C::ClickOnEffectsDown);
  t.Operation("ClickOnEffectsUp", &C::ClickOnEffectsUp);
  t.Operation("ClickOnFullscreen", &C::ClickOnFullscreen);
  t.Operation("ClickOnTouchControls", &C::ClickOnTouchControls);
  t.Operation("ClickOnLanguageDown", &C::ClickOnLanguageDown);
  t.Operation("ClickOnLanguageUp", &C::ClickOnLanguageUp);
  t.Operation("ClickOnRebind", &C::ClickOnRebind);
  t.Operation("ClickOnRebindPad", &C::ClickOnRebindPad);
  t.Operation("ClickOnDefaultKeys", &C::ClickOnDefaultKeys);
}

void SettingsPanelController::Validate(platform::Validator& validator) const {
  // Refresh pairs labels with actions by index and stops at the shorter of the two, so a missing
  // label would leave an action without a display rather than crash.
  if (keyTexts.size() != PlayerOptions::ACTION_COUNT) {
    validator.Fault(*this, "keyTexts",
                    "needs one label per action (" + std::to_string(PlayerOptions::ACTION_COUNT) + ")");
  }
  if (padTexts.size() != PadOptions::PAD_ACTION_COUNT) {
    validator.Fault(*this, "padTexts",
                    "needs one label per gamepad action (" + std::to_string(PadOptions::PAD_ACTION_COUNT) + ")");
  }
}

bool SettingsPanelController::isOpen() const { return panel && panel->activeInHierarchy(); }

void SettingsPanelController::ClickOnSettings() {
  // Must be read before the panel behind is hidden. ClickOnSettingsBack uses it to bring back the
  // panel the player came from.
  openedFromPause_ = pausePanel && pausePanel->activeSelf();
  Show(openedFromPause_ ? pausePanel : startPanel, false);
  Show(panel, true);
  Say("");
  Write(aboutText, std::string("Cave Key ") + GAME_VERSION + " - free software under the MIT licence");
  Refresh();
}

void SettingsPanelController::ClickOnSettingsBack() {
  StopListening();
  // A slider let go on this very frame is still stored.
  ReadSliders();
  const platform::Settings& s = scene().settings();
  // ReadSliders doesn't store on the frame a slider moves; it waits for the next one, and Update
  // does nothing once the panel is closed. Storing the heard volumes here keeps that last move.
  if (heardMusic_ != PlayerOptions::MusicVolume(s) || heardEffects_ != PlayerOptions::EffectsVolume(s)) {
    SetVolumes(heardMusic_, heardEffects_);
  }
  Show(panel, false);
  Show(openedFromPause_ ? pausePanel : startPanel, true);
}

void SettingsPanelController::Update() {
  if (!isOpen()) return;
  // At most one of the two is waiting, because each rebind click ends the previous wait before
  // starting its own.
  if (listening_ >= 0) TakeKey();
  if (listeningPad_ >= 0) TakePadButton();
  ReadSliders();
}

// --- Volumes ---------------------------------------------------------------------------

void SettingsPanelController::StepVolume(bool music, int direction) {
  StopListening();
  const platform::Settings& s = scene().settings();
  const int step = direction * PlayerOptions::VOLUME_STEP;
  // Steps land on multiples of ten even after a drag left the value between them.
  auto stepped = [&](int value) {
    // Going up rounds down first and going down rounds up first, so a step never skips a multiple
    // of ten: 73 goes up as 70 + 10 = 80 and down as 80 - 10 = 70. A value already on a multiple,
    // such as 70, moves a full step to 80 or 60.
    const int snapped = direction > 0 ? value / PlayerOptions::VOLUME_STEP * PlayerOptions::VOLUME_STEP
                                      : (value + PlayerOptions::VOLUME_STEP - 1) / PlayerOptions::VOLUME_STEP *
                                            PlayerOptions::VOLUME_STEP;
    // Can leave the range, as 100 + 10 = 110 or 0 - 10 = -10; StoreVolumes clamps it.
    return snapped + step;
  };
  const int musicVolume = PlayerOptions::MusicVolume(s);
  const int effectsVolume = PlayerOptions::EffectsVolume(s);
  SetVolumes(music ? stepped(musicVolume) : musicVolume, music ? effectsVolume : stepped(effectsVolume));
}

void SettingsPanelController::SetVolumes(int music, int effects) {
  platform::Settings& s = scene().settings();
  // Store comes first because both ApplyVolumes and Refresh read the volumes back from the
  // settings.
  PlayerOptions::StoreVolumes(s, music, effects);
  PlayerOptions::ApplyVolumes(s, platform::Audio::Of(scene()));
  Refresh();
}

void SettingsPanelController::ReadSliders() {
  const platform::Settings& s = scene().settings();
  // A missing slider reports the heard volume, which counts as no change.
  auto read = [](const Ref<platform::Slider>& slider, int current) {
    const platform::Slider* sl = slider.Get();
    return sl ? static_cast<int>(std::lround(sl->value())) : current;
  };
  const int music = read(musicSlider, heardMusic_);
  const int effects = read(effectsSlider, heardEffects_);
  if (music != heardMusic_ || effects != heardEffects_) {
    // Heard at once while the slider moves; stored once it rests, not every frame of a drag.
    heardMusic_ = music;
    heardEffects_ = effects;
    if (platform::Audio* audio = platform::Audio::Of(scene())) audio->SetVolumes(music, effects);
    Write(musicText, std::to_string(music) + "%");
    Write(effectsText, std::to_string(effects) + "%");
    return;
  }
  // Reached when the sliders haven't moved since the last look. Dragging from 70 to 74 sets the
  // heard volume to 74 on one frame and returns above; if the slider still reads 74 on the next,
  // the stored 70 differs and 74 is written.
  if (music != PlayerOptions::MusicVolume(s) || effects != PlayerOptions::EffectsVolume(s)) SetVolumes(music, effects);
}

// --- Screen and touch ------------------------------------------------------------------

bool SettingsPanelController::FullscreenShown() const {
  // The display's real state wins over the stored flag, so the label stays right if the two
  // differ. The flag counts only where there is no display service, and then a missing one reads
  // as off.
  if (const auto* display = scene().services().Get<platform::Display>()) return display->fullscreen();
  return PlayerOptions::StoredFlag(scene().settings(), PlayerOptions::FULLSCREEN_PREF).value_or(false);
}

bool SettingsPanelController::TouchShown() const { return platform::Platform::TouchControls(); }

void SettingsPanelController::ClickOnFullscreen() {
  StopListening();
  const bool on = !FullscreenShown();
  platform::Display* display = scene().services().Get<platform::Display>();
  // A refused switch returns before the flag is stored, so the settings keep the earlier choice.
  // With no display the choice is still stored.
  if (display && !display->SetFullscreen(on)) {
    Say("The screen can't switch now");
    return;
  }
  scene().settings().SetInt(PlayerOptions::FULLSCREEN_PREF, on ? 1 : 0);
  Refresh();
}

void SettingsPanelController::ClickOnTouchControls() {
  StopListening();
  const bool on = !TouchShown();
  // Set before Refresh, because TouchShown reads the state back from Platform and not from the
  // settings.
  platform::Platform::SetTouchControls(on);
  scene().settings().SetInt(PlayerOptions::TOUCH_CONTROLS_PREF, on ? 1 : 0);
  Refresh();
}

void SettingsPanelController::StepLanguage(int direction) {
  StopListening();
  if (auto* translations = scene().services().Get<platform::Translations>()) {
    LanguageChoice::Step(scene().settings(), *translations, direction);
  }
  Refresh();
}

// --- Keys --------------------------------------------------------------------------------

void SettingsPanelController::ClickOnRebind(int action) {
  // The number is used as an index into ACTION_NAMES below, so one out of range is ignored,
  // leaving a wait already under way untouched.
  if (action < 0 || action >= PlayerOptions::ACTION_COUNT) return;
  // Clears a pad wait as well as a key wait, and must come before the new action is set, since it
  // resets both to -1.
  StopListening();
  listening_ = action;
  StartListening();
  Say(std::string("Press a key for ") + PlayerOptions::ACTION_NAMES[static_cast<size_t>(action)] + " (Escape cancels)");
  Refresh();
}

void SettingsPanelController::ClickOnRebindPad(int padAction) {
  if (padAction < 0 || padAction >= PadOptions::PAD_ACTION_COUNT) return;
  StopListening();
  listeningPad_ = padAction;
  StartListening();
  Say(std::string("Press a gamepad button for ") + PadOptions::PAD_ACTION_NAMES[static_cast<size_t>(padAction)] +
      " (Start cancels)");
  Refresh();
}

void SettingsPanelController::StartListening() {
  // Switched off again by StopListening, so each way out of a wait has to go through there.
  if (platform::Input* input = platform::Input::Of(scene())) input->SetKeyCapture(true);
}

void SettingsPanelController::TakeKey() {
  const platform::Input* input = platform::Input::Of(scene());
  const auto key = input ? input->keyWentDown() : std::nullopt;
  // Nothing pressed yet: listening_ stays set and the next frame asks again.
  if (!key) return;
  if (*key == SDLK_ESCAPE) return Cancel();
  platform::Settings& s = scene().settings();
  const int action = listening_;
  // The closing message is put together before the outcome is known, but Settle shows it only when
  // the key is accepted.
  Settle(
      PlayerOptions::Conflict(s, action, *key), "key", [&] { PlayerOptions::StoreKey(s, action, *key); },
      std::string(PlayerOptions::ACTION_NAMES[static_cast<size_t>(action)]) + " is now " +
          PlayerOptions::KeyName(*key));
}

void SettingsPanelController::TakePadButton() {
  const platform::Input* input = platform::Input::Of(scene());
  const auto key = input ? input->keyWentDown() : std::nullopt;
  const auto button = input ? input->padWentDown() : std::nullopt;
  // Escape on the keyboard cancels a pad wait too, while other keys are ignored. Cancelling is
  // tested before Conflict, which would otherwise refuse Start and Back as menu buttons and go on
  // waiting.
  if ((key && *key == SDLK_ESCAPE) || (button && PadOptions::Cancels(*button))) return Cancel();
  if (!button) return;
  platform::Settings& s = scene().settings();
  const int padAction = listeningPad_;
  Settle(
      PadOptions::Conflict(s, padAction, *button), "button", [&] { PadOptions::Store(s, padAction, *button); },
      std::string(PadOptions::PAD_ACTION_NAMES[static_cast<size_t>(padAction)]) + " on the gamepad is now " +
          PadOptions::ButtonName(*button));
}

void SettingsPanelController::Cancel() {
  StopListening();
  Say("");
  Refresh();
}

void SettingsPanelController::Settle(const std::optional<std::string>& conflict, const char* what,
                                     const std::function<void()>& store, const std::string& done) {
  // A refusal leaves the wait and the key capture on, so the player can press something else at
  // once.
  if (conflict) {
    Say(*conflict + "; press another " + what);
    return;
  }
  // The order matters: ApplyBindings builds from the settings, so the choice must be stored by
  // then, and Refresh shows "..." instead of the new name until StopListening has cleared the
  // wait.
  store();
  StopListening();
  ApplyBindings();
  Say(done);
  Refresh();
}

void SettingsPanelController::StopListening() {
  // With no wait under way the key capture is left alone, which makes this cheap to call from any
  // handler.
  if (listening_ < 0 && listeningPad_ < 0) return;
  listening_ = -1;
  listeningPad_ = -1;
  if (platform::Input* input = platform::Input::Of(scene())) input->SetKeyCapture(false);
}

void SettingsPanelController::ClickOnDefaultKeys() {
  StopListening();
  PlayerOptions::ResetKeys(scene().settings());
  PadOptions::Reset(scene().settings());
  // Needed after both resets, since they change the settings but not the bindings in use.
  ApplyBindings();
  Say("Default keys back");
  Refresh();
}

void SettingsPanelController::ApplyBindings() {
  // Replaces the whole set, keys and pad buttons together, so one call serves either kind of
  // rebind.
  if (platform::Input* input = platform::Input::Of(scene()))
    input->SetBindings(PlayerOptions::Bindings(scene().settings()));
}

// --- Labels ------------------------------------------------------------------------------

void SettingsPanelController::Say(const std::string& message) { Write(messageText, message); }

void SettingsPanelController::Refresh() {
  const platform::Settings& s = scene().settings();
  const int music = PlayerOptions::MusicVolume(s);
  const int effects = PlayerOptions::EffectsVolume(s);
  // Heard volumes and sliders are set to the same stored numbers, so the next ReadSliders finds
  // nothing moved and doesn't store again.
  heardMusic_ = music;
  heardEffects_ = effects;
  Write(musicText, std::to_string(music) + "%");
  Write(effectsText, std::to_string(effects) + "%");
  if (platform::Slider* slider = musicSlider.Get()) slider->SetValue(static_cast<float>(music));
  if (platform::Slider* slider = effectsSlider.Get()) slider->SetValue(static_cast<float>(effects));
  Write(fullscreenText, OnOff(FullscreenShown()));
  Write(touchText, OnOff(TouchShown()));
  if (const auto* translations = scene().services().Get<platform::Translations>()) {
    Write(languageText, translations->NameOf(translations->Current()));
  }
  // The size checks guard both sides: the label list comes from content and may be shorter or
  // longer than the action list.
  for (size_t i = 0; i < keyTexts.size() && i < PlayerOptions::ACTION_COUNT; ++i) {
    const bool waiting = listening_ == static_cast<int>(i);
    Write(keyTexts[i], waiting ? "..." : PlayerOptions::KeyName(PlayerOptions::Key(s, static_cast<int>(i))));
  }
  for (size_t i = 0; i < padTexts.size() && i < PadOptions::PAD_ACTION_COUNT; ++i) {
    const bool waiting = listeningPad_ == static_cast<int>(i);
    Write(padTexts[i], waiting ? "..." : PadOptions::ButtonName(PadOptions::Button(s, static_cast<int>(i))));
  }
}

}  // namespace game
