#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Paths.h"
#include "flow/LaunchLevel.h"
#include "level/LevelRules.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Font.h"
#include "platform/render/HeldPicture.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/Translations.h"

namespace platform {
class AdsSdk;
class Audio;
class SceneLoader;
class TileLayerBuilder;
}  // namespace platform

namespace cavekey {

// Everything one run of the game owns: log, stored settings, random source, input,
// art, the scene and its loader. Window and headless runs share it.
class Runtime {
 public:
  explicit Runtime(const Options& options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Registers the types, loads art and font and builds the scene from the content.
  // Returns the content faults (bad replacement art is logged and keeps the baked
  // sprite, except with checkOnly, where it is a fault too). With checkOnly, the
  // stored settings are never opened, let alone written.
  std::vector<std::string> Boot(bool checkOnly = false);
  // Reads the sprite atlas' index (Boot does it when nobody did before); with
  // decodeAhead its pages start decoding in the background for the first upload, at
  // the share of the baked pages the device will hold (RenderDevice::AtlasScale).
  void LoadArt(bool decodeAhead = false, int share = platform::AtlasShare::STEPS);
  // The stored settings from the save folder (Boot opens them when nobody did before);
  // the window reads its stored choices from them before it opens.
  platform::Settings& OpenSettings();

  const Options& options() const { return options_; }
  const Paths& paths() const { return paths_; }
  platform::Log& log() { return *log_; }
  platform::Settings& settings() { return *settings_; }
  platform::Scene& scene() { return *scene_; }
  platform::Input& input() { return input_; }
  platform::Services& services() { return services_; }
  platform::SpriteAtlas& atlas() { return atlas_; }
  platform::Font* font() { return font_.get(); }
  platform::Screen& screen() { return screen_; }
  platform::HeldPicture& heldPicture() { return heldPicture_; }
  platform::Translations& translations() { return translations_; }
  platform::Audio& audio() { return *audio_; }
  float frameSeconds() const { return static_cast<float>(1.0 / options_.fps); }

 private:
  void LoadSounds();
  void LoadTranslations();
  void ApplyPlayerOptions();

  Options options_;
  Paths paths_;
  std::unique_ptr<platform::Log> log_;
  std::unique_ptr<platform::Settings> settings_;
  platform::Random random_;
  platform::Services services_;
  game::LaunchLevel launchLevel_;
  game::LevelRules levelRules_;
  platform::Input input_;
  platform::SpriteAtlas atlas_;
  bool artLoaded_ = false;
  std::vector<std::string> artFaults_;
  // The build's own files (atlas, font, sounds) that did not load whole.
  std::vector<std::string> bakedFaults_;
  std::unique_ptr<platform::Font> font_;
  platform::Screen screen_;
  platform::HeldPicture heldPicture_;
  platform::Translations translations_;
  std::unique_ptr<platform::AdsSdk> ads_;
  platform::SoundBank sounds_;
  std::unique_ptr<platform::Audio> audio_;
  std::vector<std::unique_ptr<platform::TileLayerBuilder>> layerBuilders_;
  std::unique_ptr<platform::SceneLoader> loader_;
  std::unique_ptr<platform::Scene> scene_;
};

}  // namespace cavekey
