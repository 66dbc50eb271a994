#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

// A listener set in content: an operation by name ("Jump" or "Type.Jump") on a
// component of the target object. Operations taking an int receive the event's bool.
struct EventListener {
  platform::Ref<platform::GameObject> target;
  std::string operation;
};

// Calls every content listener of an event; one that cannot be found is logged and skipped.
void InvokeListeners(const std::vector<EventListener>& listeners, std::optional<int> argument);

// An event with content listeners and code listeners. Listeners added while it is
// raised wait for the next raise.
template <class... Args>
class GameEvent {
 public:
  static_assert(sizeof...(Args) <= 1, "events carry at most one argument");

  std::vector<EventListener> listeners;

  void AddListener(std::function<void(Args...)> listener) { code_.push_back(std::move(listener)); }
  void RemoveAllListeners() { code_.clear(); }
  size_t listenerCount() const { return listeners.size() + code_.size(); }

  void Invoke(Args... args) const {
    if constexpr (sizeof...(Args) == 0) {
      InvokeListeners(listeners, std::nullopt);
    } else {
      InvokeListeners(listeners, (static_cast<int>(args), ...));
    }
    const auto snapshot = code_;
    for (const auto& listener : snapshot) listener(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> code_;
};

using VoidEvent = GameEvent<>;

template <class E>
concept IsGameEvent = requires(E e) {
  e.listeners;
  e.RemoveAllListeners();
};

}  // namespace game

namespace platform {

// Content writes an event as a list of {"target": path, "operation": name}; null or a
// missing key leaves the event missing until its owner wakes.
template <class E>
struct FieldTraits<std::optional<E>, std::enable_if_t<game::IsGameEvent<E>>> {
  using Listener = game::EventListener;

  static Json Dump(const std::optional<E>& v, const DumpContext& ctx) {
    if (!v) return nullptr;
    Json out = Json::array();
    for (const Listener& l : v->listeners) {
      out.push_back(Json{{"target", FieldTraits<Ref<GameObject>>::Dump(l.target, ctx)}, {"operation", l.operation}});
    }
    return out;
  }
  static bool Load(std::optional<E>& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    if (!j.is_array()) return ctx.Fail("expected a list of listeners");
    E loaded;
    for (size_t i = 0; i < j.size(); ++i) {
      const Json& item = j[i];
      const std::string where = "listener " + std::to_string(i) + ": ";
      if (!item.is_object() || !item.contains("target") || !item.contains("operation") ||
          !item["operation"].is_string() || item["operation"].get<std::string>().empty()) {
        return ctx.Fail(where + "expected {\"target\": path, \"operation\": name}");
      }
      Listener l;
      if (!FieldTraits<Ref<GameObject>>::Load(l.target, item["target"], ctx)) return ctx.Fail(where + ctx.error);
      l.operation = item["operation"].get<std::string>();
      loaded.listeners.push_back(std::move(l));
    }
    v = std::move(loaded);
    return true;
  }
  static void Remap(std::optional<E>& v, const RemapTable& table) {
    if (!v) return;
    for (Listener& l : v->listeners) FieldTraits<Ref<GameObject>>::Remap(l.target, table);
  }
  static bool HasUnsetReference(const std::optional<E>& v) {
    if (!v) return false;
    for (const Listener& l : v->listeners) {
      if (!l.target) return true;
    }
    return false;
  }
};

}  // namespace platform
