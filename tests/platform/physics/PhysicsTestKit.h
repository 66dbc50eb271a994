/*
 * Gives physics tests a ready scene and a component that records contact callbacks. PhysicsScene
 * installs a Box2D world into the scene of its base class, Box and DynamicBox fill it, and Steps
 * advances it. A ContactLog added to an object then collects what the world reports during those
 * steps.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/physics/Body.h"
#include "platform/physics/Box2DWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "support/TestScene.h"

namespace cavekey::testing {

// Counts every contact hook and remembers who the other side was.
class ContactLog : public platform::Behaviour {
 public:
  int triggerEnter = 0;
  int triggerStay = 0;
  int triggerExit = 0;
  int collisionEnter = 0;
  int collisionExit = 0;
  // One entry for each enter of either kind, in order of arrival; a repeated enter repeats the
  // name.
  std::vector<std::string> others;
  // Copied from the latest collision enter, so tests can read it after the callback has returned.
  platform::Collision lastCollision;
  // Optional. It runs after the counter and the name are updated, so a handler already sees its
  // own event counted.
  std::function<void(platform::Collider&)> onTriggerEnter;

  void OnTriggerEnter(platform::Collider& other) override {
    ++triggerEnter;
    others.push_back(other.gameObject().name);
    if (onTriggerEnter) onTriggerEnter(other);
  }
  void OnTriggerStay(platform::Collider&) override { ++triggerStay; }
  void OnTriggerExit(platform::Collider&) override { ++triggerExit; }
  void OnCollisionEnter(platform::Collision& c) override {
    ++collisionEnter;
    others.push_back(c.gameObject->name);
    lastCollision = c;
  }
  void OnCollisionExit(platform::Collision&) override { ++collisionExit; }
  int total() const { return triggerEnter + triggerStay + triggerExit + collisionEnter + collisionExit; }
};

// A scene with a Box2D world and no gravity, stepping one physics step per frame.
class PhysicsScene : public TestScene {
 public:
  // The base class is built first, so scene() can be used in this initialiser.
  PhysicsScene() : world(platform::Physics::Install(scene())) { world.SetGravity({0, 0}); }
  // Layer collisions are set through static calls that name no scene, so a test's changes are
  // reset here to keep them from reaching the next test.
  ~PhysicsScene() { platform::Physics::ResetLayerCollisions(); }

  void Steps(int count) { Frames(count, platform::Time::FIXED_STEP); }

  platform::GameObject& Box(const std::string& name, platform::Vec2 at, platform::Vec2 size = {1, 1},
                            platform::GameObject* parent = nullptr) {
    platform::GameObject& o = Object(name, parent);
    o.transform().SetPosition(at);
    o.AddComponent<platform::BoxCollider>().SetSize(size);
    return o;
  }
  platform::Body& DynamicBox(const std::string& name, platform::Vec2 at, platform::Vec2 size = {1, 1}) {
    platform::GameObject& o = Box(name, at, size);
    return o.AddComponent<platform::Body>();
  }

  platform::Box2DWorld& world;
};

}  // namespace cavekey::testing
