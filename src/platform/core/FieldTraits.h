/*
 * Gives field types a shared set of static operations: dump to JSON, load from JSON, repoint
 * references through a table, and tell whether a reference is unset. The compiler picks the
 * specialization from the field's type, and lists pass the work on to the traits of their entries.
 * A load either assigns the field and returns true, or puts a fault text in the context, returns
 * false and leaves the field as it was. Plain values do nothing for the two reference operations.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/EnumMembers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

using Json = nlohmann::json;
using RemapTable = std::unordered_map<const Object*, Object*>;

class Scene;
class Services;

// What a field needs while being written into a state dump.
struct DumpContext {
  const Scene& scene;
  std::string PathOf(const GameObject* object) const;
};

// What a field needs while being read from content: reference resolution, services
// (the sprite atlas, for one) and a place for the fault text.
struct LoadContext {
  Scene& scene;
  Services* services = nullptr;
  // Relative paths resolve from here; absolute ones ("/A/B") from the scene root.
  Transform* root = nullptr;
  std::string error;

  GameObject* Resolve(const std::string& path) const;
  // Returns false so that a loader can report a fault and leave in one statement.
  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }
};

// A JSON number for a float, written with the float's own shortest digits, so dumps
// read 0.1 and not 0.10000000149011612.
Json FloatToJson(float value);

// Declared without a body, so using a field type that has no specialization does not compile. The
// second parameter exists for conditional specializations, such as the one for enumerations.
template <class T, class Enable = void>
struct FieldTraits;

// Base for types that hold no references: there is nothing to repoint and nothing can be unset.
struct PlainFieldTraits {
  template <class T>
  static void Remap(T&, const RemapTable&) {}
  template <class T>
  static bool HasUnsetReference(const T&) {
    return false;
  }
};

template <>
struct FieldTraits<bool> : PlainFieldTraits {
  static Json Dump(const bool& v, const DumpContext&) { return v; }
  static bool Load(bool& v, const Json& j, LoadContext& ctx) {
    if (!j.is_boolean()) return ctx.Fail("expected true or false");
    v = j.get<bool>();
    return true;
  }
};

template <>
struct FieldTraits<int32_t> : PlainFieldTraits {
  static Json Dump(const int32_t& v, const DumpContext&) { return v; }
  static bool Load(int32_t& v, const Json& j, LoadContext& ctx) {
    // Goes by the JSON number's kind, not its value: 1.0 is a floating-point number and is
    // refused.
    if (!j.is_number_integer()) return ctx.Fail("expected an integer");
    // An unsigned 18446744073709551615 would read back as a signed -1.
    if (j.is_number_unsigned() && j.get<uint64_t>() > INT32_MAX) return ctx.Fail("integer out of range");
    // Read in 64 bits first, so a value such as 3000000000 is seen as too large rather than cut to
    // 32 bits.
    const auto wide = j.get<int64_t>();
    if (wide < INT32_MIN || wide > INT32_MAX) return ctx.Fail("integer out of range");
    v = static_cast<int32_t>(wide);
    return true;
  }
};

template <>
struct FieldTraits<float> : PlainFieldTraits {
  static Json Dump(const float& v, const DumpContext&) { return FloatToJson(v); }
  static bool Load(float& v, const Json& j, LoadContext& ctx);
};

template <>
struct FieldTraits<std::string> : PlainFieldTraits {
  static Json Dump(const std::string& v, const DumpContext&) { return v; }
  static bool Load(std::string& v, const Json& j, LoadContext& ctx) {
    if (!j.is_string()) return ctx.Fail("expected a text");
    v = j.get<std::string>();
    return true;
  }
};

template <>
struct FieldTraits<Vec2> : PlainFieldTraits {
  static Json Dump(const Vec2& v, const DumpContext&) { return Json::array({FloatToJson(v.x), FloatToJson(v.y)}); }
  static bool Load(Vec2& v, const Json& j, LoadContext& ctx);
};

template <>
struct FieldTraits<Vec3> : PlainFieldTraits {
  static Json Dump(const Vec3& v, const DumpContext&) {
    return Json::array({FloatToJson(v.x), FloatToJson(v.y), FloatToJson(v.z)});
  }
  static bool Load(Vec3& v, const Json& j, LoadContext& ctx);
};

template <>
struct FieldTraits<Color> : PlainFieldTraits {
  static Json Dump(const Color& v, const DumpContext&) {
    return Json::array({FloatToJson(v.r), FloatToJson(v.g), FloatToJson(v.b), FloatToJson(v.a)});
  }
  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static bool Load(Color& v, const Json& j, LoadContext& ctx);
};

// The fault text for an integer that names no member: "expected one of 0, 1, 4".
std::string NotAMember(const Json& value, const int64_t* members, size_t count);

// Enumerations are stored as their integer values, and only their members load.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainFieldTraits {
  static Json Dump(const E& v, const DumpContext&) { return static_cast<int64_t>(v); }
  static bool Load(E& v, const Json& j, LoadContext& ctx) {
    if (!j.is_number_integer()) return ctx.Fail("expected an integer");
    // An unsigned value above INT64_MAX would turn negative when read as signed and could match a
    // negative member, so it is ruled out before the member test.
    const bool fits = !j.is_number_unsigned() || j.get<uint64_t>() <= INT64_MAX;
    if (!fits || !IsEnumMember<E>(j.get<int64_t>())) {
      // Widened to int64_t so that one ordinary function can word the fault for every enumeration.
      int64_t members[std::size(EnumMembers<E>::VALUES)];
      for (size_t i = 0; i < std::size(members); ++i) members[i] = static_cast<int64_t>(EnumMembers<E>::VALUES[i]);
      return ctx.Fail(NotAMember(j, members, std::size(members)));
    }
    v = static_cast<E>(j.get<int64_t>());
    return true;
  }
};

// References are written as object paths; null when empty.
template <class T>
struct FieldTraits<Ref<T>> {
  // A component reference is written as the path of its object, so the path does not tell which
  // component was meant; loading finds it again by type.
  static Json Dump(const Ref<T>& v, const DumpContext& ctx) {
    const T* target = v.Get();
    if (!target) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return ctx.PathOf(target);
    } else {
      return ctx.PathOf(&target->gameObject());
    }
  }
  // Null and the empty text both clear the reference and count as success. A path that names
  // nothing, or an object lacking the component, is a fault and keeps the old reference.
  static bool Load(Ref<T>& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
      v.Reset();
      return true;
    }
    if (!j.is_string()) return ctx.Fail("expected an object path");
    const std::string path = j.get<std::string>();
    if (path.empty()) {
      v.Reset();
      return true;
    }
    // The target must already be in the scene when this runs, because the path is looked up at
    // once.
    GameObject* object = ctx.Resolve(path);
    if (!object) return ctx.Fail("no object at path \"" + path + "\"");
    if constexpr (std::is_same_v<T, GameObject>) {
      v = Ref<T>(object);
    } else {
      T* component = object->GetComponent<T>();
      if (!component) return ctx.Fail("object \"" + path + "\" has no such component");
      v = Ref<T>(component);
    }
    return true;
  }
  // The table leads from an old object to its replacement. A target that is not in the table keeps
  // its reference, so links to objects outside the replaced set survive.
  static void Remap(Ref<T>& v, const RemapTable& table) {
    T* target = v.Get();
    if (!target) return;
    const auto it = table.find(static_cast<const Object*>(target));
    // The cast is unchecked: the table must pair an object with one of the same type.
    if (it != table.end()) v = Ref<T>(static_cast<T*>(it->second));
  }
  static bool HasUnsetReference(const Ref<T>& v) { return !v; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static Json Dump(const std::vector<T>& v, const DumpContext& ctx) {
    Json out = Json::array();
    for (const auto& item : v) out.push_back(FieldTraits<T>::Dump(item, ctx));
    return out;
  }
  static bool Load(std::vector<T>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected a list");
    // Loaded into a new list and moved over at the end, so a bad entry leaves the old list whole.
    // Loading replaces the entries and never appends.
    std::vector<T> loaded(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if (!FieldTraits<T>::Load(loaded[i], j[i], ctx)) {
        // Nested lists build up the position from the inside out: a fault in entry 0 of entry 2
        // reads "entry 2: entry 0: expected a number".
        ctx.error = "entry " + std::to_string(i) + ": " + ctx.error;
        return false;
      }
    }
    v = std::move(loaded);
    return true;
  }
  static void Remap(std::vector<T>& v, const RemapTable& table) {
    for (auto& item : v) FieldTraits<T>::Remap(item, table);
  }
  // One unset entry is enough; an empty list has none and gives false.
  static bool HasUnsetReference(const std::vector<T>& v) {
    for (const auto& item : v) {
      if (FieldTraits<T>::HasUnsetReference(item)) return true;
    }
    return false;
  }
};

}  // namespace platform
