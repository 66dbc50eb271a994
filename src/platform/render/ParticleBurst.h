#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Drawable.h"
#include "platform/render/SpriteFieldTraits.h"

namespace platform {

// Throws out a burst of particles each time its object becomes active (or the component
// is enabled). Particles live in world space where they were thrown, fall with gravity
// and blend from startColor to endColor and startSize to endSize over their life. They
// are plain data drawn by the draw pass; directions, speeds and lives come from the
// scene's seeded random source, so runs repeat exactly.
class ParticleBurst : public Behaviour, public Drawable {
 public:
  // Drawn stretched to the particle's size; a plain square without one.
  const Sprite* sprite = nullptr;
  int32_t count = 16;
  float lifetime = 0.8f;
  // Each particle lives between lifetime × (1 − lifetimeVariation) and lifetime.
  float lifetimeVariation = 0.3f;
  float speedMin = 1;
  float speedMax = 4;
  // Centre of the directions thrown, in degrees (90 is up), and their full spread.
  float direction = 90;
  float spread = 360;
  // Downward acceleration in world units per second squared.
  float gravity = 9.81f;
  // Side of a particle in world units.
  float startSize = 0.2f;
  float endSize = 0.05f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  int32_t sortingOrder = 0;

  static void Describe(TypeBuilder<ParticleBurst>& t);
  void Validate(Validator& validator) const override;

  void OnEnable() override;
  void Update() override;

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 1;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  int32_t aliveCount() const { return static_cast<int32_t>(particles_.size()); }
  // Throws a fresh burst now, replacing what is left of the last one.
  void Burst();

  int drawSortingOrder() const override { return sortingOrder; }
  Bounds bounds() const override;
  void Draw(const DrawContext& context) const override;
  // Thrown particles are in the world; moving the emitter leaves them be.
  bool followsInterpolation() const override { return false; }

 private:
  std::vector<Particle> particles_;
  float depth_ = 0;
};

}  // namespace platform
