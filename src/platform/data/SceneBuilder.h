#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/data/ContentFaults.h"
#include "platform/data/ObjectPlan.h"

namespace platform {

class Component;
class GameObject;
class Scene;
class TileLayerBuilder;
class Transform;
struct LoadContext;

// Makes scene objects from parsed plans, in two passes: first every object and
// component, then every field, so references may point anywhere in what was made.
// Call inside the scene's BeginBuild/EndBuild.
class SceneBuilder {
 public:
  SceneBuilder(Scene& scene, ContentFaults& faults) : scene_(scene), faults_(faults) {}

  GameObject& Create(const ObjectPlan& plan, Transform* parent);
  void LoadFields();
  void BuildTileLayers(const std::vector<TileLayerBuilder*>& builders);
  // Checks every made component: public references set, then its own Validate hook.
  void Validate();

  // The file that placed an object made here ("scene" for others).
  std::string FileOf(const GameObject& object) const;

 private:
  struct Made {
    Component* component;
    const ComponentPlan* plan;
  };
  void LoadField(Component& component, const std::string& type, const FieldPlan& field);
  Transform* ScopeOf(Component& component, int scopeUp) const;

  Scene& scene_;
  ContentFaults& faults_;
  std::vector<Made> made_;
  std::vector<GameObject*> tileLayers_;
  std::unordered_map<const GameObject*, const std::string*> files_;
  // Tiled object ids are unique per map: the key is the level's object.
  std::map<std::pair<const GameObject*, int>, GameObject*> tiledObjects_;
  // Fields whose value was rejected: already reported, not reported again as unset.
  std::set<std::pair<const Component*, std::string>> failed_;
};

}  // namespace platform
