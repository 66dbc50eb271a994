/*
 * Spikes and obstacles must kill the hero, and nothing else, and fail the level exactly once.
 * HazardWorld sets up a hero in a running game with both hazards out of reach; a test then either
 * hands a contact straight to a controller through Touch or moves objects so that physics produces
 * it. The outcome is read from the hero's animator, the game state, the advert failure count and
 * the captured log. A world that has seen a death is spent, so each case builds a new one.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/ObstacleController.h"
#include "level/SpikesController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "player/HeroWorld.h"

namespace {

using cavekey::testing::HeroWorld;
using platform::GameObject;
using platform::Ref;

// Spikes are solid and react to a collision, obstacles are triggers; the kind decides which
// callback Touch uses and which log line is expected.
enum class Kind { SPIKES, OBSTACLE };

// Lines() compares whole log entries, so both texts must equal what the controllers write,
// character for character.
constexpr const char* SPIKES_LINE = "Enter here in level failed by spikes";
constexpr const char* OBSTACLE_LINE = "Enter here in collision with player";

// A hero shown by the game flow and playing, and one hazard of each kind far away.
struct HazardWorld {
  // The manager gets its player list before the selected player is asked for, and both happen
  // before play begins. With the hero at x = 0 and the hazards at 20 and -20, nothing touches
  // until a test arranges it.
  HazardWorld() {
    world.AddHero(0);
    world.manager->playerList = {Ref<GameObject>(world.heroObject)};
    world.manager->GetSelectedPlayer();
    world.Play();
    spikes = &Hazard<game::SpikesController>("Spikes", {20, 0.25f}, false);
    obstacle = &Hazard<game::ObstacleController>("Obstacle", {-20, 1}, true);
    world.Steps(1);
  }

  // The box is added before the controller and is half a unit tall, so spikes centred at y = 0.25
  // sit exactly on the floor.
  template <class C>
  GameObject& Hazard(const char* name, platform::Vec2 at, bool trigger) {
    GameObject& object = world.ts.Object(name);
    object.transform().SetPosition(at);
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.SetSize({1, 0.5f});
    box.SetTrigger(trigger);
    object.AddComponent<C>();
    return object;
  }

  // The contact a hazard gets from a thing with that tag.
  void Touch(Kind kind, GameObject& other) {
    // No physics runs here. The hand-made collision fills in just the other object and its
    // collider, so a spikes controller that reads more of the contact needs more set here.
    if (kind == Kind::SPIKES) {
      platform::Collision hit;
      hit.gameObject = &other;
      hit.collider = other.GetComponent<platform::Collider>();
      spikes->GetComponent<game::SpikesController>()->OnCollisionEnter(hit);
    } else {
      obstacle->GetComponent<game::ObstacleController>()->OnTriggerEnter(*other.GetComponent<platform::Collider>());
    }
  }

  int Lines(const std::string& line) {
    int count = 0;
    for (const std::string& l : world.ts.log().captured()) count += l == line;
    return count;
  }

  HeroWorld world;
  GameObject* spikes = nullptr;
  GameObject* obstacle = nullptr;
};

struct TouchCase {
  const char* what;
  Kind kind;
  const char* tag;
  bool kills;
};

const TouchCase TOUCH_CASES[] = {
    {"spikes and the hero", Kind::SPIKES, "Player", true},
    {"spikes and an enemy", Kind::SPIKES, "Enemy", false},
    {"spikes and an arrow", Kind::SPIKES, "Arrow", false},
    {"spikes and a coin", Kind::SPIKES, "CoinTag", false},
    {"an obstacle and the hero", Kind::OBSTACLE, "Player", true},
    {"an obstacle and an enemy", Kind::OBSTACLE, "Enemy", false},
    {"an obstacle and an arrow", Kind::OBSTACLE, "Arrow", false},
    {"an obstacle and a coin", Kind::OBSTACLE, "CoinTag", false},
};

TEST(Hazards, OnlyTheHeroDiesOnThem) {
  for (const TouchCase& c : TOUCH_CASES) {
    SCOPED_TRACE(c.what);
    HazardWorld w;
    GameObject& other = std::string(c.tag) == "Player" ? *w.world.heroObject : w.world.AddTagged(c.tag, c.tag, {0, 5});
    w.Touch(c.kind, other);
    EXPECT_EQ(w.world.animator->dead(), c.kills);
    EXPECT_EQ(w.world.manager->gameState, c.kills ? game::GameState::LEVEL_FAILED : game::GameState::PLAYING);
    EXPECT_EQ(w.world.manager->advertFailureCount(), c.kills ? 1 : 0);
    const char* line = c.kind == Kind::SPIKES ? SPIKES_LINE : OBSTACLE_LINE;
    EXPECT_EQ(w.Lines(line), c.kills ? 1 : 0);
  }
}

TEST(Hazards, OneDeathFailsTheLevelOnce) {
  for (Kind kind : {Kind::SPIKES, Kind::OBSTACLE}) {
    SCOPED_TRACE(kind == Kind::SPIKES ? "spikes" : "obstacle");
    HazardWorld w;
    w.Touch(kind, *w.world.heroObject);
    // The second touch comes before any step, when the level has already failed; it must add
    // neither a failure nor a log line.
    w.Touch(kind, *w.world.heroObject);
    w.world.Steps(3);
    EXPECT_EQ(w.world.manager->advertFailureCount(), 1);
    EXPECT_EQ(w.Lines(kind == Kind::SPIKES ? SPIKES_LINE : OBSTACLE_LINE), 1);
  }
}

// Spikes tagged "SpikesTag" get both the hero's reaction and their own, on one real
// landing: the level still fails once.
TEST(Hazards, TaggedSpikesUnderAFallingHeroFailTheLevelOnce) {
  HazardWorld w;
  w.spikes->tag = "SpikesTag";
  w.spikes->transform().SetPosition({0, 0.25f, 0});
  // The hero is dropped from y = 3 onto spikes moved beneath him, so the contact comes from the
  // physics engine, and one second is enough for the fall and both reactions.
  w.world.heroObject->transform().SetPosition({0, 3, 0});
  w.world.Seconds(1);
  EXPECT_TRUE(w.world.animator->dead());
  EXPECT_LE(w.world.health->currentHealth, 0);
  EXPECT_EQ(w.world.manager->gameState, game::GameState::LEVEL_FAILED);
  EXPECT_EQ(w.world.manager->advertFailureCount(), 1);
  // Whichever reaction comes first fails the level; the other finds it failed.
  EXPECT_LE(w.Lines(SPIKES_LINE), 1);
  EXPECT_FALSE(w.world.heroObject->activeSelf());
}

TEST(Hazards, AHeroRunningIntoAnObstacleDies) {
  HazardWorld w;
  w.obstacle->transform().SetPosition({2, 1, 0});
  for (int i = 0; i < 50; ++i) {
    // D is pressed anew in each frame's input, and every frame lasts one physics step. The
    // obstacle is a trigger and doesn't stop the hero, yet running through it must count once.
    w.world.Frame(HeroWorld::STEP, [](platform::Input& input) { input.SetKey(cavekey::testing::KEY_D, true); });
  }
  EXPECT_TRUE(w.world.animator->dead());
  EXPECT_EQ(w.world.manager->advertFailureCount(), 1);
  EXPECT_EQ(w.Lines(OBSTACLE_LINE), 1);
}

}  // namespace
