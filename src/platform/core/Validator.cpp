/*
 * Turns a fault on a component or an object into one line of text; the component overload works
 * out the type name and forwards to the object overload, which adds origin and path.
 */
#include "platform/core/Validator.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

void Validator::Fault(const GameObject& where, const std::string& field, const std::string& message) {
  const std::string origin = originOf_ ? originOf_(where) : std::string("scene");
  std::string line = origin + ": object \"" + scene_.PathOf(where) + "\"";
  if (!field.empty()) line += ": field \"" + field + "\"";
  faults_.push_back(line + ": " + message);
}

void Validator::Fault(const Component& where, const std::string& field, const std::string& message) {
  const TypeInfo* info = TypeRegistry::Instance().Of(where);
  // Field "size" on a LevelRoot gives "LevelRoot.size"; an empty field gives just "LevelRoot".
  const std::string qualified = (info ? info->name : std::string("?")) + (field.empty() ? "" : "." + field);
  Fault(where.gameObject(), qualified, message);
}

}  // namespace platform
