#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsMaterial.h"

class b2Body;
class b2Fixture;

namespace platform {

class Body;
class Box2DWorld;

// Base of every collider. It attaches to the nearest enabled Body on its object or an
// ancestor, placed in that body's frame; with none it joins the world's static body.
// Settings apply at once; moving the object (or its parents) moves the shape.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  PhysicsMaterial material() const { return material_; }
  void SetMaterial(PhysicsMaterial material);
  // Used for the body's mass only when the body has useAutoMass.
  float density() const { return density_; }
  void SetDensity(float density);

  // Touching after the last physics step (overlapping, for triggers).
  bool IsTouching(const Collider& other) const;
  // The body this collider moves with; null when static.
  Body* attachedBody() const { return body_; }
  const std::string& tag() const { return gameObject().tag.text(); }
  bool CompareTag(const Tag& other) const { return gameObject().CompareTag(other); }

  // The geometry in the object's local space, offset included.
  virtual std::vector<ColliderShape> LocalShapes() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Subclasses call this after changing their geometry.
  void ShapeChanged();
  // Ground keeps its own static body so moving it never rebuilds its chains.
  virtual bool OwnsStaticBody() const { return false; }

  template <class C>
  static void DescribeCollider(TypeBuilder<C>& t) {
    t.template Property<bool>(
        "isTrigger", [](const C& c) { return c.isTrigger(); }, [](C& c, const bool& v) { c.SetTrigger(v); });
    t.template Property<Vec2>(
        "offset", [](const C& c) { return c.offset(); }, [](C& c, const Vec2& v) { c.SetOffset(v); });
    t.template Property<PhysicsMaterial>(
        "material", [](const C& c) { return c.material(); }, [](C& c, const PhysicsMaterial& v) { c.SetMaterial(v); });
    t.template Property<float>(
        "density", [](const C& c) { return c.density(); }, [](C& c, const float& v) { c.SetDensity(v); });
  }

 private:
  friend class Box2DWorld;
  friend class ContactTracker;

  bool isTrigger_ = false;
  Vec2 offset_;
  PhysicsMaterial material_;
  float density_ = 1;

  Box2DWorld* world_ = nullptr;
  uint64_t serial_ = 0;
  size_t listIndex_ = 0;
  Body* body_ = nullptr;
  b2Body* host_ = nullptr;
  b2Body* ownBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  uint64_t seenVersion_ = 0;
  float poseKey_[6] = {};
  // The hierarchy and body versions at which the nearest body was last looked up.
  uint64_t homeHierarchy_ = ~uint64_t{0};
  uint64_t homeBodies_ = 0;
  int appliedLayer_ = -1;
};

}  // namespace platform
