#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/ContentFaults.h"
#include "platform/data/ContentReader.h"
#include "platform/data/ObjectPlan.h"

namespace platform {

class Scene;
class TileLayerBuilder;

// Loads the content folder: game.scene.json, the prefabs it and the levels use, the
// Tiled levels and their tilesets. Files are read and parsed once; every build after
// that (a scene reload) works from the parsed data without touching the disk.
//
//   SceneLoader loader(contentDir);
//   GroundBuilder ground;
//   loader.AddTileLayerBuilder(&ground);
//   auto faults = loader.Load(scene);   // empty: the scene is built and awake
//   loader.InstallReloadHandler(scene);
class SceneLoader {
 public:
  static constexpr const char* SCENE_FILE = "game.scene.json";

  explicit SceneLoader(std::filesystem::path contentDir);

  // Not owned; called for every tile layer of every build. GroundBuilder and
  // TilemapBuilder give ground chains and tile drawing.
  void AddTileLayerBuilder(TileLayerBuilder* builder) { tileLayerBuilders_.push_back(builder); }

  // Parse() and then Build(). Every fault, one line each; with any fault the scene is
  // left empty, so no behaviour ever runs on broken content.
  std::vector<std::string> Load(Scene& scene);
  // Reads every file. Returns the faults found so far (bad JSON, bad structure, paths).
  std::vector<std::string> Parse();
  // The same with the scene file's text given (tests, tools); other files still come
  // from the content folder.
  std::vector<std::string> ParseSceneText(std::string_view text);
  // Makes the objects (inside BeginBuild/EndBuild), sets every field, checks them.
  std::vector<std::string> Build(Scene& scene);
  // scene.Clear(), then Build() from the parsed data.
  std::vector<std::string> Rebuild(Scene& scene);
  // The scene's reload request runs Rebuild; faults (none, for content that loaded) go to the log.
  void InstallReloadHandler(Scene& scene);

  bool parsed() const { return parsed_; }
  const std::vector<ObjectPlan>& objects() const { return objects_; }
  const std::vector<ObjectPlan>& levels() const { return levels_; }
  const std::string& levelsParent() const { return levelsParent_; }

 private:
  void ReadScene(const Json& json);

  ContentReader reader_;
  std::vector<TileLayerBuilder*> tileLayerBuilders_;
  ContentFaults parseFaults_;
  bool parsed_ = false;
  std::vector<ObjectPlan> objects_;
  std::vector<ObjectPlan> levels_;
  std::string levelsParent_;
};

}  // namespace platform
