/*
 * Builds the small world the player tests run in: a floor, the flow controller and, on request, a
 * complete hero with rig, weapons, health bar and arrow templates wired together. The constructor
 * sets up physics and input before it makes objects and ends with one step; AddHero comes after
 * that. Time passes through Frame alone, which opens an input frame, lets the caller feed it and
 * then advances the scene, and Steps and Seconds repeat it with whole steps. A hero added inactive
 * needs GiveBows from its caller before it changes to the bow.
 */
#include "player/HeroWorld.h"

#include "app/GameTypes.h"
#include "platform/core/TypeRegistry.h"
#include "platform/data/PlatformTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/rig/RigSpriteCollection.h"
#include "player/ArrowController.h"

namespace cavekey::testing {

using platform::GameObject;
using platform::Ref;
using platform::Vec3;

HeroWorld::HeroWorld() {
  // Instantiate copies components through the registry, and content listeners call by name.
  static const bool registered = [] {
    // The static's initializer runs once per process, so the types are registered once however
    // many worlds the tests build.
    platform::RegisterPlatformTypes();
    cavekey::RegisterGameTypes();
    return true;
  }();
  (void)registered;
  platform::Physics::Install(scene());
  // The service gets the address of this world's own input, the same object Frame feeds.
  ts.services().Set<platform::Input>(&input);
  GameObject& flow = ts.Object("GameManager");
  flow.tag = "GameManagerTag";
  manager = &flow.AddComponent<game::GameManager>();
  GameObject& floor = ts.Object("Floor");
  floor.layer = GROUND_LAYER;
  // The box is 1 high and centred at -0.5, which puts the top of the floor at y = 0.
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<platform::BoxCollider>().SetSize({200, 1});
  // Let the flow controller start (it shows its start state) before tests take over;
  // one whole step leaves the clock on a step boundary.
  Frame(STEP);
}

GameObject& HeroWorld::AddTagged(const std::string& name, const std::string& tag, platform::Vec2 at) {
  GameObject& object = ts.Object(name);
  object.tag = tag;
  object.transform().SetPosition(at);
  // A trigger reports contact without pushing, so tagged things do not shove the hero about.
  object.AddComponent<platform::BoxCollider>().SetTrigger(true);
  return object;
}

void HeroWorld::AddHero(float x, bool active) {
  scene().BeginBuild();
  GameObject& root = ts.Object("Hero");
  root.SetActive(active);
  root.layer = 9;
  // Half the capsule's height of 1.8 is 0.9, so the hero stands exactly on the floor, and the
  // ground check 0.9 below the root sits at its feet.
  root.transform().SetPosition({x, 0.9f, 0});
  body = &root.AddComponent<platform::Body>();
  // Contacts would otherwise tip the capsule over and swing the ground check away from the floor.
  body->SetConstraints(platform::Body::FREEZE_ROTATION);
  auto& capsule = root.AddComponent<platform::CapsuleCollider>();
  capsule.SetSize({0.8f, 1.8f});
  capsule.SetMaterial({0, 0});
  GameObject& feet = ts.Object("GroundCheck", &root);
  feet.transform().SetLocalPosition({0, -0.9f, 0});
  // The rig adopts views and weapon objects of these names.
  rightWeapon = &ts.Object("Weapon", &ts.Object("RightView", &root));
  leftWeapon = &ts.Object("Weapon", &ts.Object("LeftView", &root));
  rig = &root.AddComponent<platform::CharacterRig>();
  rig->skin = "hero";
  animator = &root.AddComponent<platform::RigAnimator>();
  GameObject& rightFire = ts.Object("ArrowFirePosition", &root);
  rightFire.transform().SetLocalPosition({0.8f, 0.2f, 0});
  GameObject& leftFire = ts.Object("LeftArrowFirePosition", &root);
  leftFire.transform().SetLocalPosition({-0.8f, 0.2f, 0});

  health = &root.AddComponent<game::PlayerHealthManager>();
  GameObject& barObject = ts.Object("HealthBar");
  bar = &barObject.AddComponent<platform::Slider>();
  // The slider takes a fraction, so 1 is the full bar that goes with a health of 100.
  bar->SetValue(1);
  health->healthSlider = Ref<platform::Slider>(bar);

  motion = &root.AddComponent<game::CharacterController2D>();
  motion->m_WhatIsGround = 1 << GROUND_LAYER;
  motion->m_GroundCheck = Ref<platform::Transform>(feet.transform());

  hero = &root.AddComponent<game::CharacterManager>();
  hero->character = Ref<platform::CharacterRig>(rig);
  hero->anim = Ref<platform::RigAnimator>(animator);
  hero->body = Ref<platform::Body>(body);
  hero->groundObject = Ref<platform::Transform>(feet.transform());
  // The hero and its motion controller get the same check point and the same layer mask, so both
  // look for the same ground.
  hero->groundLayer = 1 << GROUND_LAYER;
  // The tests count on this value: 40 * 0.02 * 10 gives a running speed of 8.
  hero->runSpeed = 40;
  hero->rightPrimaryWeapon = Ref<GameObject>(rightWeapon);
  hero->leftPrimaryWeapon = Ref<GameObject>(leftWeapon);
  hero->playerHealthManager = Ref<game::PlayerHealthManager>(health);
  hero->characterController = Ref<game::CharacterController2D>(motion);
  hero->arrowInititiatePosition = Ref<platform::Transform>(rightFire.transform());
  hero->leftArrowFirePosition = Ref<platform::Transform>(leftFire.transform());

  // Templates sleep under an inactive holder; their copies land at the top, awake.
  GameObject& templates = ts.Object("Templates", &root);
  templates.SetActive(false);
  for (const char* name : {"Arrow", "ArrowLeft"}) {
    GameObject& arrow = ts.Object(name, &templates);
    arrow.tag = "Arrow";
    auto& arrowBody = arrow.AddComponent<platform::Body>();
    arrowBody.SetGravityScale(0);
    arrow.AddComponent<platform::BoxCollider>().SetSize({0.6f, 0.1f});
    arrow.GetComponent<platform::BoxCollider>()->SetTrigger(true);
    arrow.AddComponent<game::ArrowController>();
    (std::string(name) == "Arrow" ? arrowTemplate : leftArrowTemplate) = &arrow;
  }
  hero->arrowObject = Ref<GameObject>(arrowTemplate);
  hero->leftArrowObject = Ref<GameObject>(leftArrowTemplate);
  heroObject = &root;
  // A hero added inactive gets neither this tag nor the bows below.
  if (active) root.tag = "Player";
  scene().EndBuild();
  // Tests run without the baked atlas; the bow list still needs its three entries.
  if (active) GiveBows();
}

void HeroWorld::GiveBows() {
  // The sprite collection is read from the rig, so a rig that has not been built yet is built
  // first.
  if (!rig->built()) rig->Build();
  // A list that already has three or more entries is left alone, so calling this again changes
  // nothing. The entries added here have names but no sprites.
  if (auto* items = rig->SpriteCollection(0); items && items->bow.size() < 3) {
    items->bow = {{"bow_short", nullptr}, {"bow_long", nullptr}, {"bow_hunter", nullptr}};
  }
}

void HeroWorld::Frame(float seconds, const std::function<void(platform::Input&)>& feed) {
  // The frame has to be opened before the feed, so that a key set there counts as going down in
  // this frame. Without a feed, held keys simply stay held.
  input.BeginFrame();
  if (feed) feed(input);
  ts.Frames(1, seconds);
}

void HeroWorld::Steps(int count) {
  for (int i = 0; i < count; ++i) Frame(STEP);
}

void HeroWorld::Seconds(float seconds) {
  // Adding 0.5 rounds to the nearest whole step, since the division may land just under it: 0.28 /
  // 0.02 could give 13.99 and be cut to 13. Less than half a step runs no frame at all.
  const int frames = static_cast<int>(seconds / STEP + 0.5f);
  Steps(frames);
}

int HeroWorld::CountActive(const std::string& name) {
  int count = 0;
  scene().ForEachObject([&](GameObject& o) {
    // The name must match in full and the parents must be active too, so the templates, named
    // without "(Clone)" and kept under an inactive holder, are not counted as shots.
    if (o.name == name && o.activeInHierarchy()) ++count;
  });
  return count;
}

}  // namespace cavekey::testing
