/*
 * Delivers a raised event to the listeners set in content. Each listener's operation is looked up
 * by name on its target at every raise, then called on the component that owns it.
 */
#include "player/GameEvent.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace game {

namespace {

// "Type.Operation" names the component's type; a bare name takes the first that has it.
const platform::OperationInfo* FindOperation(const platform::GameObject& target, const std::string& name,
                                             platform::Component** owner) {
  // Splits at the first dot: "Type.Jump" gives "Type" and "Jump". Without a dot the type name
  // stays empty and the filter below admits any registered component.
  const auto dot = name.find('.');
  const std::string typeName = dot == std::string::npos ? "" : name.substr(0, dot);
  const std::string opName = dot == std::string::npos ? name : name.substr(dot + 1);
  for (const auto& component : target.components()) {
    const platform::TypeInfo* info = platform::TypeRegistry::Instance().Of(*component);
    if (!info || (!typeName.empty() && info->name != typeName)) continue;
    if (const platform::OperationInfo* op = info->FindOperation(opName)) {
      *owner = component.get();
      return op;
    }
  }
  return nullptr;
}

}  // namespace

void InvokeListeners(const std::vector<EventListener>& listeners, std::optional<int> argument) {
  for (const EventListener& listener : listeners) {
    platform::GameObject* target = listener.target.Get();
    // An empty target is passed over without a log line, unlike a missing operation.
    if (!target) continue;
    platform::Component* owner = nullptr;
    const platform::OperationInfo* op = FindOperation(*target, listener.operation, &owner);
    if (!op) {
      target->scene().log().Write("Event: no operation \"" + listener.operation + "\" on \"" + target->name + "\"");
      continue;
    }
    // An event without an argument passes 0, the same value as a false one.
    op->call(*owner, argument.value_or(0));
  }
}

}  // namespace game
