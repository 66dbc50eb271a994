/*
 * Reads the scene file into plans and builds a scene from them. ReadScene fills objects_, levels_
 * and levelsParent_ and Build only reads these, so one parse can serve many builds. Load always
 * parses again, Build parses only if nothing has been parsed yet, and Rebuild reuses the plans.
 * Parse faults are kept and join each build's own, so a broken file makes every build fail until
 * the next parse.
 */
#include "platform/data/SceneLoader.h"

#include <set>

#include "platform/core/Scene.h"
#include "platform/data/JsonFields.h"
#include "platform/data/ObjectPlanReader.h"
#include "platform/data/PrefabLibrary.h"
#include "platform/data/SceneBuilder.h"
#include "platform/data/TiledMapReader.h"

namespace platform {

SceneLoader::SceneLoader(std::filesystem::path contentDir) : reader_(std::move(contentDir)) {}

std::vector<std::string> SceneLoader::Load(Scene& scene) {
  Parse();
  return Build(scene);
}

std::vector<std::string> SceneLoader::Parse() {
  parseFaults_.Clear();
  objects_.clear();
  levels_.clear();
  levelsParent_.clear();
  // Set before reading, so that Build does not parse again after a failed read but reports the
  // faults already kept.
  parsed_ = true;
  if (const auto json = reader_.ReadJson(SCENE_FILE, parseFaults_)) ReadScene(*json);
  return parseFaults_.lines();
}

std::vector<std::string> SceneLoader::ParseSceneText(std::string_view text) {
  parseFaults_.Clear();
  objects_.clear();
  levels_.clear();
  levelsParent_.clear();
  parsed_ = true;
  if (const auto json = ContentReader::ParseJson(text, SCENE_FILE, parseFaults_)) ReadScene(*json);
  return parseFaults_.lines();
}

void SceneLoader::ReadScene(const Json& json) {
  const std::string file = SCENE_FILE;
  if (!json.is_object()) {
    parseFaults_.Add(file, "expected a JSON object with \"objects\" and \"levels\"");
    return;
  }
  for (const auto& item : json.items()) {
    if (item.key() != "objects" && item.key() != "levels") parseFaults_.Add(file, "unknown key \"" + item.key() + "\"");
  }
  // Shared by the objects and the levels, so a prefab both use is read once. It lives only for
  // this call.
  PrefabLibrary prefabs(reader_, parseFaults_);
  const JsonFields top(json, [&](const std::string& m) { parseFaults_.Add(file, m); });
  if (const Json* list = top.Array("objects", true)) {
    // One reader for the whole list, so the object limit applies to the sum of its entries.
    ObjectPlanReader objects(prefabs, parseFaults_);
    for (const Json& entry : *list) {
      if (auto plan = objects.Read(entry, file, true, "")) objects_.push_back(std::move(*plan));
    }
  }
  const Json* levels = top.Object("levels");
  if (!levels) return;
  const JsonFields levelFields(*levels, [&](const std::string& m) { parseFaults_.Add(file, "levels: " + m); });
  for (const auto& item : levels->items()) {
    if (item.key() != "parent" && item.key() != "files")
      parseFaults_.Add(file, "levels: unknown key \"" + item.key() + "\"");
  }
  levelsParent_ = levelFields.Text("parent", true).value_or("");
  // Build looks the parent up by a path from the top: "World/Levels" becomes "/World/Levels".
  if (!levelsParent_.empty() && levelsParent_.front() != '/') levelsParent_ = "/" + levelsParent_;
  const Json* files = levelFields.Array("files", true);
  if (!files) return;
  TiledMapReader maps(reader_, prefabs, parseFaults_);
  std::set<std::string> names;
  for (size_t i = 0; i < files->size(); ++i) {
    const Json& entry = (*files)[i];
    std::string error;
    const auto name = entry.is_string() ? ContentReader::Resolve("", entry.get<std::string>(), error) : std::nullopt;
    if (!name) {
      parseFaults_.Add(file,
                       "levels: file " + std::to_string(i) + ": " + (entry.is_string() ? error : "expected a text"));
      continue;
    }
    if (!names.insert(ContentReader::StemOf(*name)).second) {
      parseFaults_.Add(file, "levels: two level files are named \"" + ContentReader::StemOf(*name) + "\"");
      continue;
    }
    if (auto level = maps.Read(*name, levelsParent_)) levels_.push_back(std::move(*level));
  }
}

std::vector<std::string> SceneLoader::Build(Scene& scene) {
  if (!parsed_) Parse();
  ContentFaults faults;
  // Build even after parse faults: the designer gets every fault of one run.
  faults.Append(parseFaults_.lines());
  scene.BeginBuild();
  SceneBuilder builder(scene, faults);
  for (const ObjectPlan& plan : objects_) builder.Create(plan, nullptr);
  // Levels come after the objects because their parent is one of them and is looked up by path.
  // Without levels the parent is not checked.
  if (!levels_.empty()) {
    GameObject* parent = scene.FindByPath(levelsParent_);
    if (!parent) {
      faults.Add(SCENE_FILE, "levels: parent \"" + levelsParent_ + "\" is not an object of the scene");
    } else {
      for (const ObjectPlan& level : levels_) builder.Create(level, &parent->transform());
    }
  }
  // The order matters: fields can refer to anything created above, and Validate looks for
  // references that are still unset after loading.
  builder.LoadFields();
  builder.BuildTileLayers(tileLayerBuilders_);
  builder.Validate();
  if (!faults.empty()) {
    // Behaviours trust their data; broken content never gets to run.
    scene.Clear();
    return faults.lines();
  }
  scene.EndBuild();
  return {};
}

std::vector<std::string> SceneLoader::Rebuild(Scene& scene) {
  // Build adds to what the scene holds and clears it only on failure, so the old objects must go
  // first.
  scene.Clear();
  return Build(scene);
}

void SceneLoader::InstallReloadHandler(Scene& scene) {
  // The handler keeps a pointer to this loader, which must therefore outlive its use by the scene.
  scene.SetReloadHandler([this](Scene& s) {
    for (const auto& line : Rebuild(s)) s.log().Write(line);
  });
}

}  // namespace platform
