#include "app/Runtime.h"

#include "app/GameTypes.h"
#include "flow/PlayerOptions.h"
#include "platform/ads/AdsSdk.h"
#include "platform/audio/Audio.h"
#include "platform/data/GroundBuilder.h"
#include "platform/data/PlatformTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TilemapBuilder.h"
#include "platform/input/Platform.h"
#include "platform/physics/Physics.h"

namespace cavekey {

Runtime::Runtime(const Options& options)
    : options_(options), paths_(Paths::Find(options.contentDir, options.saveDir)), random_(options.seed) {
  log_ = options.logFile.empty() ? std::make_unique<platform::Log>() : std::make_unique<platform::Log>(options.logFile);
  input_.SetLog(log_.get());
}

Runtime::~Runtime() {
  // The scene's components point into the services; they go first.
  scene_.reset();
}

void Runtime::LoadSounds() {
  audio_ = std::make_unique<platform::Audio>(log_.get());
  if (!options_.noSound) {
    for (const std::string& problem : sounds_.Load(paths_.sounds)) log_->Write("Audio: " + problem);
    audio_->UseBank(&sounds_);
  }
  services_.Set<platform::Audio>(audio_.get());
}

void Runtime::ApplyPlayerOptions() {
  // The player's stored choices, before anything plays; --touch wins over the stored one.
  game::PlayerOptions::ApplyVolumes(*settings_, audio_.get());
  input_.SetBindings(game::PlayerOptions::Bindings(*settings_));
  const auto touch = game::PlayerOptions::StoredFlag(*settings_, game::PlayerOptions::TOUCH_CONTROLS_PREF);
  if (!options_.touch && touch) platform::Platform::SetTouchControls(*touch);
}

std::vector<std::string> Runtime::Boot(bool checkOnly) {
  platform::RegisterPlatformTypes();
  RegisterGameTypes();

  settings_ = checkOnly ? std::make_unique<platform::Settings>()
                        : std::make_unique<platform::Settings>(paths_.saveDir, log_.get());

  for (const std::string& error : atlas_.Load(paths_.atlasIndex, paths_.content)) log_->Write("Art: " + error);
  std::string fontError;
  font_ = platform::Font::LoadFile(paths_.font, &fontError);
  if (!font_) log_->Write("Font: " + fontError);

  platform::Platform::SetCurrent(options_.touch ? platform::RuntimePlatform::ANDROID
                                                : platform::RuntimePlatform::OTHER);
  LoadSounds();
  if (!checkOnly) ApplyPlayerOptions();
  services_.Set<platform::Input>(&input_);
  services_.Set<platform::SpriteAtlas>(&atlas_);
  services_.Set<platform::Screen>(&screen_);
  if (font_) services_.Set<platform::Font>(font_.get());
  ads_ = platform::AdsSdk::Create(options_.ads, log_.get());
  if (ads_) ads_->Install(services_);

  scene_ =
      std::make_unique<platform::Scene>(platform::Scene::Context{log_.get(), settings_.get(), &random_, &services_});
  platform::Physics::Install(*scene_);

  loader_ = std::make_unique<platform::SceneLoader>(paths_.content);
  layerBuilders_.push_back(std::make_unique<platform::GroundBuilder>());
  layerBuilders_.push_back(std::make_unique<platform::TilemapBuilder>());
  for (auto& builder : layerBuilders_) loader_->AddTileLayerBuilder(builder.get());
  auto faults = loader_->Load(*scene_);
  if (faults.empty()) loader_->InstallReloadHandler(*scene_);
  return faults;
}

}  // namespace cavekey
