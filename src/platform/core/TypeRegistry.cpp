/*
 * Maps names and C++ types to descriptions of component classes, and uses those to deep-copy
 * object trees. CloneTree runs in two passes: CloneNode builds the copies from parent to child and
 * records originals with their copies in a table, then the fields are remapped through the
 * finished table.
 */
#include "platform/core/TypeRegistry.h"

#include <stdexcept>

#include "platform/core/Scene.h"

namespace platform {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const auto& f : fields) {
    if (f->name == fieldName) return f.get();
  }
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  for (const auto& op : operations) {
    if (op.name == operationName) return &op;
  }
  return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::NewType(std::string name, std::type_index type,
                                std::function<std::unique_ptr<Component>()> create) {
  // Registering a type again (several test binaries share one registration entry point)
  // keeps the first; another type under a name in use would leave content naming the wrong one.
  if (auto it = byName_.find(name); it != byName_.end()) {
    if (it->second->type != type) {
      throw std::logic_error("TypeRegistry: \"" + name + "\" is already the name of another type");
    }
    // The caller gets a blank entry to fill in that no lookup finds; it is shared, so it is
    // emptied on each repeat.
    static TypeInfo discard;
    discard = TypeInfo{};
    return discard;
  }
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = type;
  info->create = std::move(create);
  // Each TypeInfo has its own allocation, so this reference and the map pointers stay valid as
  // types_ grows.
  TypeInfo& ref = *info;
  types_.push_back(std::move(info));
  byName_[name] = &ref;
  byType_[type] = &ref;
  return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  const auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// typeid sees the object's real class, and the match is exact: a class derived from a registered
// one is not found by it.
const TypeInfo* TypeRegistry::Of(const Component& component) const { return Find(std::type_index(typeid(component))); }

std::unique_ptr<Component> TypeRegistry::CloneComponent(const Component& original) const {
  const TypeInfo* info = Of(original);
  // Null tells CloneNode to log the component and leave it out of the copy.
  if (!info) return nullptr;
  auto copy = info->create();
  for (const auto& field : info->fields) field->Copy(original, *copy);
  copy->SetEnabled(original.enabled());
  return copy;
}

GameObject& TypeRegistry::CloneNode(Scene& scene, const GameObject& original, Transform* parent, RemapTable& table,
                                    std::vector<Component*>& made) const {
  GameObject& copy = scene.CreateObject(original.name, parent);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.SetActive(original.activeSelf());
  const Transform& from = original.transform();
  copy.transform().SetLocalPosition(from.localPosition());
  copy.transform().SetLocalRotation(from.localRotation());
  copy.transform().SetLocalScale(from.localScale());
  table[&original] = &copy;
  // The transform's values are copied by hand above, so its pair is entered here for fields that
  // refer to it.
  table[&original.transform()] = &copy.transform();
  for (const auto& component : original.components()) {
    auto clone = CloneComponent(*component);
    if (!clone) {
      scene.log().Write("Instantiate: component of object \"" + original.name +
                        "\" has no registered type; not copied");
      continue;
    }
    Component& added = copy.AttachComponent(std::move(clone));
    table[component.get()] = &added;
    made.push_back(&added);
  }
  for (Transform* child : original.transform().children()) {
    CloneNode(scene, child->gameObject(), &copy.transform(), table, made);
  }
  return copy;
}

GameObject* TypeRegistry::CloneTree(Scene& scene, const GameObject& original) const {
  RemapTable table;
  std::vector<Component*> made;
  GameObject& root = CloneNode(scene, original, nullptr, table, made);
  // A field may refer to an object cloned later, such as a first child pointing at its sibling, so
  // remapping waits until the whole tree is in the table.
  for (Component* c : made) {
    const TypeInfo* info = Of(*c);
    for (const auto& field : info->fields) field->Remap(*c, table);
  }
  return &root;
}

}  // namespace platform
