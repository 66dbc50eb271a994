/*
 * Holds a rigid body's settings and mirrors them into a Box2D body while one exists. Setters store
 * the value first and then push it if body_ is set, so what is set earlier stays in the fields.
 * ApplySettings, ApplyMass and RebuildJoints do the pushing, and the last two depend on the Box2D
 * body's current type. Angles and angular velocities are degrees for callers and radians inside
 * Box2D.
 */
#include "platform/physics/Body.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2DWorld.h"
#include "platform/physics/Physics.h"

namespace platform {
namespace {

b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::KINEMATIC:
      return b2_kinematicBody;
    case BodyType::STATIC:
      return b2_staticBody;
    case BodyType::DYNAMIC:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

void Body::Describe(TypeBuilder<Body>& t) {
  t.Property<BodyType>(
      "bodyType", [](const Body& b) { return b.bodyType(); }, [](Body& b, const BodyType& v) { b.SetBodyType(v); });
  t.Property<bool>(
      "isKinematic", [](const Body& b) { return b.isKinematic(); }, [](Body& b, const bool& v) { b.SetKinematic(v); });
  // Reads the stored mass_ and not mass(), which would return Box2D's computed mass while auto
  // mass is on.
  t.Property<float>(
      "mass", [](const Body& b) { return b.mass_; }, [](Body& b, const float& v) { b.SetMass(v); });
  t.Property<bool>(
      "useAutoMass", [](const Body& b) { return b.useAutoMass(); },
      [](Body& b, const bool& v) { b.SetUseAutoMass(v); });
  t.Property<float>(
      "gravityScale", [](const Body& b) { return b.gravityScale(); },
      [](Body& b, const float& v) { b.SetGravityScale(v); });
  t.Property<float>(
      "linearDamping", [](const Body& b) { return b.linearDamping(); },
      [](Body& b, const float& v) { b.SetLinearDamping(v); });
  t.Property<float>(
      "angularDamping", [](const Body& b) { return b.angularDamping(); },
      [](Body& b, const float& v) { b.SetAngularDamping(v); });
  t.Property<int32_t>(
      "constraints", [](const Body& b) { return b.constraints(); },
      [](Body& b, const int32_t& v) { b.SetConstraints(v); });
  t.Property<Vec2>(
      "velocity", [](const Body& b) { return b.velocity(); }, [](Body& b, const Vec2& v) { b.SetVelocity(v); });
  t.Property<float>(
      "angularVelocity", [](const Body& b) { return b.angularVelocity(); },
      [](Body& b, const float& v) { b.SetAngularVelocity(v); });
}

Body::~Body() {
  if (world_) world_->RemoveBody(*this, true);
}

void Body::OnEnable() {
  if (Box2DWorld* world = Physics::Of(scene()); world && !world_) world->AddBody(*this);
}

void Body::OnDisable() {
  if (world_) world_->RemoveBody(*this, false);
}

void Body::SetBodyType(BodyType type) {
  // A value outside the enum, as a cast integer could give, becomes DYNAMIC.
  if (type != BodyType::KINEMATIC && type != BodyType::STATIC) type = BodyType::DYNAMIC;
  type_ = type;
  NoteChanged();
  if (!body_) return;
  // The type goes first because ApplyMass and RebuildJoints check it on the Box2D body. Box2D also
  // recomputes the mass on a type change, so a mass set by hand must be applied again.
  body_->SetType(ToB2(type));
  body_->SetAwake(true);
  ApplyMass();
  RebuildJoints();
}

Vec2 Body::velocity() const {
  if (!body_) return pendingVelocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Body::SetVelocity(Vec2 velocity) {
  pendingVelocity_ = velocity;
  if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Body::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() / DEG_TO_RAD : pendingAngularVelocity_;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
  // Box2D would keep turning a fixed-rotation body at the speed it is given.
  if (constraints_ & FREEZE_ROTATION) degreesPerSecond = 0;
  pendingAngularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

void Body::SetGravityScale(float scale) {
  gravityScale_ = scale;
  ApplySettings();
}

float Body::mass() const { return useAutoMass_ && body_ ? body_->GetMass() : mass_; }

void Body::SetMass(float mass) {
  // Keeps the mass above zero: SetMass(0) stores 0.0001.
  mass_ = std::max(mass, 1e-4f);
  ApplyMass();
}

void Body::SetUseAutoMass(bool value) {
  useAutoMass_ = value;
  ApplyMass();
}

void Body::SetLinearDamping(float damping) {
  linearDamping_ = std::max(0.0f, damping);
  ApplySettings();
}

void Body::SetAngularDamping(float damping) {
  angularDamping_ = std::max(0.0f, damping);
  ApplySettings();
}

void Body::SetConstraints(int32_t flags) {
  constraints_ = flags & FREEZE_ALL;
  if (!body_) return;
  // Changing the fixed-rotation flag makes Box2D recompute the mass, so ApplyMass has to come
  // after ApplySettings.
  ApplySettings();
  ApplyMass();
  RebuildJoints();
}

void Body::AddForce(Vec2 force) {
  if (body_ && body_->GetType() == b2_dynamicBody) body_->ApplyForceToCenter({force.x, force.y}, true);
}

// Only records the target; nothing moves here, and a second call before it is used replaces the
// first.
void Body::MovePosition(Vec2 target) {
  hasMoveTarget_ = true;
  moveTarget_ = target;
}

Vec2 Body::position() const {
  if (!body_) return transform().position().xy();
  return {body_->GetPosition().x, body_->GetPosition().y};
}

float Body::rotation() const { return body_ ? body_->GetAngle() / DEG_TO_RAD : transform().rotation(); }

// Blends the two stored positions: from x = 2 to x = 4, alpha 0.25 gives 2.5. The clamp keeps the
// result between them, and without a body the transform is used.
Vec2 Body::InterpolatedPosition(float alpha) const {
  if (!body_) return transform().position().xy();
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  return previousPosition_ + (currentPosition_ - previousPosition_) * alpha;
}

float Body::InterpolatedRotation(float alpha) const {
  if (!body_) return transform().rotation();
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  // A plain blend with no wrap at a full turn: halfway from 350 to 370 degrees is 360.
  return (previousAngle_ + (currentAngle_ - previousAngle_) * alpha) / DEG_TO_RAD;
}

bool Body::IsAwake() const { return body_ && body_->IsAwake(); }

void Body::WakeUp() {
  if (body_) body_->SetAwake(true);
}

void Body::ApplySettings() {
  if (!body_) return;
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(linearDamping_);
  body_->SetAngularDamping(angularDamping_);
  body_->SetFixedRotation((constraints_ & FREEZE_ROTATION) != 0);
  // A sleeping body is not simulated, so without this a new gravity scale would have no effect
  // until something else woke it.
  body_->SetAwake(true);
}

void Body::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Starts from the mass, centre and inertia that the fixtures give, so repeated calls do not
  // scale an already scaled result.
  body_->ResetMassData();
  if (useAutoMass_) return;
  b2MassData data;
  body_->GetMassData(&data);
  // Fixtures that add up to no mass leave nothing to scale by, so the factor stays 1.
  const float scale = data.mass > 0 ? mass_ / data.mass : 1;
  const float offset = b2Dot(data.center, data.center);
  // Scale the inertia about the centre; a vanishing one (a point far off) means none.
  const float centreInertia = (data.I - data.mass * offset) * scale;
  data.mass = mass_;
  // Box2D takes the inertia about the body's origin, hence mass * offset is removed before scaling
  // and added back after. With mass 2, centre (1, 0), I = 3 and mass_ = 4: scale is 2, the centre
  // inertia (3 − 2) * 2 = 2, and I = 2 + 4 = 6. The threshold grows with offset because Box2D
  // subtracts that term again, and rounding could leave a tiny inertia at zero or below.
  data.I = centreInertia > 1e-4f * mass_ * std::max(offset, 1e-3f) ? centreInertia + mass_ * offset : 0;
  body_->SetMassData(&data);
}

// Destroying a Box2D body destroys its joints too, so without a body the pointers are just
// forgotten.
void Body::DropJoints() {
  if (world_ && body_) {
    for (b2Joint* joint : joints_) world_->box2d().DestroyJoint(joint);
  }
  joints_.clear();
}

// Pins the body to where it is now, using joints to the world's ground body. Old joints go first,
// so repeated calls do not pile them up, and a body that is not dynamic ends with none.
void Body::RebuildJoints() {
  DropJoints();
  if (!body_ || !world_ || body_->GetType() != b2_dynamicBody) return;
  const int32_t position = constraints_ & FREEZE_POSITION;
  // Both axes frozen: a revolute joint holds the point but still lets the body turn. Rotation is
  // frozen separately, in ApplySettings.
  if (position == FREEZE_POSITION) {
    b2RevoluteJointDef def;
    def.Initialize(world_->groundBody(), body_, body_->GetPosition());
    // The anchor body also holds every collider without a body of its own (walls,
    // triggers): a frozen body must still touch those.
    def.collideConnected = true;
    joints_.push_back(world_->box2d().CreateJoint(&def));
  } else if (position != 0) {
    // A wheel joint leaves one axis free and turning free; its spring stays off.
    b2WheelJointDef def;
    // The axis given is the one left free: FREEZE_X lets the body slide along (0, 1), otherwise
    // along (1, 0).
    def.Initialize(world_->groundBody(), body_, body_->GetPosition(),
                   position == FREEZE_X ? b2Vec2(0, 1) : b2Vec2(1, 0));
    def.stiffness = 0;
    def.damping = 0;
    def.collideConnected = true;
    joints_.push_back(world_->box2d().CreateJoint(&def));
  }
}

}  // namespace platform
