/*
 * Writes the custom properties of a Tiled object over the fields of its plan. For each property,
 * Target picks the component, by "Class.field" or by a bare field name that just one component
 * has, and Convert checks the value against its Tiled type and puts it in the form that fields
 * read. The result then goes into the component. A property that fails either step is reported and
 * skipped, and the others still apply.
 */
#include "platform/data/TiledProperties.h"

#include "platform/core/TypeRegistry.h"
#include "platform/data/ContentReader.h"

namespace platform {

namespace {

// Tiled writes colours as "#AARRGGBB" (or "#RRGGBB"); fields read "#RRGGBBAA".
Json TiledColour(const std::string& text) {
  // Moves the alpha from front to back: "#80FF0000" becomes "#FF000080". The shorter form has no
  // alpha and passes unchanged.
  if (text.size() == 9 && text[0] == '#') return "#" + text.substr(3) + text.substr(1, 2);
  if (text.size() == 7 && text[0] == '#') return text;
  return nullptr;
}

}  // namespace

void TiledProperties::Apply(const Json& properties, ObjectPlan& target, const Where& where, ContentFaults& faults) {
  if (!properties.is_array()) {
    faults.AddAt(where.file, where.objectPath, "", "bad Tiled object: \"properties\" must be a list");
    return;
  }
  for (const Json& property : properties) {
    if (!property.is_object() || !property.contains("name") || !property["name"].is_string()) {
      faults.AddAt(where.file, where.objectPath, "", "bad Tiled object: a property without a name");
      continue;
    }
    const std::string name = property["name"].get<std::string>();
    std::string error;
    std::string fieldName;
    ComponentPlan* component = Target(target, name, fieldName, error);
    if (!component) {
      faults.AddAt(where.file, where.objectPath, name, error);
      continue;
    }
    FieldPlan field;
    field.name = fieldName;
    field.file = where.file;
    // Relative paths in a level resolve from the level's own object, the instance's parent.
    field.scopeUp = 1;
    if (!Convert(property, field, where, error)) {
      faults.AddAt(where.file, where.objectPath, component->type + "." + fieldName, error);
      continue;
    }
    component->SetField(std::move(field));
  }
}

// Returns a pointer into the target's component list, so it holds only until that list changes. On
// failure it is null and error says why.
ComponentPlan* TiledProperties::Target(ObjectPlan& target, const std::string& propertyName, std::string& fieldName,
                                       std::string& error) {
  const TypeRegistry& registry = TypeRegistry::Instance();
  // Splits at the first dot, so "BoxCollider.size" means field size of BoxCollider. Here only the
  // component is looked up; whether it has such a field isn't checked.
  const size_t dot = propertyName.find('.');
  if (dot != std::string::npos) {
    const std::string type = propertyName.substr(0, dot);
    fieldName = propertyName.substr(dot + 1);
    for (auto& c : target.components) {
      if (c.type == type) return &c;
    }
    error = "the object has no " + type + " component";
    return nullptr;
  }
  fieldName = propertyName;
  ComponentPlan* found = nullptr;
  int owners = 0;
  std::string names;
  for (auto& c : target.components) {
    const TypeInfo* info = registry.Find(c.type);
    // Components of an unregistered type can't match a bare name, but the dotted form still
    // reaches them.
    if (!info || !info->FindField(fieldName)) continue;
    names += (owners++ ? ", " : "") + c.type;
    found = &c;
  }
  if (owners == 0) error = "no component of the object has this field";
  if (owners > 1) error = "several components have this field (" + names + "); write it as Class.field";
  // With two owners found holds the last one, so it is returned only when the count is exactly
  // one; guessing would set the wrong field.
  return owners == 1 ? found : nullptr;
}

// A property without a type counts as text. On failure error is set and the caller must drop the
// field, which may be half filled.
bool TiledProperties::Convert(const Json& property, FieldPlan& field, const Where& where, std::string& error) {
  const std::string type = property.contains("type") && property["type"].is_string()
                               ? property["type"].get<std::string>()
                               : std::string("string");
  if (!property.contains("value")) {
    error = "bad Tiled property: no value";
    return false;
  }
  const Json& value = property["value"];
  auto expect = [&](bool ok, const char* what) {
    if (!ok) error = std::string("bad Tiled property: expected ") + what;
    return ok;
  };
  if (type == "string") {
    if (!expect(value.is_string(), "a text")) return false;
    field.value = value;
    field.textMayBeJson = true;
  } else if (type == "int") {
    if (!expect(value.is_number_integer(), "an integer")) return false;
    field.value = value;
  } else if (type == "float") {
    if (!expect(value.is_number(), "a number")) return false;
    field.value = value;
  } else if (type == "bool") {
    if (!expect(value.is_boolean(), "true or false")) return false;
    field.value = value;
  } else if (type == "color") {
    if (!expect(value.is_string(), "a colour")) return false;
    field.value = TiledColour(value.get<std::string>());
  } else if (type == "file") {
    if (!expect(value.is_string(), "a file")) return false;
    const auto name = ContentReader::Resolve(where.folder, value.get<std::string>(), error);
    if (!name) return false;
    field.value = *name;
  } else if (type == "object") {
    // The range is checked in 64 bits before the cast to int. 0 is accepted and stands for no
    // object.
    if (!expect(value.is_number_integer() && value.get<int64_t>() >= 0 && value.get<int64_t>() <= INT32_MAX,
                "an object id")) {
      return false;
    }
    // The id is kept apart from the value, which stays null, because the object meant may not have
    // been read yet; the map reader checks the id at the end.
    field.tiledObjectId = static_cast<int>(value.get<int64_t>());
    field.value = nullptr;
  } else if (type == "class") {
    if (!expect(value.is_object(), "an object")) return false;
    field.value = value;
  } else {
    error = "bad Tiled property: unknown type \"" + type + "\"";
    return false;
  }
  return true;
}

}  // namespace platform
