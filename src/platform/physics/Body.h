#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EnumMembers.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

class b2Body;
class b2Joint;

namespace platform {

class Box2DWorld;
class Collider;

enum class BodyType { DYNAMIC = 0, KINEMATIC = 1, STATIC = 2 };

template <>
struct EnumMembers<BodyType> {
  static constexpr BodyType VALUES[] = {BodyType::DYNAMIC, BodyType::KINEMATIC, BodyType::STATIC};
};

// A Box2D body for this object and the colliders beneath it that have no nearer body.
// Settings apply at once; the transform is pushed into the body before each step
// when code moved it, and the simulated pose is written back after the step.
class Body : public Component {
 public:
  static constexpr int32_t FREEZE_NONE = 0;
  static constexpr int32_t FREEZE_X = 1;
  static constexpr int32_t FREEZE_Y = 2;
  static constexpr int32_t FREEZE_ROTATION = 4;
  static constexpr int32_t FREEZE_POSITION = FREEZE_X | FREEZE_Y;
  static constexpr int32_t FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION;

  static void Describe(TypeBuilder<Body>& t);
  ~Body() override;

  BodyType bodyType() const { return type_; }
  void SetBodyType(BodyType type);
  bool isKinematic() const { return type_ == BodyType::KINEMATIC; }
  // True makes the body kinematic, false dynamic (as the kinematic flag of old).
  void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::KINEMATIC : BodyType::DYNAMIC); }

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // The mass used unless useAutoMass, in which case the colliders' densities decide.
  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool value);
  float linearDamping() const { return linearDamping_; }
  void SetLinearDamping(float damping);
  float angularDamping() const { return angularDamping_; }
  void SetAngularDamping(float damping);
  // FREEZE_* flags. Frozen axes are held by joints to the world, so contacts see the
  // body as immovable along them.
  int32_t constraints() const { return constraints_; }
  void SetConstraints(int32_t flags);

  // A continuous force applied over the next physics step (it gains force × step ÷ mass).
  void AddForce(Vec2 force);
  // Moves the body to the point during the next step, sweeping through what lies
  // between (kinematic platforms); dynamic bodies get the velocity for it.
  void MovePosition(Vec2 target);

  // The simulated pose (the transform's between steps).
  Vec2 position() const;
  float rotation() const;
  // For drawing: alpha 0 is the pose after the previous step, 1 after the last one.
  Vec2 InterpolatedPosition(float alpha) const;
  float InterpolatedRotation(float alpha) const;
  bool IsAwake() const;
  void WakeUp();

  b2Body* box2dBody() const { return body_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Box2DWorld;
  void ApplySettings();
  void ApplyMass();
  void RebuildJoints();
  void DropJoints();

  BodyType type_ = BodyType::DYNAMIC;
  float gravityScale_ = 1;
  float mass_ = 1;
  bool useAutoMass_ = false;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  int32_t constraints_ = FREEZE_NONE;
  // Kept while there is no Box2D body (before the object first wakes).
  Vec2 pendingVelocity_;
  float pendingAngularVelocity_ = 0;

  Box2DWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<b2Joint*> joints_;
  size_t listIndex_ = 0;
  uint64_t syncedVersion_ = 0;
  bool hasMoveTarget_ = false;
  Vec2 moveTarget_;
  bool restoreVelocity_ = false;
  Vec2 savedVelocity_;
  Vec2 previousPosition_;
  Vec2 currentPosition_;
  float previousAngle_ = 0;
  float currentAngle_ = 0;
};

}  // namespace platform
