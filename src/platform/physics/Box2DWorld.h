#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/PhysicsWorld.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/RaycastHit.h"

class b2World;
class b2Body;

namespace platform {

class Body;
class Collider;
class GameObject;
class Scene;
struct Affine2;

// The scene's physics over Box2D. One step: push transforms that code moved into
// their bodies, run one Box2D step, write the bodies back into their transforms, then
// deliver the contact events gathered during the step.
class Box2DWorld : public PhysicsWorld {
 public:
  static constexpr int VELOCITY_ITERATIONS = 8;
  static constexpr int POSITION_ITERATIONS = 3;

  explicit Box2DWorld(Scene& scene);
  ~Box2DWorld() override;
  Box2DWorld(const Box2DWorld&) = delete;
  Box2DWorld& operator=(const Box2DWorld&) = delete;

  void Step(float seconds) override;
  void Clear() override;

  Scene& scene() const { return *scene_; }
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  b2World& box2d() { return *world_; }
  size_t bodyCount() const { return bodies_.size(); }
  size_t colliderCount() const { return colliders_.size(); }
  uint64_t stepCount() const { return stepCount_; }

  // Registers the live bodies and colliders that woke before this world was installed.
  void AdoptScene();

  std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask) const;
  std::vector<Collider*> OverlapBoxAll(Vec2 centre, Vec2 size, float angleDegrees, uint32_t layerMask) const;
  // solidOnly passes through triggers.
  std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                    bool solidOnly = false) const;
  bool IsTouching(const Collider& x, const Collider& y) const;
  // The layer collision matrix changed: every live world refilters its fixtures.
  static void RefreshAllFilters();
  b2Body* groundBody() const { return staticBody_; }

 private:
  friend class Body;
  friend class Collider;

  enum class EventKind { TRIGGER_ENTER, TRIGGER_STAY, TRIGGER_EXIT, COLLISION_ENTER, COLLISION_EXIT };
  struct PendingEvent {
    EventKind kind;
    PairKey key;
    Ref<Collider> a;
    Ref<Collider> b;
    // The objects of the bodies the colliders moved with when the event arose.
    Ref<GameObject> bodyObjectA;
    Ref<GameObject> bodyObjectB;
    std::vector<Vec2> points;
    Vec2 normal;
    Vec2 velocityA;
    Vec2 velocityB;
  };

  void AddBody(Body& body);
  void RemoveBody(Body& body, bool destroying);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider, bool sendEvents);
  void RebuildCollider(Collider& collider);
  void TriggerChanged(Collider& collider);
  void CreateBox2DBody(Body& body);
  void AttachFixtures(Collider& collider);
  void DropFixtures(Collider& collider);
  void RehomeBelow(GameObject& root);
  Body* NearestBody(const Collider& collider) const;
  bool HomeChanged(Collider& collider) const;
  bool Repose(Collider& collider, const Affine2& frame);
  // The pose the collider's fixtures were made or moved for.
  static void RememberPose(Collider& collider, const Affine2& frame);
  void WakeOverlapping(const Collider& collider);
  void RefreshFilter(Collider& collider);
  void RefreshFilters();
  void MakeWorld(Vec2 gravity);

  void SyncBodies(float seconds);
  void SyncColliders();
  void WriteBack();
  void CollectEvents();
  void QueueExits(std::vector<ContactPair>& pairs);
  void Deliver();
  void DeliverOne(const PendingEvent& event);
  void DetachEverything();

  Scene* scene_;
  std::unique_ptr<b2World> world_;
  b2Body* staticBody_ = nullptr;
  ContactTracker tracker_;
  std::vector<Body*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<PendingEvent> queue_;
  bool delivering_ = false;
  bool stepping_ = false;
  uint64_t nextSerial_ = 1;
  uint64_t stepCount_ = 0;
  // Counts bodies joining and leaving, so colliders know when to look for theirs again.
  uint64_t bodiesVersion_ = 0;
};

}  // namespace platform
