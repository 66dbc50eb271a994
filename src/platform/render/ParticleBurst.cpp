/*
 * Simulates and draws a one-shot spray of particles. Burst replaces the list with freshly thrown
 * particles, Update moves and ages them and drops the expired, and bounds and Draw read what is
 * left. Positions are in world space and the depth is the one noted at the throw, so after a burst
 * the object's transform matters only to the bounds of an empty list. Speed, direction and life
 * are settled at the throw, while size, colour and gravity are read live from the fields.
 */
#include "platform/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Validator.h"
#include "platform/render/CameraView.h"
#include "platform/render/RenderDevice.h"

namespace platform {

namespace {

// No burst is worth more than this; a typo in content must not stall the game.
constexpr int32_t MAX_PARTICLES = 10000;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& t) {
  t.Field("sprite", &ParticleBurst::sprite);
  t.Field("count", &ParticleBurst::count);
  t.Field("lifetime", &ParticleBurst::lifetime);
  t.Field("lifetimeVariation", &ParticleBurst::lifetimeVariation);
  t.Field("speedMin", &ParticleBurst::speedMin);
  t.Field("speedMax", &ParticleBurst::speedMax);
  t.Field("direction", &ParticleBurst::direction);
  t.Field("spread", &ParticleBurst::spread);
  t.Field("gravity", &ParticleBurst::gravity);
  t.Field("startSize", &ParticleBurst::startSize);
  t.Field("endSize", &ParticleBurst::endSize);
  t.Field("startColor", &ParticleBurst::startColor);
  t.Field("endColor", &ParticleBurst::endColor);
  t.Field("sortingOrder", &ParticleBurst::sortingOrder);
  t.ReadOnly<int32_t>("aliveCount", [](const ParticleBurst& p) { return p.aliveCount(); });
}

void ParticleBurst::Validate(Validator& validator) const {
  if (count < 0 || count > MAX_PARTICLES) {
    validator.Fault(*this, "count", "must be between 0 and " + std::to_string(MAX_PARTICLES));
  }
  // Written as a negation so that NaN is reported too.
  if (!(lifetime > 0)) validator.Fault(*this, "lifetime", "must be greater than 0");
  if (lifetimeVariation < 0 || lifetimeVariation > 1) validator.Fault(*this, "lifetimeVariation", "must be 0..1");
  if (speedMin < 0 || speedMax < speedMin) validator.Fault(*this, "speedMax", "needs 0 <= speedMin <= speedMax");
}

void ParticleBurst::OnEnable() { Burst(); }

void ParticleBurst::Burst() {
  // Cleared before the lifetime test, so a burst that cannot run still removes the old particles.
  particles_.clear();
  if (!(lifetime > 0)) return;
  // The limits of Validate are applied again here, so an out-of-range count cannot reach reserve
  // or the loop.
  const int32_t n = std::clamp(count, 0, MAX_PARTICLES);
  // One draw from the scene's source seeds the burst, so a burst of any size shifts the
  // game's own random sequence by the same single step.
  Random random(scene().random().NextU64());
  const Vec3 origin = transform().position();
  depth_ = origin.z;
  particles_.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    Particle p;
    // Each particle draws angle, speed and life in this order; changing the order changes every
    // seeded run. With direction 90 and spread 360, a draw of 0.25 gives 90 - 0.25 × 360 = 0
    // degrees, along positive x.
    const float angle = (direction + (random.Value() - 0.5f) * spread) * DEG_TO_RAD;
    const float speed = Lerp(speedMin, speedMax, random.Value());
    p.position = origin.xy();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // Variation only shortens a life: 0.8 with variation 0.3 and a draw of 0.5 gives 0.8 × 0.85 =
    // 0.68 seconds.
    p.life = lifetime * (1 - std::clamp(lifetimeVariation, 0.0f, 1.0f) * random.Value());
    particles_.push_back(p);
  }
}

void ParticleBurst::Update() {
  const float dt = time().deltaTime;
  if (dt <= 0 || particles_.empty()) return;
  for (Particle& p : particles_) {
    // Velocity changes first and the move uses the new value: at gravity 9.81 and a step of 0.1,
    // an upward speed of 4 becomes 3.019 and the particle rises 0.3019.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

Bounds ParticleBurst::bounds() const {
  if (particles_.empty()) return {transform().position(), {}};
  BoundsBuilder box;
  // The blended size never exceeds the larger end, so one half-size covers a particle at any age.
  const float half = std::max(startSize, endSize) * 0.5f;
  for (const Particle& p : particles_) {
    box.Add({p.position.x - half, p.position.y - half, depth_});
    box.Add({p.position.x + half, p.position.y + half, depth_});
  }
  return box.Get();
}

void ParticleBurst::Draw(const DrawContext& context) const {
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
    const Color colour = Lerp(startColor, endColor, t);
    if (!(colour.a > 0)) continue;
    const float half = Lerp(startSize, endSize, t) * 0.5f;
    const Vec2 c = p.position;
    const CameraView& view = context.view;
    // World y points up, so +half comes first to give Quad its top-left, top-right, bottom-right,
    // bottom-left order.
    const Quad quad{{view.WorldToDevice(c + Vec2{-half, half}), view.WorldToDevice(c + Vec2{half, half}),
                     view.WorldToDevice(c + Vec2{half, -half}), view.WorldToDevice(c + Vec2{-half, -half})}};
    if (sprite) {
      context.device.DrawSprite(*sprite, quad, colour);
    } else {
      context.device.DrawQuad(NO_TEXTURE, {0, 0, 1, 1}, quad, colour);
    }
  }
}

}  // namespace platform
