/*
 * Builds the small world the enemy tests run in: a weightless hero, and on request a melee enemy
 * or an archer with its parts wired by hand. Each builder creates objects and components between
 * BeginBuild and EndBuild, fills in the references, then both stores and returns a struct of plain
 * pointers into the scene. AddHeroThing supplies blades and arrows to hit them with, and
 * EnemyArrows counts the archer's shots from the log, which the constructor starts capturing.
 */
#include "enemies/EnemyWorld.h"

#include "enemies/EnemyPrimaryWeaponController.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/RigAnimator.h"
#include "player/ArrowController.h"

namespace cavekey::testing {

using platform::GameObject;
using platform::Ref;

namespace {

// Without gravity or rotation a body keeps its height and stays upright, so the distances set by a
// test hold. Shared by both enemies and the arrow templates.
platform::Body& FloatingBody(GameObject& object) {
  auto& body = object.AddComponent<platform::Body>();
  body.SetGravityScale(0);
  body.SetConstraints(platform::Body::FREEZE_ROTATION);
  return body;
}

platform::CapsuleCollider& Capsule(GameObject& object) {
  auto& capsule = object.AddComponent<platform::CapsuleCollider>();
  capsule.SetSize({0.6f, 1.5f});
  return capsule;
}

}  // namespace

EnemyWorld::EnemyWorld() {
  AddHero(-50);
  body->SetGravityScale(0);
  // The second placement lifts the hero to AIR_Y and clears its velocity, now that gravity is off.
  PutHero(-50);
  Play();
  Steps(1);
  // Capture begins after the first step, so tests search only what is logged once the world is set
  // up.
  ts.log().SetCapture(true);
}

void EnemyWorld::PutHero(float x, float y) {
  heroObject->transform().SetPosition({x, y, 0});
  // Without gravity, leftover speed would carry the hero away from where the test put it.
  // Colliders notice the jump only when the next step runs.
  body->SetVelocity({0, 0});
}

EnemyWorld::Melee EnemyWorld::AddMelee(float x, float left, float right, float fullHealth, float hitReducedHealth) {
  scene().BeginBuild();
  Melee m;
  GameObject& root = ts.Object("Enemy");
  root.layer = 10;
  root.transform().SetPosition({x, AIR_Y, 0});
  m.object = &root;
  m.body = &FloatingBody(root);
  m.capsule = &Capsule(root);
  // Both weapon objects are called "Weapon"; the view object above each tells right from left.
  m.rightWeapon = &ts.Object("Weapon", &ts.Object("RightView", &root));
  m.leftWeapon = &ts.Object("Weapon", &ts.Object("LeftView", &root));
  for (GameObject* weapon : {m.rightWeapon, m.leftWeapon}) weapon->AddComponent<game::EnemyPrimaryWeaponController>();
  m.rig = &root.AddComponent<platform::CharacterRig>();
  m.rig->skin = "enemy_melee";
  m.anim = &root.AddComponent<platform::RigAnimator>();
  m.health = &root.AddComponent<game::EnemyHealthManager>();
  m.health->fullHealth = fullHealth;
  m.health->hitReducedHealth = hitReducedHealth;
  m.manager = &root.AddComponent<game::EnemyManager>();
  // The markers are not children of the enemy, otherwise they would travel along with it and never
  // be reached.
  GameObject& leftMark = ts.Object("LeftPoint");
  leftMark.transform().SetPosition({left, AIR_Y, 0});
  GameObject& rightMark = ts.Object("RightPoint");
  rightMark.transform().SetPosition({right, AIR_Y, 0});
  m.manager->leftPoint = Ref<platform::Transform>(leftMark.transform());
  m.manager->rightPoint = Ref<platform::Transform>(rightMark.transform());
  m.manager->character = Ref<platform::CharacterRig>(m.rig);
  m.manager->anim = Ref<platform::RigAnimator>(m.anim);
  m.manager->enemyHealthManager = Ref<game::EnemyHealthManager>(m.health);
  m.manager->rightPrimaryWeapon = Ref<GameObject>(m.rightWeapon);
  m.manager->leftPrimaryWeapon = Ref<GameObject>(m.leftWeapon);
  m.manager->primaryWeapon = Ref<GameObject>(m.rightWeapon);
  scene().EndBuild();
  // The rig moved the weapon objects under the hands; they have no sprite outline here,
  // so each gets a box the size of a club as well.
  for (GameObject* weapon : {m.rightWeapon, m.leftWeapon}) {
    auto& box = weapon->AddComponent<platform::BoxCollider>();
    box.SetSize({0.3f, 0.3f});
    box.SetTrigger(true);
  }
  // Holds only the latest enemy. A test that adds two must keep the returned struct of the first.
  melee = m;
  return m;
}

EnemyWorld::Bowman EnemyWorld::AddArcher(float x, float zoneWidth, float fullHealth, float hitReducedHealth) {
  scene().BeginBuild();
  Bowman a;
  GameObject& root = ts.Object("Archer");
  root.layer = 10;
  root.transform().SetPosition({x, AIR_Y, 0});
  a.object = &root;
  a.body = &FloatingBody(root);
  // It never walks; nothing shoves it either.
  a.body->SetConstraints(platform::Body::FREEZE_X | platform::Body::FREEZE_ROTATION);
  Capsule(root);
  a.rig = &root.AddComponent<platform::CharacterRig>();
  a.rig->skin = "enemy_archer";
  a.anim = &root.AddComponent<platform::RigAnimator>();
  a.health = &root.AddComponent<game::EnemyHealthManager>();
  a.health->fullHealth = fullHealth;
  a.health->hitReducedHealth = hitReducedHealth;
  auto zone = [&](const char* name) -> GameObject& {
    GameObject& z = ts.Object(name, &root);
    z.layer = 10;
    // Each zone carries a kinematic body of its own, apart from the archer's. The box starts 1
    // wide; the width a test asks for is handed to the controller as zoneWidth.
    z.AddComponent<platform::Body>().SetBodyType(platform::BodyType::KINEMATIC);
    auto& box = z.AddComponent<platform::BoxCollider>();
    box.SetSize({1, 3});
    box.SetTrigger(true);
    return z;
  };
  a.left = &zone("LeftZone").AddComponent<game::PlayerLeftDetector>();
  a.right = &zone("RightZone").AddComponent<game::PlayerRightDetector>();
  GameObject& rightFire = ts.Object("RightFirePosition", &root);
  // For an archer at x = 10 the arrows leave from 10.8 on the right and 9.2 on the left, both at
  // height 5.26.
  rightFire.transform().SetLocalPosition({0.8f, 0.26f, 0});
  GameObject& leftFire = ts.Object("LeftFirePosition", &root);
  leftFire.transform().SetLocalPosition({-0.8f, 0.26f, 0});
  GameObject& templates = ts.Object("Templates", &root);
  // Switched off before the arrows are created beneath it, so the templates stay inactive and
  // serve only as originals to copy.
  templates.SetActive(false);
  GameObject* arrows[2] = {};
  for (int i = 0; i < 2; ++i) {
    GameObject& arrow = ts.Object(i == 0 ? "EnemyArrow" : "EnemyArrowLeft", &templates);
    // Both templates share the tag and differ by name, which is what EnemyArrows relies on to tell
    // the directions apart.
    arrow.tag = "EnemyArrow";
    FloatingBody(arrow);
    auto& box = arrow.AddComponent<platform::BoxCollider>();
    box.SetSize({0.85f, 0.34f});
    box.SetTrigger(true);
    arrow.AddComponent<game::ArrowController>();
    arrows[i] = &arrow;
  }
  a.controller = &root.AddComponent<game::EnemyWithBowController>();
  a.controller->character = Ref<platform::CharacterRig>(a.rig);
  a.controller->anim = Ref<platform::RigAnimator>(a.anim);
  a.controller->enemyHealthManager = Ref<game::EnemyHealthManager>(a.health);
  a.controller->playerLeftDetector = Ref<game::PlayerLeftDetector>(a.left);
  a.controller->playerRightDetector = Ref<game::PlayerRightDetector>(a.right);
  // Index 0 is the right-flying arrow and index 1 the left-flying one, in the order the loop made
  // them.
  a.controller->arrow = Ref<GameObject>(arrows[0]);
  a.controller->leftArrow = Ref<GameObject>(arrows[1]);
  a.controller->rightFirePosition = Ref<platform::Transform>(rightFire.transform());
  a.controller->leftFirePosition = Ref<platform::Transform>(leftFire.transform());
  a.controller->zoneWidth = zoneWidth;
  scene().EndBuild();
  archer = a;
  return a;
}

GameObject& EnemyWorld::AddHeroThing(const std::string& tag, float x, float y) {
  // Any tag other than "Arrow" yields an object named "Blade". The arrow's name matters to tests
  // that count active objects called "Arrow(Clone)".
  GameObject& thing = ts.Object(tag == "Arrow" ? "Arrow(Clone)" : "Blade");
  thing.tag = tag;
  thing.layer = 9;
  thing.transform().SetPosition({x, y, 0});
  auto& box = thing.AddComponent<platform::BoxCollider>();
  box.SetSize({0.2f, 0.2f});
  box.SetTrigger(true);
  return thing;
}

int EnemyWorld::EnemyArrows(bool left) {
  // Each arrow names itself when it starts flying; the hero may have taken it since.
  const std::string line = left ? "Name: EnemyArrowLeft(Clone)" : "Name: EnemyArrow(Clone)";
  int count = 0;
  // The whole line must match, so each direction is counted separately. Arrows that have since
  // been destroyed still count, as their log line remains.
  for (const std::string& l : ts.log().captured()) count += l == line;
  return count;
}

}  // namespace cavekey::testing
