/*
 * Turns an object's JSON into an ObjectPlan by laying its keys over a starting plan: an empty one,
 * a copy of the prefab child being overridden, or a copy of a whole prefab. Read starts at a
 * file's root object and ReadAt does the merging; ReadChildren calls ReadAt again for each child,
 * and a "prefab" key goes through PrefabLibrary, which reads that file with a reader of its own. A
 * bad value adds a fault and leaves the inherited one, so one pass can report many mistakes. The
 * object total is kept across all Read calls on the same reader.
 */
#include "platform/data/ObjectPlanReader.h"

#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <unordered_map>

#include "platform/core/ContentRange.h"
#include "platform/data/ContentLimits.h"
#include "platform/data/ContentReader.h"
#include "platform/data/JsonFields.h"
#include "platform/data/PrefabLibrary.h"

namespace platform {

namespace {

// ReadAt faults any key that is not listed here, so a key it learns to read must be added here as
// well.
constexpr std::array<const char*, 10> OBJECT_KEYS = {"name",     "tag",   "layer",  "active",     "position",
                                                     "rotation", "scale", "prefab", "components", "children"};

bool IsObjectKey(const std::string& key) {
  for (const char* k : OBJECT_KEYS) {
    if (key == k) return true;
  }
  return false;
}

// [x, y] or [x, y, z] of numbers in the content range; `z` keeps its value when only
// two are given.
bool ReadVector(const Json& j, Vec3& out) {
  // Values go into a local copy first, so a bad element leaves out as it was: with [1, "a"] the 1
  // is not kept either.
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
  float v[3] = {out.x, out.y, out.z};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    const double d = j[i].get<double>();
    if (!InContentRange(d)) return false;
    v[i] = static_cast<float>(d);
  }
  out = {v[0], v[1], v[2]};
  return true;
}

const std::string VECTOR_EXPECTED = "expected [x, y] or [x, y, z], numbers from -" +
                                    std::to_string(static_cast<int>(MAX_CONTENT_MAGNITUDE)) + " to " +
                                    std::to_string(static_cast<int>(MAX_CONTENT_MAGNITUDE));

}  // namespace

std::optional<ObjectPlan> ObjectPlanReader::Read(const Json& json, const std::string& file, bool sceneScope,
                                                 const std::string& parentPath, int nesting) {
  const std::string path = parentPath;
  const Where where{file, path, 0, sceneScope};
  return ReadAt(json, where, parentPath, nullptr, nesting);
}

std::optional<ObjectPlan> ObjectPlanReader::ReadAt(const Json& json, const Where& outer, const std::string& parentPath,
                                                   const ObjectPlan* base, int nesting) {
  if (!json.is_object()) {
    faults_.AddAt(outer.file, parentPath.empty() ? "/" : parentPath, "", "expected an object description");
    return std::nullopt;
  }
  // Both a child and a prefab reference add one level, and the count carries on into the prefab's
  // own file, so a loop that passes through several files still ends here or in
  // PrefabLibrary::Get.
  if (nesting > MAX_NESTING) {
    faults_.AddAt(outer.file, parentPath, "", "objects are nested too deeply (a prefab containing itself?)");
    return std::nullopt;
  }
  std::optional<std::string> ownName;
  const auto nameIt = json.find("name");
  if (nameIt != json.end()) {
    // Paths join names with '/', so a name holding one would read as two levels.
    if (nameIt->is_string() && !nameIt->get<std::string>().empty() &&
        nameIt->get<std::string>().find('/') == std::string::npos) {
      ownName = nameIt->get<std::string>();
    } else {
      faults_.AddAt(outer.file, parentPath + "/?", "", "key \"name\": expected a non-empty text without '/'");
    }
  }

  ObjectPlan plan;
  if (base) plan = *base;
  // The final name may come from the prefab, which is not loaded yet, so faults about the "prefab"
  // key use this provisional path, with "?" when the object has no usable name of its own.
  const std::string provisional = parentPath + "/" + ownName.value_or(base ? base->name : "?");
  const Where here{outer.file, provisional, outer.depth, outer.sceneScope};
  const JsonFields fields(json, [&](const std::string& m) { Fault(here, m); });

  if (const auto prefab = fields.Text("prefab")) {
    std::string error;
    const auto prefabName = ContentReader::Resolve("", *prefab, error);
    if (!prefabName) {
      Fault(here, "key \"prefab\": " + error);
    } else {
      const auto found = prefabs_.Get(*prefabName, nesting + 1);
      if (found.plan) {
        if (!CountObjects(here, found.plan->CountObjects())) return std::nullopt;
        // Replaces the whole plan, including anything copied from base. It has to come before the
        // other keys are read, as those are written over it.
        plan = *found.plan;
      } else if (found.missing) {
        Fault(here, "unknown prefab \"" + *prefabName + "\"");
      }
    }
  }
  // An override of a prefab's child was counted with the prefab.
  if (!base && !json.contains("prefab") && !CountObjects(here, 1)) return std::nullopt;
  std::string name = ownName.value_or(plan.name);
  if (name.empty()) {
    Fault(here, "missing key \"name\"");
    name = "?";
  }
  plan.name = name;
  // Only this object takes the instance's file; components and children copied from a prefab and
  // not overridden keep the file they were written in, which is where their faults point.
  plan.file = outer.file;
  const std::string path = parentPath + "/" + name;
  const Where where{outer.file, path, outer.depth, outer.sceneScope};
  const JsonFields checked(json, [&](const std::string& m) { Fault(where, m); });

  if (const auto tag = checked.Text("tag")) plan.tag = *tag;
  if (const auto layer = checked.Integer("layer", 0, 31)) plan.layer = static_cast<int>(*layer);
  if (const auto active = checked.Flag("active")) plan.active = *active;
  ReadTransform(json, plan, where);
  if (const Json* list = checked.Array("components")) ReadComponents(*list, plan, where);
  if (const Json* list = checked.Array("children")) ReadChildren(*list, plan, where, nesting);
  for (const auto& item : json.items()) {
    if (!IsObjectKey(item.key())) Fault(where, "unknown key \"" + item.key() + "\"");
  }
  return plan;
}

// The total never goes back down, so once it passes the limit every later object is refused too,
// and the flag keeps that to a single fault.
bool ObjectPlanReader::CountObjects(const Where& where, size_t count) {
  objects_ += count;
  if (objects_ <= ContentLimits::MAX_OBJECTS) return true;
  if (!tooManyObjects_) {
    faults_.AddAt(where.file, where.path, "",
                  "the file builds more than " + std::to_string(ContentLimits::MAX_OBJECTS) + " objects");
    tooManyObjects_ = true;
  }
  return false;
}

void ObjectPlanReader::ReadTransform(const Json& json, ObjectPlan& plan, const Where& where) {
  if (const auto it = json.find("position"); it != json.end()) {
    if (!ReadVector(*it, plan.position)) Fault(where, "key \"position\": " + VECTOR_EXPECTED);
  }
  if (const auto it = json.find("scale"); it != json.end()) {
    if (!ReadVector(*it, plan.scale)) Fault(where, "key \"scale\": " + VECTOR_EXPECTED);
  }
  if (const auto it = json.find("rotation"); it != json.end()) {
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      Fault(where, "key \"rotation\": expected a number of degrees");
    } else {
      plan.rotation = static_cast<float>(WrapDegrees(it->get<double>()));
    }
  }
}

void ObjectPlanReader::ReadComponents(const Json& list, ObjectPlan& plan, const Where& where) {
  // The n-th component of a type in the instance overrides the n-th of that type in the prefab.
  std::map<std::string, int> seen;
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    const std::string label = "component " + std::to_string(i);
    if (!entry.is_object()) {
      Fault(where, label + ": expected an object");
      continue;
    }
    const auto typeIt = entry.find("type");
    if (typeIt == entry.end() || !typeIt->is_string() || typeIt->get<std::string>().empty()) {
      Fault(where, label + ": missing key \"type\"");
      continue;
    }
    const std::string type = typeIt->get<std::string>();
    const int ordinal = seen[type]++;
    ComponentPlan* target = nullptr;
    int count = 0;
    // Counts only entries of the same type. With a prefab holding Sprite, Sound, Sprite and an
    // instance listing three Sprites, the first fills index 0, the second index 2, and the third
    // finds none and is appended.
    for (auto& c : plan.components) {
      if (c.type == type && count++ == ordinal) {
        target = &c;
        break;
      }
    }
    if (!target) {
      plan.components.push_back(ComponentPlan{type, std::nullopt, {}, where.file});
      target = &plan.components.back();
    }
    for (const auto& item : entry.items()) {
      if (item.key() == "type") continue;
      if (item.key() == "enabled") {
        if (item.value().is_boolean()) {
          target->enabled = item.value().get<bool>();
        } else {
          faults_.AddAt(where.file, where.path, type + ".enabled", "expected true or false");
        }
        continue;
      }
      FieldPlan field;
      field.name = item.key();
      field.value = item.value();
      field.file = where.file;
      // Tells SceneBuilder how many parents to climb from this object to the root of the file that
      // wrote the field: a prefab's root gets 0, a child of its child 2. In the scene file -1
      // stands for the scene's top. The number stays right when the prefab is placed deeper, since
      // it counts from the prefab's own root.
      field.scopeUp = where.sceneScope ? -1 : where.depth;
      target->SetField(std::move(field));
    }
  }
}

void ObjectPlanReader::ReadChildren(const Json& list, ObjectPlan& plan, const Where& where, int nesting) {
  // A child named like one the prefab already has overrides it (the first one of that
  // name not yet overridden); others are added. Indexed by name, so an object with a
  // great many children still reads in linear time.
  std::unordered_map<std::string, std::deque<size_t>> unmatched;
  for (size_t k = 0; k < plan.children.size(); ++k) unmatched[plan.children[k].name].push_back(k);
  const Where inner{where.file, where.path, where.depth + 1, where.sceneScope};
  for (const Json& entry : list) {
    std::deque<size_t>* candidates = nullptr;
    if (entry.is_object()) {
      const auto nameIt = entry.find("name");
      if (nameIt != entry.end() && nameIt->is_string()) {
        const auto found = unmatched.find(nameIt->get<std::string>());
        if (found != unmatched.end() && !found->second.empty()) candidates = &found->second;
      }
    }
    // Points into plan.children and is good only until the push_back below, which may move them;
    // ReadAt copies what it points to. The queue holds indexes, not pointers, for the same reason.
    const ObjectPlan* base = candidates ? &plan.children[candidates->front()] : nullptr;
    auto child = ReadAt(entry, inner, where.path, base, nesting + 1);
    // A failed entry leaves the prefab's child as it was and still first in the queue, open to the
    // next entry of that name.
    if (!child) continue;
    if (candidates) {
      plan.children[candidates->front()] = std::move(*child);
      candidates->pop_front();
    } else {
      plan.children.push_back(std::move(*child));
    }
  }
}

}  // namespace platform
