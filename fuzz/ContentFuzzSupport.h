#pragma once

// Shared by the content fuzz targets: a private copy of the shipped content whose one
// file the fuzzer rewrites, loaded into a scene with physics like the game does.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameTypes.h"
#include "platform/core/Scene.h"
#include "platform/data/GroundBuilder.h"
#include "platform/data/PlatformTypes.h"
#include "platform/data/SceneLoader.h"
#include "platform/data/TilemapBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteAtlas.h"

namespace cavekey::fuzzing {

// With levelsOnly, the scene holds nothing but the levels (and the coin template crates
// throw), so each run spends its time in the map reader rather than in the menus.
inline std::filesystem::path ContentCopy(bool levelsOnly) {
  platform::RegisterPlatformTypes();
  cavekey::RegisterGameTypes();
  const auto dir = std::filesystem::temp_directory_path() / ("cavekey-fuzz-content-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::copy(CAVEKEY_SOURCE_CONTENT, dir, std::filesystem::copy_options::recursive);
  if (levelsOnly) {
    std::ofstream(dir / "game.scene.json")
        << R"({"objects": [{"name": "Levels"},
                       {"name": "Templates", "active": false, "children": [{"prefab": "prefabs/Coin.json"}]}],
           "levels": {"parent": "/Levels", "files": ["levels/level-1.tmj"]}})";
  }
  return dir;
}

// The baked art, so sprite names in the content resolve as in the game.
inline platform::Services& ArtServices() {
  static platform::SpriteAtlas atlas;
  static platform::Services services;
  static const bool loaded = [] {
    atlas.Load(std::string(CAVEKEY_BUILD_DIR) + "/art/atlas.json");
    services.Set<platform::SpriteAtlas>(&atlas);
    return true;
  }();
  (void)loaded;
  return services;
}

inline void LoadWith(const std::filesystem::path& content, const std::string& relativeFile, const uint8_t* data,
                     size_t size) {
  {
    std::ofstream out(content / relativeFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::Log log;
  log.SetQuiet(true);
  platform::Scene scene(platform::Scene::Context{&log, nullptr, nullptr, &ArtServices()});
  platform::Physics::Install(scene);
  platform::GroundBuilder ground;
  platform::TilemapBuilder tiles;
  platform::SceneLoader loader(content);
  loader.AddTileLayerBuilder(&ground);
  loader.AddTileLayerBuilder(&tiles);
  if (loader.Load(scene).empty()) {
    // Content that loads must also survive a few frames and a reload.
    for (int i = 0; i < 3; ++i) scene.Frame(1.0f / 60.0f);
    loader.Rebuild(scene);
  }
}

}  // namespace cavekey::fuzzing
