#include "platform/data/StateDump.h"

#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

namespace {

bool Wanted(const std::string& path, const StateDump::Prefixes& only, const StateDump::Prefixes& exactly) {
  if (only.empty() && exactly.empty()) return true;
  for (const std::string& prefix : only) {
    if (path.starts_with(prefix)) return true;
  }
  for (const std::string& wanted : exactly) {
    if (path == wanted) return true;
  }
  return false;
}

Json DumpObject(const GameObject& object, const std::string& path, const DumpContext& ctx) {
  const Vec3 p = object.transform().position();
  Json components = Json::object();
  const TypeRegistry& registry = TypeRegistry::Instance();
  for (const auto& component : object.components()) {
    const TypeInfo* info = registry.Of(*component);
    if (!info) continue;
    Json fields = Json::object();
    // Registered fields win over the flag if a class happens to name one "enabled".
    fields["enabled"] = component->enabled();
    for (const auto& field : info->fields) fields[field->name] = field->Dump(*component, ctx);
    // Two components of one class on one object: "Class", "Class#2", ...
    std::string key = info->name;
    for (int n = 2; components.contains(key); ++n) key = info->name + "#" + std::to_string(n);
    components[key] = std::move(fields);
  }
  return Json{{"path", path},
              {"name", object.name},
              {"tag", object.tag.text()},
              {"active", object.activeSelf()},
              {"position", Json::array({FloatToJson(p.x), FloatToJson(p.y), FloatToJson(p.z)})},
              {"components", std::move(components)}};
}

}  // namespace

Json StateDump::WriteAudio(const Audio& audio) {
  Json sounds = Json::array();
  for (const Audio::Started& s : audio.started()) sounds.push_back(Json{{"frame", s.frame}, {"sound", s.name}});
  return Json{{"music", audio.music()},
              {"musicVolume", audio.musicVolume()},
              {"effectsVolume", audio.effectsVolume()},
              {"sounds", std::move(sounds)}};
}

namespace {

// Whether anything below the object at `path` can be wanted: a prefix its children's paths
// begin with, or a prefix or a whole path that lies further down.
bool MayHoldWanted(const std::string& path, const StateDump::Prefixes& only, const StateDump::Prefixes& exactly) {
  const std::string below = path + "/";
  for (const std::string& prefix : only) {
    if (below.starts_with(prefix) || prefix.starts_with(below)) return true;
  }
  for (const std::string& wanted : exactly) {
    if (wanted.starts_with(below)) return true;
  }
  return false;
}

// Depth first in sibling order, as Scene::ForEachObject goes, leaving out the branches
// that hold nothing wanted: a trace of a few objects of a big scene walks only to them.
void DumpBranch(const Transform& at, const std::string& parentPath, const StateDump::Prefixes& only,
                const StateDump::Prefixes& exactly, const DumpContext& ctx, Json& objects) {
  const GameObject& object = at.gameObject();
  std::string path = parentPath + "/" + object.name;
  if (Wanted(path, only, exactly)) objects.push_back(DumpObject(object, path, ctx));
  if (!MayHoldWanted(path, only, exactly)) return;
  for (const Transform* child : at.children()) DumpBranch(*child, path, only, exactly, ctx, objects);
}

}  // namespace

Json StateDump::WriteObjects(const Scene& scene, const Prefixes& only, const Prefixes& exactly) {
  const DumpContext ctx{scene};
  Json objects = Json::array();
  if (only.empty() && exactly.empty()) {
    scene.ForEachObject([&](GameObject& object) { objects.push_back(DumpObject(object, scene.PathOf(object), ctx)); });
    return objects;
  }
  for (const Transform* root : scene.roots()) DumpBranch(*root, "", only, exactly, ctx, objects);
  return objects;
}

Json StateDump::Write(const Scene& scene, const Settings& settings, const Prefixes& only, const Prefixes& exactly) {
  Json stored = Json::object();
  for (const auto& [key, value] : settings.values()) stored[key] = value;
  Json state{{"frame", scene.time().frameCount},
             {"time", scene.time().time},
             {"timeScale", FloatToJson(scene.timeScale())},
             {"settings", std::move(stored)},
             {"objects", WriteObjects(scene, only, exactly)}};
  if (const Audio* audio = Audio::Of(scene)) state["audio"] = WriteAudio(*audio);
  return state;
}

}  // namespace platform
