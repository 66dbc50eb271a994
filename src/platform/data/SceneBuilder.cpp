/*
 * Turns parsed object plans into live scene objects, fills in their fields and checks the result.
 * Create runs first and records the components, tile layers and Tiled ids it makes; LoadFields
 * then works through those records, so a reference can reach an object made after its holder.
 * Validate belongs after LoadFields, since it skips the fields that loading marked as failed. The
 * records point into the plans and the scene, so both must stay in place while the builder is in
 * use.
 */
#include "platform/data/SceneBuilder.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonText.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Validator.h"
#include "platform/data/TileLayer.h"
#include "platform/data/TileLayerBuilder.h"

namespace platform {

GameObject& SceneBuilder::Create(const ObjectPlan& plan, Transform* parent) {
  GameObject& object = scene_.CreateObject(plan.name, parent);
  object.tag = plan.tag;
  object.layer = plan.layer;
  object.SetActive(plan.active);
  Transform& t = object.transform();
  t.SetLocalPosition(plan.position);
  t.SetLocalRotation(plan.rotation);
  t.SetLocalScale(plan.scale);
  files_[&object] = &plan.file;
  if (plan.tiledId > 0 && parent) tiledObjects_[{&parent->gameObject(), plan.tiledId}] = &object;

  const TypeRegistry& registry = TypeRegistry::Instance();
  for (const ComponentPlan& c : plan.components) {
    const TypeInfo* info = registry.Find(c.type);
    if (!info) {
      faults_.AddAt(c.file, scene_.PathOf(object), "", "unknown component type \"" + c.type + "\"");
      // Going on lets one pass report every unknown type. The skipped component never enters
      // made_, which is why LoadField can use the registry's answer for a type without a null
      // test.
      continue;
    }
    auto component = info->create();
    // Set before attaching, so the component joins the object already in its planned state.
    if (c.enabled) component->SetEnabled(*c.enabled);
    Component& added = object.AttachComponent(std::move(component));
    made_.push_back({&added, &c});
  }
  if (plan.tileGrid) {
    auto& layer = object.AddComponent<TileLayer>();
    layer.SetGrid(plan.tileGrid);
    layer.solid = plan.tileLayerSolid;
    layer.visible = plan.tileLayerVisible;
    layer.sortingOrder = plan.tileLayerOrder;
    tileLayers_.push_back(&object);
  }
  for (const ObjectPlan& child : plan.children) Create(child, &t);
  return object;
}

// Counts parents from the component's own object: 0 is that object, 2 its grandparent. Climbing
// past the root gives null, the same result as a negative count.
Transform* SceneBuilder::ScopeOf(Component& component, int scopeUp) const {
  if (scopeUp < 0) return nullptr;
  Transform* t = &component.transform();
  for (int i = 0; i < scopeUp && t; ++i) t = t->parent();
  return t;
}

void SceneBuilder::LoadFields() {
  for (const Made& m : made_) {
    for (const FieldPlan& field : m.plan->fields) LoadField(*m.component, m.plan->type, field);
  }
}

void SceneBuilder::LoadField(Component& component, const std::string& type, const FieldPlan& field) {
  const std::string qualified = type + "." + field.name;
  auto fault = [&](const std::string& message) {
    faults_.AddAt(field.file, scene_.PathOf(component.gameObject()), qualified, message);
    failed_.insert({&component, field.name});
  };
  if (field.reported) {
    failed_.insert({&component, field.name});
    return;
  }
  const FieldInfo* info = TypeRegistry::Instance().Find(type)->FindField(field.name);
  if (!info) return fault("unknown field");
  if (info->access == FieldAccess::PRIVATE && !field.trusted) {
    return fault("working state of the component; content cannot set it");
  }
  LoadContext ctx{scene_, &scene_.services(), ScopeOf(component, field.scopeUp), {}};
  if (field.tiledObjectId >= 0) {
    // Id 0 keeps this null, which is then loaded as the field's value.
    Json value = nullptr;
    if (field.tiledObjectId > 0) {
      // The search key uses the holder's parent, matching how Create files each object under its
      // own parent. A holder under level A that names id 7 looks for {A, 7}, so an object 7 in
      // level B is not found.
      const auto it =
          tiledObjects_.find({component.transform().parent() ? &component.transform().parent()->gameObject() : nullptr,
                              field.tiledObjectId});
      if (it == tiledObjects_.end()) return fault("no object with id " + std::to_string(field.tiledObjectId));
      // "." from the target itself names exactly that object, whatever its siblings are called.
      ctx.root = &it->second->transform();
      value = ".";
    }
    if (!info->Load(component, value, ctx)) fault(ctx.error);
    return;
  }
  if (info->Load(component, field.value, ctx)) return;
  if (field.textMayBeJson && field.value.is_string()) {
    const std::optional<Json> parsed = JsonText::Parse(field.value.get<std::string>());
    // The text "[1, 2]" parses to a list and gets a second try; text that parses to another string
    // does not, since a string was just refused.
    if (parsed && !parsed->is_string()) {
      // A separate context keeps ctx.error from the first try, so the fault below speaks of the
      // value as it was written.
      LoadContext retry{scene_, &scene_.services(), ctx.root, {}};
      if (info->Load(component, *parsed, retry)) return;
    }
  }
  fault(ctx.error);
}

void SceneBuilder::BuildTileLayers(const std::vector<TileLayerBuilder*>& builders) {
  for (GameObject* object : tileLayers_) {
    const TileLayer* layer = object->GetComponent<TileLayer>();
    if (!layer) continue;
    for (TileLayerBuilder* builder : builders) builder->Build(*object, *layer, faults_);
  }
}

void SceneBuilder::Validate() {
  Validator validator(scene_, [this](const GameObject& o) { return FileOf(o); });
  const TypeRegistry& registry = TypeRegistry::Instance();
  const DumpContext dump{scene_};
  for (const Made& m : made_) {
    const TypeInfo* info = registry.Of(*m.component);
    for (const auto& field : info->fields) {
      if (field->access != FieldAccess::PUBLIC || !field->writable()) continue;
      if (failed_.count({m.component, field->name}) || !field->HasUnsetReference(*m.component)) continue;
      // The dumped value shows which references are unset: a list with null in second place
      // reports entry 1. The optional flag excuses a single reference only, not a gap in a list.
      const Json value = field->Dump(*m.component, dump);
      if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) {
          if (value[i].is_null())
            validator.Fault(*m.component, field->name, "list entry " + std::to_string(i) + " is not set");
        }
      } else if (!field->optional) {
        validator.Fault(*m.component, field->name, "reference is not set");
      }
    }
    m.component->Validate(validator);
  }
  // The validator gathers its own lines, so they land after the faults from creating and loading.
  faults_.Append(validator.faults());
}

std::string SceneBuilder::FileOf(const GameObject& object) const {
  const auto it = files_.find(&object);
  return it == files_.end() ? std::string("scene") : *it->second;
}

}  // namespace platform
