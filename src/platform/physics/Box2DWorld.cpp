/*
 * Mirrors a scene's bodies and colliders in a Box2D world, steps it and turns contacts into
 * behaviour callbacks. Step is the main path: poses changed by code go into Box2D, the simulation
 * runs, results are written back, then contact changes are queued and delivered. A collider's
 * fixtures sit on the nearest body above it, on a static body of its own or on one shared static
 * body, and are rebuilt when that home changes. Transform version numbers show the sync passes
 * what may have moved. Callbacks wait until Box2D has finished stepping, and handlers may add to
 * the queue while it drains.
 */
#include "platform/physics/Box2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/ShapeFactory.h"

namespace platform {
namespace {

// Lets RefreshAllFilters reach each world between its constructor and destructor. The list is
// built on first use, so it is ready however early a world is made.
std::vector<Box2DWorld*>& LiveWorlds() {
  static std::vector<Box2DWorld*> worlds;
  return worlds;
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

// The tolerance is absolute up to 1 and grows with x beyond that: at x = 100 the values must be
// more than 0.001 apart. This hides the rounding of turning degrees into radians and back.
bool Differs(float x, float y) { return std::fabs(x - y) > 1e-5f * std::max(1.0f, std::fabs(x)); }

// The clamp keeps shifts by the layer within 32 bits: layer 40 counts as 31, and -1 as 0.
int LayerOf(const GameObject& object) { return std::clamp(object.layer, 0, 31); }

// Destroyed, or inside a tree that is being destroyed.
bool IsGone(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (t->gameObject().destroyRequested()) return true;
  }
  return false;
}

// Some ancestor (or the object) is no longer active: its components are about to be
// told, so there is no point in finding them a new home first.
bool GoingInactive(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (!t->gameObject().activeInHierarchy()) return true;
  }
  return false;
}

b2Filter FilterFor(int layer) {
  b2Filter filter;
  filter.categoryBits = 1u << layer;
  filter.maskBits = Physics::LayerMaskFor(layer);
  return filter;
}

Vec2 VelocityOf(const Collider& collider) {
  const Body* body = collider.attachedBody();
  return body ? body->velocity() : Vec2{};
}

// Box2D offers candidates by bounding box; this keeps the colliders whose shape really overlaps,
// each listed once however many fixtures it has. The shape is held by reference and must outlive
// the query.
class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(const b2Shape& shape, const b2Transform& xf, uint32_t mask) : shape_(shape), xf_(xf), mask_(mask) {
    shape_.ComputeAABB(&box_, xf_, 0);
  }
  bool ReportFixture(b2Fixture* fixture) override {
    auto* collider = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
    // A fixture with several children, such as a chain, can be reported once per child, so tested
    // ones are remembered. Returning true asks Box2D to go on.
    if (!collider || std::find(tested_.begin(), tested_.end(), fixture) != tested_.end()) return true;
    tested_.push_back(fixture);
    if (!((mask_ >> LayerOf(collider->gameObject())) & 1u)) return true;
    if (std::find(found.begin(), found.end(), collider) != found.end()) return true;
    const b2Transform& other = fixture->GetBody()->GetTransform();
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      // The cheap box check spares most children of a long chain the exact test.
      if (!b2TestOverlap(box_, fixture->GetAABB(child))) continue;
      if (b2TestOverlap(&shape_, 0, fixture->GetShape(), child, xf_, other)) {
        found.push_back(collider);
        break;
      }
    }
    return true;
  }
  const b2AABB& box() const { return box_; }
  std::vector<Collider*> found;

 private:
  const b2Shape& shape_;
  b2Transform xf_;
  uint32_t mask_;
  b2AABB box_;
  std::vector<b2Fixture*> tested_;
};

class ClosestRay : public b2RayCastCallback {
 public:
  ClosestRay(uint32_t mask, bool solidOnly) : mask_(mask), solidOnly_(solidOnly) {}
  // The return value steers Box2D: -1 skips the fixture, while a fraction cuts the ray off there.
  // Later reports can then only be nearer, so the last accepted hit is the closest, whatever order
  // the fixtures come in.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float at) override {
    auto* collider = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
    if (!collider || !((mask_ >> LayerOf(collider->gameObject())) & 1u)) return -1;
    if (solidOnly_ && fixture->IsSensor()) return -1;
    // The distance stays 0 here; Raycast fills it in from the fraction, as it knows the ray's
    // length.
    hit = RaycastHit{collider, ToVec(point), ToVec(normal), 0};
    fraction = at;
    return at;
  }
  std::optional<RaycastHit> hit;
  float fraction = 1;

 private:
  uint32_t mask_;
  bool solidOnly_;
};

class WakeQuery : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->GetBody()->GetType() != b2_staticBody) fixture->GetBody()->SetAwake(true);
    return true;
  }
};

}  // namespace

Box2DWorld::Box2DWorld(Scene& scene) : scene_(&scene) {
  MakeWorld({0, -9.81f});
  LiveWorlds().push_back(this);
}

Box2DWorld::~Box2DWorld() {
  DetachEverything();
  auto& worlds = LiveWorlds();
  worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
}

void Box2DWorld::MakeWorld(Vec2 gravity) {
  world_ = std::make_unique<b2World>(ToB2(gravity));
  world_->SetContactListener(&tracker_);
  b2BodyDef def;
  def.type = b2_staticBody;
  // Host for the fixtures of colliders with neither a body above them nor a static body of their
  // own. It sits at the origin unrotated, so frames relative to it are world coordinates.
  staticBody_ = world_->CreateBody(&def);
}

Vec2 Box2DWorld::gravity() const { return ToVec(world_->GetGravity()); }

void Box2DWorld::SetGravity(Vec2 gravity) {
  world_->SetGravity(ToB2(gravity));
  // Box2D does not apply gravity to sleeping bodies, so without this they would hang where they
  // rest.
  for (Body* body : bodies_) body->WakeUp();
}

// Components just forget their Box2D pointers here; resetting the world frees the bodies, fixtures
// and joints in one go. Any pointer left in place would dangle.
void Box2DWorld::DetachEverything() {
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->fixtures_.clear();
    c->host_ = nullptr;
    c->ownBody_ = nullptr;
    c->body_ = nullptr;
  }
  for (Body* b : bodies_) {
    b->world_ = nullptr;
    b->body_ = nullptr;
    b->joints_.clear();
  }
  colliders_.clear();
  bodies_.clear();
  queue_.clear();
  tracker_.Clear();
  if (world_) world_->SetContactListener(nullptr);
  world_.reset();
  staticBody_ = nullptr;
}

void Box2DWorld::Clear() {
  // The gravity is read before the old world goes, so it survives the change.
  const Vec2 g = world_ ? gravity() : Vec2{0, -9.81f};
  DetachEverything();
  MakeWorld(g);
}

// Collects first and adds afterwards, so nothing is added while the scene is being walked. Bodies
// go in before colliders, which then find their nearest body at once instead of being built as
// static and rebuilt.
void Box2DWorld::AdoptScene() {
  std::vector<Body*> bodies;
  std::vector<Collider*> colliders;
  scene_->ForEachObject([&](GameObject& object) {
    if (!object.attached() || !object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
      if (!component->isActiveAndEnabled() || !component->awoken()) continue;
      if (auto* body = dynamic_cast<Body*>(component.get()); body && !body->world_) bodies.push_back(body);
      if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && !collider->world_) {
        colliders.push_back(collider);
      }
    }
  });
  for (Body* body : bodies) AddBody(*body);
  for (Collider* collider : colliders) {
    if (!collider->world_) AddCollider(*collider);
  }
}

// ---- bodies ----

void Box2DWorld::AddBody(Body& body) {
  // Makes HomeChanged look again at colliders whose nearest body may now be another.
  ++bodiesVersion_;
  body.world_ = this;
  // The body's own slot in the list, so that RemoveBody needs no search.
  body.listIndex_ = bodies_.size();
  bodies_.push_back(&body);
  CreateBox2DBody(body);
  // Must come after the Box2D body is made, because NearestBody passes over bodies without one.
  RehomeBelow(body.gameObject());
}

void Box2DWorld::CreateBox2DBody(Body& body) {
  const Transform& t = body.transform();
  const Vec3 p = t.position();
  b2BodyDef def;
  def.type = body.type_ == BodyType::DYNAMIC     ? b2_dynamicBody
             : body.type_ == BodyType::KINEMATIC ? b2_kinematicBody
                                                 : b2_staticBody;
  def.position = {p.x, p.y};
  def.angle = t.rotation() * DEG_TO_RAD;
  // Picks up a velocity set before the body existed or kept by RemoveBody when it was last
  // disabled.
  def.linearVelocity = ToB2(body.pendingVelocity_);
  def.angularVelocity = body.pendingAngularVelocity_ * DEG_TO_RAD;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
  body.body_ = world_->CreateBody(&def);
  // The pose has just been copied, so the next sync need not push it again. Equal previous and
  // current poses stop the first drawn frame from blending in from the origin.
  body.syncedVersion_ = t.version();
  body.previousPosition_ = body.currentPosition_ = p.xy();
  body.previousAngle_ = body.currentAngle_ = def.angle;
  body.ApplySettings();
  body.ApplyMass();
  body.RebuildJoints();
}

void Box2DWorld::RemoveBody(Body& body, bool destroying) {
  if (!body.body_) return;
  ++bodiesVersion_;
  // Gathered before any fixture is dropped, as DropFixtures clears the very link that picks them
  // out, and they are needed again at the end.
  std::vector<Collider*> moved;
  for (Collider* c : colliders_) {
    if (c->body_ == &body) moved.push_back(c);
  }
  for (Collider* c : moved) DropFixtures(*c);
  body.pendingVelocity_ = ToVec(body.body_->GetLinearVelocity());
  body.pendingAngularVelocity_ = body.body_->GetAngularVelocity() / DEG_TO_RAD;
  // Destroying a Box2D body also frees the joints on it, which would leave this body's list
  // pointing at freed memory.
  body.DropJoints();
  world_->DestroyBody(body.body_);
  body.body_ = nullptr;
  // The last body fills the gap, so the list's order is not kept: removing slot 1 of 4 moves slot
  // 3 there and corrects its index. If the body is itself the last, it is simply popped.
  Body* last = bodies_.back();
  bodies_[body.listIndex_] = last;
  last->listIndex_ = body.listIndex_;
  bodies_.pop_back();
  body.world_ = nullptr;
  if (destroying) return;
  // Colliders that stay live move to the next body up, or become static.
  for (Collider* c : moved) {
    if (c->world_ == this && !GoingInactive(c->gameObject())) AttachFixtures(*c);
  }
}

void Box2DWorld::RehomeBelow(GameObject& root) {
  for (Collider* c : root.GetComponents<Collider>()) {
    // Colliders below a nearer body still get the same answer and are left alone; only those whose
    // home really changes pay for a rebuild.
    if (c->world_ == this && !c->ownBody_ && NearestBody(*c) != c->body_) RebuildCollider(*c);
  }
  for (Transform* child : root.transform().children()) RehomeBelow(child->gameObject());
}

// The search starts at the collider's own object, so a body there wins over one on a parent. Null
// means the collider belongs to no body.
Body* Box2DWorld::NearestBody(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    for (const auto& component : t->gameObject().components()) {
      auto* body = dynamic_cast<Body*>(component.get());
      if (body && body->world_ == this && body->body_) return body;
    }
  }
  return nullptr;
}

// ---- colliders ----

namespace {

// The collider's local space as seen from its host body's frame, scale included.
Affine2 FrameOf(const Collider& collider, const b2Body& host, bool sameObject) {
  const Transform& t = collider.transform();
  // On the body's own object, position and rotation are already in the Box2D body, so only the
  // scale is left for the shapes.
  if (sameObject) {
    const Vec3 s = t.lossyScale();
    return {s.x, 0, 0, s.y, 0, 0};
  }
  // Three transformed points give the origin and both axes in the world, and b2MulT turns them
  // back by the host's angle. With the host at (5, 0) turned 90 degrees and the collider at (5,
  // 2), the offset (0, 2) becomes (2, 0).
  const Vec3 o = t.TransformPoint({0, 0, 0});
  const Vec3 x = t.TransformPoint({1, 0, 0}) - o;
  const Vec3 y = t.TransformPoint({0, 1, 0}) - o;
  const b2Transform& xf = host.GetTransform();
  const b2Vec2 ax = b2MulT(xf.q, b2Vec2(x.x, x.y));
  const b2Vec2 ay = b2MulT(xf.q, b2Vec2(y.x, y.y));
  const b2Vec2 at = b2MulT(xf.q, b2Vec2(o.x - xf.p.x, o.y - xf.p.y));
  // The values go in row by row, so each axis ends up as a column.
  return {ax.x, ay.x, ax.y, ay.y, at.x, at.y};
}

bool OnOwnFrame(const Collider& c, const Body* body, bool ownsBody) {
  return ownsBody || (body && &body->gameObject() == &c.gameObject());
}

}  // namespace

void Box2DWorld::AddCollider(Collider& collider) {
  collider.world_ = this;
  // Given once: a collider that leaves and comes back keeps its number. Zero means none yet.
  if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
  collider.listIndex_ = colliders_.size();
  colliders_.push_back(&collider);
  AttachFixtures(collider);
}

// Keeps the frame the fixtures were built with; SyncColliders compares it with the present one to
// see whether the shapes must change.
void Box2DWorld::RememberPose(Collider& c, const Affine2& frame) {
  c.poseKey_[0] = frame.a;
  c.poseKey_[1] = frame.b;
  c.poseKey_[2] = frame.c;
  c.poseKey_[3] = frame.d;
  c.poseKey_[4] = frame.tx;
  c.poseKey_[5] = frame.ty;
}

void Box2DWorld::AttachFixtures(Collider& c) {
  const Transform& t = c.transform();
  if (c.OwnsStaticBody()) {
    c.body_ = nullptr;
    // DropFixtures leaves this body standing, so a rebuild uses it again.
    if (!c.ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(t.position().xy());
      def.angle = t.rotation() * DEG_TO_RAD;
      c.ownBody_ = world_->CreateBody(&def);
    }
    c.host_ = c.ownBody_;
  } else {
    c.body_ = NearestBody(c);
    c.host_ = c.body_ ? c.body_->body_ : staticBody_;
  }
  const Affine2 frame = FrameOf(c, *c.host_, OnOwnFrame(c, c.body_, c.ownBody_ != nullptr));
  RememberPose(c, frame);
  // Noted so that SyncColliders leaves the collider alone until its transform or layer changes
  // again.
  c.seenVersion_ = t.version();
  c.appliedLayer_ = LayerOf(c.gameObject());

  b2FixtureDef def;
  def.friction = c.material_.friction;
  def.restitution = c.material_.bounciness;
  def.density = c.density_;
  def.isSensor = c.isTrigger_;
  def.filter = FilterFor(c.appliedLayer_);
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  ShapeFactory::CreateFixtures(*c.host_, c.LocalShapes(), frame, def, c.fixtures_);
  // New fixtures change the body's mass. Without a body, whatever sleeps where the collider
  // appears has to be woken to notice it.
  if (c.body_) {
    c.body_->ApplyMass();
    c.body_->WakeUp();
  } else {
    WakeOverlapping(c);
  }
}

void Box2DWorld::DropFixtures(Collider& c) {
  if (c.host_) {
    for (b2Fixture* f : c.fixtures_) c.host_->DestroyFixture(f);
  }
  c.fixtures_.clear();
  // The mass is worked out again from the fixtures that remain; both links are needed up to here,
  // so they are cleared last.
  if (c.body_ && c.body_->body_) c.body_->ApplyMass();
  c.host_ = nullptr;
  c.body_ = nullptr;
}

void Box2DWorld::RemoveCollider(Collider& c, bool sendEvents) {
  // Comes before the fixtures go, because destroying them makes Box2D report the ends of their
  // contacts. The exits are also queued while the collider still knows its body, which supplies
  // their velocity and body object.
  std::vector<ContactPair> removed = tracker_.Forget(c);
  if (sendEvents) QueueExits(removed);
  DropFixtures(c);
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  Collider* last = colliders_.back();
  colliders_[c.listIndex_] = last;
  last->listIndex_ = c.listIndex_;
  colliders_.pop_back();
  c.world_ = nullptr;
  // Handlers run last, once the collider is fully out of the lists, so they may add or remove
  // others. Inside a step or another delivery this returns at once and the exits wait in the
  // queue.
  if (sendEvents) Deliver();
}

void Box2DWorld::RebuildCollider(Collider& c) {
  if (c.world_ != this) return;
  DropFixtures(c);
  AttachFixtures(c);
}

void Box2DWorld::TriggerChanged(Collider& c) {
  for (b2Fixture* f : c.fixtures_) f->SetSensor(c.isTrigger_);
  // Sends the collider's pairs through the next CollectEvents, where a touching pair reported as
  // the other kind gets its exit and then a new enter.
  tracker_.MarkChanged(c);
  WakeOverlapping(c);
}

// Box2D leaves a contact as it is unless one of its bodies is awake and not static, so a sleeper
// would not react to a changed static collider.
void Box2DWorld::WakeOverlapping(const Collider& c) {
  WakeQuery wake;
  for (const b2Fixture* f : c.fixtures_) {
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) world_->QueryAABB(&wake, f->GetAABB(child));
  }
}

void Box2DWorld::RefreshFilter(Collider& c) {
  c.appliedLayer_ = LayerOf(c.gameObject());
  const b2Filter filter = FilterFor(c.appliedLayer_);
  // Box2D also checks existing contacts against the new filter, so pairs it rules out come apart.
  for (b2Fixture* f : c.fixtures_) f->SetFilterData(filter);
}

void Box2DWorld::RefreshFilters() {
  for (Collider* c : colliders_) RefreshFilter(*c);
}

void Box2DWorld::RefreshAllFilters() {
  for (Box2DWorld* world : LiveWorlds()) world->RefreshFilters();
}

// ---- the step ----

void Box2DWorld::Step(float seconds) {
  // Written as a negation so that NaN is refused along with zero and negative steps; SyncBodies
  // divides by this value.
  if (!(seconds > 0)) return;
  // Bodies go first, because the collider frames are measured against their Box2D poses.
  SyncBodies(seconds);
  SyncColliders();
  ++stepCount_;
  // Box2D is locked during its step and nothing may be created or destroyed in it, so Deliver
  // holds back while this is set.
  stepping_ = true;
  world_->Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  stepping_ = false;
  WriteBack();
  CollectEvents();
  Deliver();
}

void Box2DWorld::SyncBodies(float seconds) {
  for (Body* body : bodies_) {
    b2Body* b = body->body_;
    const Transform& t = body->transform();
    if (const uint64_t version = t.version(); version != body->syncedVersion_) {
      body->syncedVersion_ = version;
      const Vec2 p = t.position().xy();
      const float angle = t.rotation() * DEG_TO_RAD;
      const b2Vec2 current = b->GetPosition();
      // A new version need not mean a new pose, and pushing an equal one would keep a resting body
      // awake.
      if (Differs(p.x, current.x) || Differs(p.y, current.y) || Differs(angle, b->GetAngle())) {
        b->SetTransform(ToB2(p), angle);
        b->SetAwake(true);
        // Shift the drawing history with the body, so a carried body draws smoothly.
        body->previousPosition_ += p - body->currentPosition_;
        body->currentPosition_ = p;
        body->previousAngle_ += angle - body->currentAngle_;
        body->currentAngle_ = angle;
        // The joints that hold frozen axes were made for the old place and would drag the body
        // back.
        if (body->constraints_ & Body::FREEZE_POSITION) body->RebuildJoints();
      }
    }
    if (body->hasMoveTarget_) {
      body->hasMoveTarget_ = false;
      const b2Vec2 delta = ToB2(body->moveTarget_) - b->GetPosition();
      // Static bodies do not move by velocity, so they are placed directly too. With Box2D's
      // default limit of 2 units a step, moves of 1.8 or more count as teleports.
      if (b->GetType() == b2_staticBody || delta.Length() >= 0.9f * b2_maxTranslation) {
        // Box2D caps motion per step; a longer move is a teleport.
        b->SetTransform(ToB2(body->moveTarget_), b->GetAngle());
        b->SetAwake(true);
        // Both poses are set alike, so the jump is not drawn as a slide.
        body->previousPosition_ = body->currentPosition_ = body->moveTarget_;
        Transform& moved = body->transform();
        moved.SetPosition({body->moveTarget_.x, body->moveTarget_.y, moved.position().z});
        // Read after the write above, so this change is not taken for one made by other code.
        body->syncedVersion_ = moved.version();
        if (body->constraints_ & Body::FREEZE_POSITION) body->RebuildJoints();
      } else {
        body->savedVelocity_ = ToVec(b->GetLinearVelocity());
        body->restoreVelocity_ = true;
        // The speed that covers the gap in one step: 0.5 units in 0.02 s takes 25 units/s. It
        // lasts just for this step, as WriteBack restores the saved velocity.
        b->SetLinearVelocity((1.0f / seconds) * delta);
        b->SetAwake(true);
      }
    }
  }
}

void Box2DWorld::SyncColliders() {
  bool reposed = false;
  for (Collider* c : colliders_) {
    // Compared on each step, ahead of the version check that skips unmoved colliders.
    if (LayerOf(c->gameObject()) != c->appliedLayer_) RefreshFilter(*c);
    const Transform& t = c->transform();
    const uint64_t version = t.version();
    if (version == c->seenVersion_) continue;
    c->seenVersion_ = version;
    if (c->ownBody_) {
      const Vec2 p = t.position().xy();
      const float angle = t.rotation() * DEG_TO_RAD;
      if (Differs(p.x, c->ownBody_->GetPosition().x) || Differs(p.y, c->ownBody_->GetPosition().y) ||
          Differs(angle, c->ownBody_->GetAngle())) {
        c->ownBody_->SetTransform(ToB2(p), angle);
        WakeOverlapping(*c);
      }
    } else if (!OnOwnFrame(*c, c->body_, false) && HomeChanged(*c)) {
      RebuildCollider(*c);
      // The rebuild has already recorded the current frame, so there is nothing left to compare.
      continue;
    }
    // DropFixtures leaves a collider without a host, and a frame needs one.
    if (!c->host_) continue;
    const Affine2 frame = FrameOf(*c, *c->host_, OnOwnFrame(*c, c->body_, c->ownBody_ != nullptr));
    const Affine2 key{c->poseKey_[0], c->poseKey_[1], c->poseKey_[2], c->poseKey_[3], c->poseKey_[4], c->poseKey_[5]};
    // A collider carried along rigidly by its body has a new version but the same frame, and so
    // keeps its fixtures.
    if (frame.NearlyEquals(key)) continue;
    if (Repose(*c, frame)) {
      reposed = true;
    } else {
      RebuildCollider(*c);
    }
  }
  // New fixtures make Box2D look for their pairs as the step begins; moved ones must be
  // looked for too, or what they reach now would touch a step late.
  if (reposed) const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
}

bool Box2DWorld::HomeChanged(Collider& c) const {
  // The nearest body only changes when the hierarchy or the set of bodies does.
  const uint64_t hierarchy = scene_->hierarchyVersion();
  if (c.homeHierarchy_ == hierarchy && c.homeBodies_ == bodiesVersion_) return false;
  // A change is reported once: asked again with nothing altered, this returns false, so the caller
  // must act on true.
  c.homeHierarchy_ = hierarchy;
  c.homeBodies_ = bodiesVersion_;
  return NearestBody(c) != c.body_;
}

// A trigger that moves on its body (a swung weapon's hit box) keeps its fixtures and
// contacts: triggers only test overlap, so moving the shapes in place is the same as
// making them again, without the broad phase and contact churn.
bool Box2DWorld::Repose(Collider& c, const Affine2& frame) {
  // False tells the caller to rebuild instead, which is what solid colliders and those without a
  // body get.
  if (!c.isTrigger_ || !c.body_ || c.fixtures_.empty()) return false;
  if (!ShapeFactory::Repose(*world_, *c.host_, c.LocalShapes(), frame, c.fixtures_)) return false;
  RememberPose(c, frame);
  // The shapes count towards the body's mass and centre, as when they were made.
  c.body_->ApplyMass();
  c.body_->WakeUp();
  return true;
}

void Box2DWorld::WriteBack() {
  for (Body* body : bodies_) {
    b2Body* b = body->body_;
    // Ends the one-step velocity of MovePosition, before the checks below can skip the body.
    if (body->restoreVelocity_) {
      body->restoreVelocity_ = false;
      b->SetLinearVelocity(ToB2(body->savedVelocity_));
    }
    const Vec2 before = body->currentPosition_;
    const float beforeAngle = body->currentAngle_;
    // Moved on even for bodies that are skipped below; otherwise one that came to rest would be
    // drawn replaying its last motion.
    body->previousPosition_ = before;
    body->previousAngle_ = beforeAngle;
    if (b->GetType() == b2_staticBody || !b->IsAwake()) continue;
    const Vec2 p = ToVec(b->GetPosition());
    const float angle = b->GetAngle();
    if (p == before && angle == beforeAngle) continue;
    body->currentPosition_ = p;
    body->currentAngle_ = angle;
    Transform& t = body->transform();
    if (!t.parent()) {
      t.SetLocalPosition({p.x, p.y, t.localPosition().z});
      // An unchanged angle is not written, so repeated conversion cannot make it drift.
      if (angle != beforeAngle) t.SetLocalRotation(angle / DEG_TO_RAD);
      body->syncedVersion_ = t.version();
    } else {
      // Under a parent, add the body's own motion to wherever the parent is taking it;
      // the next sync carries any difference back into the body.
      const Vec3 w = t.position();
      // If the parent has carried the object to x = 10 while the body went from 8 to 8.5, this
      // writes 10.5. The synced version is deliberately left old, so the next SyncBodies moves the
      // body to 10.5 as well.
      t.SetPosition({w.x + p.x - before.x, w.y + p.y - before.y, w.z});
      if (angle != beforeAngle) t.SetRotation(t.rotation() + (angle - beforeAngle) / DEG_TO_RAD);
    }
  }
}

// ---- contact events ----

void Box2DWorld::CollectEvents() {
  auto queue = [&](EventKind kind, PairKey key, const ContactPair& pair) {
    // Holds references that can come up empty, since a handler may destroy either object before
    // the event's turn.
    PendingEvent e{kind, key,         Ref<Collider>(pair.a), Ref<Collider>(pair.b), {},
                   {},   pair.points, pair.normal,           pair.velocityA,        pair.velocityB};
    if (Body* body = pair.a->body_) e.bodyObjectA = Ref<GameObject>(&body->gameObject());
    if (Body* body = pair.b->body_) e.bodyObjectB = Ref<GameObject>(&body->gameObject());
    queue_.push_back(std::move(e));
  };
  for (const PairKey& key : tracker_.TakeChanged()) {
    ContactPair* pair = tracker_.Find(key);
    if (!pair) continue;
    const bool touching = pair->touching > 0;
    const bool trigger = pair->a->isTrigger_ || pair->b->isTrigger_;
    // The exit has the kind the pair entered with. A touching pair that turned from solid to
    // trigger gets a collision exit here and a trigger enter just below, in one pass.
    if (pair->reported && (!touching || trigger != pair->reportedTrigger)) {
      queue(pair->reportedTrigger ? EventKind::TRIGGER_EXIT : EventKind::COLLISION_EXIT, key, *pair);
      queue_.back().points.clear();
      queue_.back().velocityA = VelocityOf(*pair->a);
      queue_.back().velocityB = VelocityOf(*pair->b);
      tracker_.SetReported(key, *pair, false, pair->reportedTrigger);
    }
    if (touching && !pair->reported) {
      // The pair is not marked as reported yet; DeliverOne does that when the enter really goes
      // out.
      queue(trigger ? EventKind::TRIGGER_ENTER : EventKind::COLLISION_ENTER, key, *pair);
      pair->enteredStep = stepCount_;
    }
    if (!touching) tracker_.Erase(key);
  }
  for (const PairKey& key : tracker_.reportedTriggers()) {
    const ContactPair* pair = tracker_.Find(key);
    // Stays are for triggers alone, and a pair that entered in this very step does not get one on
    // top.
    if (pair && pair->touching > 0 && pair->enteredStep != stepCount_) queue(EventKind::TRIGGER_STAY, key, *pair);
  }
}

void Box2DWorld::QueueExits(std::vector<ContactPair>& pairs) {
  for (ContactPair& pair : pairs) {
    // A pair whose enter was not delivered ends silently, so handlers get no exit without an
    // enter.
    if (!pair.reported) continue;
    PendingEvent e{pair.reportedTrigger ? EventKind::TRIGGER_EXIT : EventKind::COLLISION_EXIT,
                   ContactTracker::KeyOf(*pair.a, *pair.b),
                   Ref<Collider>(pair.a),
                   Ref<Collider>(pair.b),
                   {},
                   {},
                   {},
                   pair.normal,
                   VelocityOf(*pair.a),
                   VelocityOf(*pair.b)};
    if (Body* body = pair.a->body_) e.bodyObjectA = Ref<GameObject>(&body->gameObject());
    if (Body* body = pair.b->body_) e.bodyObjectB = Ref<GameObject>(&body->gameObject());
    queue_.push_back(std::move(e));
  }
}

void Box2DWorld::Deliver() {
  // A nested call may return at once because the loop already running reaches whatever it queued.
  if (delivering_ || stepping_) return;
  delivering_ = true;
  // Handlers may disable colliders, which appends exits; the index loop picks them up.
  for (size_t i = 0; i < queue_.size(); ++i) {
    // Copied, because a handler that queues more events can make the vector move its elements.
    const PendingEvent event = queue_[i];
    DeliverOne(event);
  }
  queue_.clear();
  delivering_ = false;
}

void Box2DWorld::DeliverOne(const PendingEvent& event) {
  Collider* a = event.a.Get();
  Collider* b = event.b.Get();
  if (!a || !b) return;
  const bool enter = event.kind == EventKind::TRIGGER_ENTER || event.kind == EventKind::COLLISION_ENTER;
  // An earlier handler may have ended the pair since this was queued, so it is looked up afresh.
  // Exits skip the check, as their pair may already be out of the tracker.
  if (enter || event.kind == EventKind::TRIGGER_STAY) {
    ContactPair* pair = tracker_.Find(event.key);
    if (!pair) return;
    if (enter) {
      if (pair->reported) return;
      // Marked before the handlers run: if one of them removes a collider, the pair already counts
      // as reported and its exit is queued.
      tracker_.SetReported(event.key, *pair, true, event.kind == EventKind::TRIGGER_ENTER);
    } else if (!pair->reported) {
      return;
    }
  }
  const bool collision = event.kind == EventKind::COLLISION_ENTER || event.kind == EventKind::COLLISION_EXIT;

  auto side = [&](Collider& self, Collider& other, const Ref<GameObject>& bodyObject, bool selfIsA) {
    Collision data;
    if (collision) {
      data.collider = &other;
      data.gameObject = &other.gameObject();
      data.otherCollider = &self;
      data.body = other.attachedBody();
      data.contacts = event.points;
      data.normal = selfIsA ? -event.normal : event.normal;
      // Each side gets the other's velocity as seen from itself: with A moving at 3 and B at rest,
      // A is given -3 and B 3.
      data.relativeVelocity = selfIsA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
    }
    const Ref<GameObject> own(&self.gameObject());
    // Both the collider's object and its body's object are told, but just once when they are the
    // same.
    const Ref<GameObject> targets[2] = {own, bodyObject == own ? Ref<GameObject>() : bodyObject};
    const Ref<Collider> otherRef(&other);
    for (const Ref<GameObject>& target : targets) {
      GameObject* object = target.Get();
      // Checked for each target, since handlers on the first may have destroyed the second or the
      // other collider.
      if (!object || IsGone(*object) || !otherRef) continue;
      scene_->SendToBehaviours(*object, [&](Behaviour& behaviour) {
        switch (event.kind) {
          case EventKind::TRIGGER_ENTER:
            behaviour.OnTriggerEnter(other);
            break;
          case EventKind::TRIGGER_STAY:
            behaviour.OnTriggerStay(other);
            break;
          case EventKind::TRIGGER_EXIT:
            behaviour.OnTriggerExit(other);
            break;
          case EventKind::COLLISION_ENTER:
            behaviour.OnCollisionEnter(data);
            break;
          case EventKind::COLLISION_EXIT:
            behaviour.OnCollisionExit(data);
            break;
        }
      });
    }
  };
  side(*a, *b, event.bodyObjectA, true);
  // Handlers of the first side may have destroyed either collider, so both are looked up again.
  if (Collider* aLive = event.a.Get(); aLive && event.b.Get()) side(*b, *aLive, event.bodyObjectB, false);
}

// ---- queries ----

bool Box2DWorld::IsTouching(const Collider& x, const Collider& y) const {
  if (x.world_ != this || y.world_ != this) return false;
  const ContactPair* pair = tracker_.Find(ContactTracker::KeyOf(x, y));
  return pair && pair->touching > 0;
}

std::vector<Collider*> Box2DWorld::OverlapCircleAll(Vec2 centre, float radius, uint32_t layerMask) const {
  // Refuses NaN and negative radii; a radius of 0 tests a single point.
  if (!(radius >= 0)) return {};
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform xf;
  xf.Set(ToB2(centre), 0);
  OverlapQuery query(circle, xf, layerMask);
  world_->QueryAABB(&query, query.box());
  return query.found;
}

std::vector<Collider*> Box2DWorld::OverlapBoxAll(Vec2 centre, Vec2 size, float angleDegrees, uint32_t layerMask) const {
  const float hx = std::fabs(size.x) * 0.5f;
  const float hy = std::fabs(size.y) * 0.5f;
  // Box2D cannot build a polygon without area, so a zero or NaN side finds nothing. Negative sizes
  // count by their absolute value.
  if (!(hx > 0) || !(hy > 0)) return {};
  b2PolygonShape box;
  box.SetAsBox(hx, hy);
  b2Transform xf;
  xf.Set(ToB2(centre), angleDegrees * DEG_TO_RAD);
  OverlapQuery query(box, xf, layerMask);
  world_->QueryAABB(&query, query.box());
  return query.found;
}

std::optional<RaycastHit> Box2DWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                              bool solidOnly) const {
  const float length = direction.Length();
  if (!(length > 0) || !(distance > 0) || !std::isfinite(distance)) return std::nullopt;
  // The direction need not have unit length: (0, 2) with distance 5 is scaled by 2.5, and the ray
  // ends 5 above the origin.
  const Vec2 end = origin + direction * (distance / length);
  ClosestRay ray(layerMask, solidOnly);
  world_->RayCast(&ray, ToB2(origin), ToB2(end));
  // The fraction runs from 0 to 1 along the ray, so a hit at 0.4 of a ray of 5 is 2 away.
  if (ray.hit) ray.hit->distance = ray.fraction * distance;
  return ray.hit;
}

}  // namespace platform
