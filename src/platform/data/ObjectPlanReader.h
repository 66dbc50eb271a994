#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/data/ContentFaults.h"
#include "platform/data/ObjectPlan.h"

namespace platform {

class PrefabLibrary;

// Turns one OBJECT of a scene or prefab file into an ObjectPlan, expanding prefab
// instances and merging the instance's own keys over the prefab's.
class ObjectPlanReader {
 public:
  // Deeper than this is taken for a loop or a broken file.
  static constexpr int MAX_NESTING = 64;

  ObjectPlanReader(PrefabLibrary& prefabs, ContentFaults& faults) : prefabs_(prefabs), faults_(faults) {}

  // `sceneScope`: relative references written in this file resolve from the scene's top
  // (the scene file); otherwise from the file's root object (a prefab).
  std::optional<ObjectPlan> Read(const Json& json, const std::string& file, bool sceneScope,
                                 const std::string& parentPath, int nesting = 0);

 private:
  struct Where {
    const std::string& file;
    const std::string& path;
    int depth;
    bool sceneScope;
  };
  std::optional<ObjectPlan> ReadAt(const Json& json, const Where& where, const std::string& parentPath,
                                   const ObjectPlan* base, int nesting);
  void ReadTransform(const Json& json, ObjectPlan& plan, const Where& where);
  void ReadComponents(const Json& list, ObjectPlan& plan, const Where& where);
  void ReadChildren(const Json& list, ObjectPlan& plan, const Where& where, int nesting);
  void Fault(const Where& where, const std::string& message) { faults_.AddAt(where.file, where.path, "", message); }
  // Adds count objects to the file's total; false (with one fault) past the limit.
  bool CountObjects(const Where& where, size_t count);

  PrefabLibrary& prefabs_;
  ContentFaults& faults_;
  size_t objects_ = 0;
  bool tooManyObjects_ = false;
};

}  // namespace platform
