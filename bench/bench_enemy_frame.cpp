// Cost of one headless frame of the game while enemies fight the hero: the shipped
// scene and prefabs, with level 1 swapped for a flat arena holding the enemies, played
// from the start as a restart does. Target: 1 ms with 200 melee enemies and 100 archers,
// and at most 3x BM_RawBox2DEnemyBodies: a bare Box2D world holding a copy of the same
// bodies, fixtures and joints, stepped on the same clock, the melee ones walking their
// beats by velocity.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BootedGame.h"
#include "enemies/EnemyManager.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body.h"
#include "platform/physics/Box2DWorld.h"
#include "platform/physics/Physics.h"
#include "player/CharacterManager.h"
#include "support/ArenaMap.h"

namespace {

constexpr int ROWS = 10;
constexpr float HERO_X = 30.5f;
// Apart, the enemies stand this far from each other along a long level.
constexpr float SPACING = 4;
constexpr float GROUND_TOP = 2;
constexpr int ENEMY_LAYER = 10;

using cavekey::bench::BootedGame;
using cavekey::testing::ArenaMap;

// Crowded, every melee enemy stands within its chase range of the hero (some within
// reach) and walks in place (speed 0), so each frame senses, chases or strikes; every
// archer has the hero inside a zone. Apart, they stand in a row beyond the hero, walking
// and watching as in a long level.
std::string Arena(int melee, int archers, bool crowded) {
  const int columns = crowded ? 60 : static_cast<int>(HERO_X + SPACING * static_cast<float>(melee + archers)) + 20;
  ArenaMap map(columns, ROWS, static_cast<int>(GROUND_TOP));
  map.Point("StartPosition", "StartPosition", HERO_X, GROUND_TOP);
  map.SideWalls();
  int placed = 0;
  auto where = [&](int i, int count) {
    if (!crowded) return HERO_X + 8 + SPACING * static_cast<float>(placed++);
    const float side = i % 2 ? 1.0f : -1.0f;
    return HERO_X + side * (1.5f + 5.0f * static_cast<float>(i / 2) / static_cast<float>(count / 2 + 1));
  };
  for (int i = 0; i < melee; ++i) {
    const float x = where(i, melee);
    // Crowded they share one far pair of markers; apart each patrols its own stretch.
    const float centre = crowded ? HERO_X : x;
    const float reach = crowded ? 8 : 1.5f;
    const int left = map.Point("Marker", "Left" + std::to_string(i), centre - reach, GROUND_TOP);
    const int right = map.Point("Marker", "Right" + std::to_string(i), centre + reach, GROUND_TOP);
    // As much health as a level may give (content numbers stop at 1e5): none falls while measured.
    map.Point("Enemy", "Enemy" + std::to_string(i), x, GROUND_TOP + 0.8f,
              {ArenaMap::Property("leftPoint", "object", left), ArenaMap::Property("rightPoint", "object", right),
               ArenaMap::Property("walkSpeed", "float", crowded ? 0 : 1),
               ArenaMap::Property("fullHealth", "float", 1e5), ArenaMap::Property("hitReducedHealth", "float", 1)});
  }
  for (int i = 0; i < archers; ++i) {
    map.Point(
        "Archer", "Archer" + std::to_string(i), where(i, archers), GROUND_TOP + 0.8f,
        {ArenaMap::Property("zoneWidth", "float", crowded ? 8 : 1.5f), ArenaMap::Property("fullHealth", "float", 1e5)});
  }
  return map.Text();
}

// The shipped game booted on the arena, in play, with a hero who never dies.
struct ArenaGame {
  ArenaGame(int melee, int archers, bool crowded)
      : game("cavekey-bench-enemies-" + std::to_string(melee) + "-" + std::to_string(archers) +
             (crowded ? "-crowded" : "-apart")) {
    BootedGame::Write(game.content() / "levels" / "level-1.tmj", Arena(melee, archers, crowded));
    if (!game.Boot()) {
      error = game.error();
      return;
    }
    // A crowd at one spot: the enemies' bodies pass through each other instead of piling up.
    platform::Physics::SetLayerCollision(ENEMY_LAYER, ENEMY_LAYER, false);
    game.Frames(2);
    // The hero takes every blow and arrow but never dies, so the fight goes on.
    platform::GameObject* hero = game.scene().FindWithTag("Player");
    if (!hero) {
      error = "no hero in play";
      return;
    }
    hero->GetComponent<game::CharacterManager>()->playerHealthManager = {};
    game.Frames(120);
  }
  ~ArenaGame() { platform::Physics::ResetLayerCollisions(); }
  void Frames(int count) { game.Frames(count); }

  BootedGame game;
  std::string error;
};

void BM_EnemyFrame(benchmark::State& state) {
  ArenaGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  for (auto _ : state) game.Frames(1);
  state.counters["objects"] = static_cast<double>(game.game.scene().objectCount());
}

// A copy of the game's Box2D world as it stands, body for body, fixture for fixture.
struct RawWorld {
  explicit RawWorld(b2World& from) : world(from.GetGravity()) {
    for (const b2Body* body = from.GetBodyList(); body; body = body->GetNext()) {
      b2BodyDef def;
      def.type = body->GetType();
      def.position = body->GetPosition();
      def.angle = body->GetAngle();
      def.linearVelocity = body->GetLinearVelocity();
      def.gravityScale = body->GetGravityScale();
      def.fixedRotation = body->IsFixedRotation();
      def.linearDamping = body->GetLinearDamping();
      def.angularDamping = body->GetAngularDamping();
      b2Body* copy = world.CreateBody(&def);
      for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef fixture;
        fixture.shape = f->GetShape();
        fixture.friction = f->GetFriction();
        fixture.restitution = f->GetRestitution();
        fixture.density = f->GetDensity();
        fixture.isSensor = f->IsSensor();
        fixture.filter = f->GetFilterData();
        copy->CreateFixture(&fixture);
      }
      b2MassData mass;
      body->GetMassData(&mass);
      if (def.type == b2_dynamicBody) copy->SetMassData(&mass);
      copies[body] = copy;
    }
    for (b2Joint* joint = from.GetJointList(); joint; joint = joint->GetNext()) {
      b2Body* a = copies[joint->GetBodyA()];
      b2Body* b = copies[joint->GetBodyB()];
      if (joint->GetType() == e_revoluteJoint) {
        b2RevoluteJointDef def;
        def.Initialize(a, b, joint->GetAnchorB());
        def.collideConnected = joint->GetCollideConnected();
        world.CreateJoint(&def);
      } else if (joint->GetType() == e_wheelJoint) {
        const auto* wheel = static_cast<const b2WheelJoint*>(joint);
        b2WheelJointDef def;
        def.Initialize(a, b, joint->GetAnchorB(), b2Mul(joint->GetBodyA()->GetTransform().q, wheel->GetLocalAxisA()));
        def.stiffness = 0;
        def.damping = 0;
        def.collideConnected = joint->GetCollideConnected();
        world.CreateJoint(&def);
      }
    }
  }
  b2World world;
  std::map<const b2Body*, b2Body*> copies;
};

// A melee enemy's body in the raw world, walking its beat between its markers.
struct Walker {
  b2Body* body;
  float left;
  float right;
  float speed;
  bool forward;
};

void BM_RawBox2DEnemyBodies(benchmark::State& state) {
  ArenaGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  platform::Box2DWorld* physics = platform::Physics::Of(game.game.scene());
  RawWorld raw(physics->box2d());
  std::vector<Walker> walkers;
  game.game.scene().ForEachObject([&](platform::GameObject& object) {
    const auto* enemy = object.GetComponent<game::EnemyManager>();
    const auto* body = object.GetComponent<platform::Body>();
    if (!enemy || !body || !body->box2dBody() || !enemy->leftPoint || !enemy->rightPoint) return;
    walkers.push_back({raw.copies.at(body->box2dBody()), enemy->leftPoint->position().x,
                       enemy->rightPoint->position().x, enemy->walkSpeed, enemy->canGoForward});
  });
  const double frame = game.game.runtime().frameSeconds();
  double accumulator = 0;
  for (auto _ : state) {
    accumulator += frame;
    while (accumulator + 1e-7 >= platform::Time::FIXED_STEP) {
      accumulator -= platform::Time::FIXED_STEP;
      for (Walker& w : walkers) {
        const float x = w.body->GetPosition().x;
        if (w.forward && x >= w.right) w.forward = false;
        if (!w.forward && x <= w.left) w.forward = true;
        w.body->SetLinearVelocity({w.forward ? w.speed : -w.speed, w.body->GetLinearVelocity().y});
      }
      raw.world.Step(platform::Time::FIXED_STEP, platform::Box2DWorld::VELOCITY_ITERATIONS,
                     platform::Box2DWorld::POSITION_ITERATIONS);
    }
  }
  state.counters["bodies"] = static_cast<double>(raw.world.GetBodyCount());
  state.counters["walkers"] = static_cast<double>(walkers.size());
}
// Arguments: melee enemies, archers, crowded around the hero (1) or apart (0).
BENCHMARK(BM_EnemyFrame)
    ->Args({0, 0, 0})
    ->Args({200, 100, 0})
    ->Args({200, 100, 1})
    ->Args({20, 10, 1})
    ->Unit(benchmark::kMicrosecond);

// The same bodies in a bare Box2D world, apart.
BENCHMARK(BM_RawBox2DEnemyBodies)->Args({200, 100})->Unit(benchmark::kMicrosecond);

}  // namespace
