#include "app/Runtime.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/GameTypes.h"
#include "flow/GameVersion.h"
#include "flow/LanguageChoice.h"
#include "flow/PlayerOptions.h"
#include "platform/ads/AdsSdk.h"
#include "platform/audio/Audio.h"
#include "platform/data/GroundBuilder.h"
#include "platform/data/PlatformTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TilemapBuilder.h"
#include "platform/input/Platform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/SystemLocales.h"

namespace cavekey {

namespace {

// Window play keeps the terminal for warnings and faults; its log goes to a file in the
// state folder, a megabyte at most (with the one before it kept as .1). A --log file is
// held to the same.
constexpr std::uintmax_t LOG_FILE_BYTES = 1 << 20;

std::unique_ptr<platform::Log> OpenLog(const Options& options, const Paths& paths) {
  if (options.logFile == "-") return std::make_unique<platform::Log>();
  if (!options.logFile.empty()) return std::make_unique<platform::Log>(options.logFile, LOG_FILE_BYTES);
  if (options.mode != RunMode::WINDOW) return std::make_unique<platform::Log>();
  const std::filesystem::path dir = options.logDir.empty() ? paths.logDir : std::filesystem::path(options.logDir);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::make_unique<platform::Log>((dir / "cavekey.log").string(), LOG_FILE_BYTES);
}

// A file gathers run after run; each begins with the version and the wall-clock time.
void WriteRunHeader(platform::Log& log) {
  if (!log.toFile()) return;
  const std::time_t now = std::time(nullptr);
  char when[32] = "";
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
  log.Write(std::string("Cave Key ") + game::GAME_VERSION + " started " + when);
}

}  // namespace

Runtime::Runtime(const Options& options)
    : options_(options), paths_(Paths::Find(options.contentDir, options.saveDir)), random_(options.seed) {
  log_ = OpenLog(options, paths_);
  WriteRunHeader(*log_);
  input_.SetLog(log_.get());
}

Runtime::~Runtime() {
  // The scene's components point into the services; they go first.
  scene_.reset();
}

void Runtime::LoadArt(bool decodeAhead, int share) {
  if (artLoaded_) return;
  artLoaded_ = true;
  // A broken baked file or replacement picture leaves its sprites out of play (or keeps
  // the baked one); --check calls each a fault.
  std::vector<std::string> baked = atlas_.Load(paths_.atlasIndex);
  if (options_.mode == RunMode::CHECK) {
    for (std::string& page : atlas_.CheckPages()) baked.push_back(std::move(page));
  }
  for (const std::string& error : baked) bakedFaults_.push_back("Art: " + error);
  artFaults_ = atlas_.ApplyOverrides(paths_.content);
  if (options_.mode != RunMode::CHECK) {
    for (const std::string& error : baked) log_->Warn("Art: " + error);
    for (const std::string& fault : artFaults_) log_->Warn("Art: " + fault);
  }
  if (decodeAhead) atlas_.StartDecoding(share);
}

void Runtime::LoadSounds() {
  audio_ = std::make_unique<platform::Audio>(log_.get());
  if (!options_.noSound) {
    // Headless runs play silent: the sounds' names are all they need.
    const bool samples = options_.mode != RunMode::HEADLESS;
    for (const std::string& problem : sounds_.Load(paths_.sounds, samples)) {
      log_->Warn("Audio: " + problem);
      bakedFaults_.push_back("Audio: " + problem);
    }
    audio_->UseBank(&sounds_);
  }
  services_.Set<platform::Audio>(audio_.get());
}

void Runtime::LoadTranslations() {
  for (const std::string& fault : translations_.Load(paths_.content / "locale")) {
    log_->Warn("Language: " + fault);
    bakedFaults_.push_back("Language: " + fault);
  }
  services_.Set<platform::Translations>(&translations_);
}

void Runtime::ApplyPlayerOptions() {
  // The player's stored choices, before anything plays; --touch wins over the stored one.
  game::PlayerOptions::ApplyVolumes(*settings_, audio_.get());
  input_.SetBindings(game::PlayerOptions::Bindings(*settings_));
  const auto touch = game::PlayerOptions::StoredFlag(*settings_, game::PlayerOptions::TOUCH_CONTROLS_PREF);
  if (!options_.touch && touch) platform::Platform::SetTouchControls(*touch);
  // A window reads the system's language; a headless run, which replays and tests,
  // shows English unless the save chose otherwise, whatever machine it runs on.
  const auto system = options_.mode == RunMode::WINDOW ? platform::SystemLocales() : std::vector<std::string>{};
  translations_.Use(game::LanguageChoice::Resolve(*settings_, translations_, system));
  log_->Write("Language: " + translations_.Current());
}

platform::Settings& Runtime::OpenSettings() {
  if (!settings_) {
    if (const std::string moved = paths_.AdoptOldSave(); !moved.empty()) log_->Warn(moved);
    settings_ = std::make_unique<platform::Settings>(paths_.saveDir, log_.get());
  }
  return *settings_;
}

std::vector<std::string> Runtime::Boot(bool checkOnly) {
  platform::RegisterPlatformTypes();
  RegisterGameTypes();

  if (checkOnly) {
    settings_ = std::make_unique<platform::Settings>();
  } else {
    OpenSettings();
  }

  LoadArt();
  std::string fontError;
  font_ = platform::Font::LoadFile(paths_.font, &fontError);
  if (!font_) {
    log_->Warn("Font: " + fontError);
    bakedFaults_.push_back("Font: " + fontError);
  }

  platform::Platform::SetCurrent(options_.touch || options_.touchDevice ? platform::RuntimePlatform::ANDROID
                                                                        : platform::RuntimePlatform::OTHER);
  LoadSounds();
  LoadTranslations();
  if (!checkOnly) ApplyPlayerOptions();
  if (options_.level > 0) {
    launchLevel_.index = options_.level - 1;
    services_.Set<game::LaunchLevel>(&launchLevel_);
  }
  if (checkOnly) services_.Set<game::LevelRulesCheck>(&levelRules_);
  services_.Set<platform::Input>(&input_);
  services_.Set<platform::SpriteAtlas>(&atlas_);
  services_.Set<platform::Screen>(&screen_);
  services_.Set<platform::HeldPicture>(&heldPicture_);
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
  if (checkOnly) {
    faults.insert(faults.end(), artFaults_.begin(), artFaults_.end());
    faults.insert(faults.end(), bakedFaults_.begin(), bakedFaults_.end());
  }
  return faults;
}

}  // namespace cavekey
