/*
 * Loads a prefab through ObjectPlanReader, which calls back into Get for prefabs inside it, and
 * caches the result, good or bad. Returned plans point into the map, whose entries do not move
 * when others are added, so they last until Clear.
 */
#include "platform/data/PrefabLibrary.h"

#include <system_error>

#include "platform/data/ObjectPlanReader.h"

namespace platform {

PrefabLibrary::Lookup PrefabLibrary::Get(const std::string& name, int nesting) {
  if (const auto it = prefabs_.find(name); it != prefabs_.end()) {
    return {it->second.ok ? &it->second.plan : nullptr, false};
  }
  if (loading_.count(name) || nesting > ObjectPlanReader::MAX_NESTING) {
    faults_.Add(name, "the prefab contains itself");
    return {};
  }
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(reader_.contentDir() / name, ec)))
    return {nullptr, true};

  Entry entry;
  // Marked before reading, so a nested request for the same file is reported as a loop instead of
  // recursing.
  loading_.insert(name);
  if (auto json = reader_.ReadJson(name, faults_)) {
    // A prefab's root is named after its file unless it says otherwise.
    if (json->is_object() && !json->contains("name")) (*json)["name"] = ContentReader::StemOf(name);
    ObjectPlanReader objects(*this, faults_);
    if (auto plan = objects.Read(*json, name, false, "", nesting)) {
      entry.plan = std::move(*plan);
      entry.ok = true;
    }
  }
  loading_.erase(name);
  auto& stored = prefabs_[name] = std::move(entry);
  return {stored.ok ? &stored.plan : nullptr, false};
}

}  // namespace platform
