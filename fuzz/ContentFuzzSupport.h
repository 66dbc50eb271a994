#pragma once

// Shared by the content fuzz targets: a private copy of the shipped content whose one
// file the fuzzer rewrites, loaded into a scene with physics and the engine's services
// like the game does, then played for a few frames with the level active.
#include <SDL_keycode.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzTempFolder.h"
#include "app/GameTypes.h"
#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "platform/ads/AdsSdk.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/data/GroundBuilder.h"
#include "platform/data/PlatformTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TilemapBuilder.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteAtlas.h"

namespace cavekey::fuzzing {

// With firstLevelOnly the scene lists only the first level, whose map the fuzzer writes:
// loading the other seven cost three quarters of every input and reached nothing new.
inline std::filesystem::path ContentCopy(bool firstLevelOnly = false) {
  platform::RegisterPlatformTypes();
  cavekey::RegisterGameTypes();
  const auto dir = TempFolder("content") / "content";
  std::filesystem::copy(CAVEKEY_SOURCE_CONTENT, dir, std::filesystem::copy_options::recursive);
  if (firstLevelOnly) {
    const auto scenePath = dir / "game.scene.json";
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(scenePath));
    auto& files = scene["levels"]["files"];
    files.erase(files.begin() + 1, files.end());
    for (auto& object : scene["objects"]) {
      if (!object.contains("components")) continue;
      for (auto& component : object["components"]) {
        if (component.value("type", "") != "GameManager") continue;
        for (const char* list : {"levelsList", "startingPositionsList"}) {
          auto& entries = component[list];
          entries.erase(entries.begin() + 1, entries.end());
        }
      }
    }
    std::ofstream(scenePath) << scene.dump(1);
  }
  return dir;
}

// What the game's runtime gives the scene: the baked art, input, screen, adverts.
struct FuzzServices {
  platform::Log log;
  platform::SpriteAtlas atlas;
  platform::Input input;
  platform::Screen screen;
  std::unique_ptr<platform::AdsSdk> ads;
  platform::Services services;

  FuzzServices() {
    log.SetQuiet(true);
    atlas.Load(std::string(CAVEKEY_BUILD_DIR) + "/art/atlas.json");
    services.Set<platform::SpriteAtlas>(&atlas);
    services.Set<platform::Input>(&input);
    services.Set<platform::Screen>(&screen);
    ads = platform::AdsSdk::Create("always-loaded", &log);
    if (ads) ads->Install(services);
  }
};

inline FuzzServices& Services() {
  static FuzzServices services;
  return services;
}

// Frames of play: the level the game flow starts, with the hero running and jumping.
inline void Play(platform::Scene& scene, int frames) {
  auto& input = Services().input;
  scene.Frame(1.0f / 60.0f);
  platform::GameObject* flow = scene.FindWithTag(game::Constants::GAME_MANAGER_TAG);
  game::GameManager* manager = flow ? flow->GetComponent<game::GameManager>() : nullptr;
  if (manager) manager->ClickOnPlay();
  for (int i = 0; i < frames; ++i) {
    input.BeginFrame();
    input.SetKey(SDLK_d, i % 40 < 30);
    input.SetKey(SDLK_SPACE, i % 25 == 0);
    input.SetKey(SDLK_q, i % 17 == 0);
    scene.Frame(1.0f / 60.0f);
  }
  for (SDL_Keycode key : {SDLK_d, SDLK_SPACE, SDLK_q}) input.SetKey(key, false);
}

inline void LoadWith(const std::filesystem::path& content, const std::string& relativeFile, const uint8_t* data,
                     size_t size) {
  WriteBytes(content / relativeFile, data, size);
  FuzzServices& fuzz = Services();
  platform::Settings settings;
  platform::Random random(1);
  platform::Scene scene(platform::Scene::Context{&fuzz.log, &settings, &random, &fuzz.services});
  platform::Physics::Install(scene);
  platform::GroundBuilder ground;
  platform::TilemapBuilder tiles;
  platform::SceneLoader loader(content);
  loader.AddTileLayerBuilder(&ground);
  loader.AddTileLayerBuilder(&tiles);
  if (loader.Load(scene).empty()) {
    // Content that loads must also survive play and a reload. A few frames are enough to
    // wake, start and run every behaviour; more would cost the fuzzer inputs per second.
    loader.InstallReloadHandler(scene);
    Play(scene, 12);
    loader.Rebuild(scene);
    Play(scene, 2);
  }
}

}  // namespace cavekey::fuzzing
