/*
 * Crates, chests, doors and coins are assembled here in code, with the sizes, inactive parts and
 * references the level tests rely on. Each builder creates the objects, adds the controller, fills
 * in its references and returns raw pointers to the parts a test wants to inspect; the scene owns
 * those objects, so a pointer is good only until its object is destroyed. The constructor prepares
 * the win panel, the no-key dialog and a hidden coin template, which every crate's generator then
 * shares. The remaining helpers drive the hero and count coins and log lines.
 */
#include "level/LevelWorld.h"

#include "platform/physics/CircleCollider.h"

namespace cavekey::testing {

using platform::GameObject;
using platform::Ref;

namespace {

platform::Sprite Named(const char* name) {
  platform::Sprite sprite;
  sprite.name = name;
  return sprite;
}

}  // namespace

// Doors keep the address of this sprite, so it has to outlive every world; a static member does.
const platform::Sprite LevelWorld::OPEN_DOOR = Named("cave_door_open");

LevelWorld::LevelWorld() {
  winPanel = &ts.Object("WinPanel");
  // Panel and dialog start hidden, so a test that finds one active knows the game opened it.
  winPanel->SetActive(false);
  manager->levelWinPanel = Ref<GameObject>(winPanel);
  noKeyDialog = &ts.Object("NoKeyDialog");
  noKeyDialog->SetActive(false);
  manager->noKeyDialog = Ref<GameObject>(noKeyDialog);
  coinTemplates = &ts.Object("Templates");
  // The parent is switched off before the coin is put under it, so the template is never active in
  // the scene and can't be collected or counted.
  coinTemplates->SetActive(false);
  coinTemplate = &AddCoin({0, 0}, false, coinTemplates);
}

GameObject& LevelWorld::AddCoin(platform::Vec2 at, bool kinematic, GameObject* parent) {
  GameObject& coin = ts.Object("Coin", parent);
  coin.tag = "CoinTag";
  coin.layer = COIN_LAYER;
  coin.transform().SetPosition(at);
  auto& coinBody = coin.AddComponent<platform::Body>();
  coinBody.SetGravityScale(0);
  coinBody.SetConstraints(platform::Body::FREEZE_ROTATION);
  // Made kinematic before the controller is added, so the controller never meets a hanging coin in
  // its dynamic state.
  if (kinematic) coinBody.SetKinematic(true);
  coin.AddComponent<platform::CircleCollider>().SetRadius(0.2f);
  coin.AddComponent<game::CoinController>();
  return coin;
}

LevelWorld::Crate LevelWorld::AddCrate(float x, float y) {
  scene().BeginBuild();
  Crate c;
  c.root = &ts.Object("Crate");
  // Adding half the box height makes y the crate's underside: AddCrate(3, 2) centres it at 2.45
  // and rests it on a surface at 2.
  c.root->transform().SetPosition({x, y + 0.45f, 0});
  c.body = &c.root->AddComponent<platform::Body>();
  c.body->SetMass(2);
  c.body->SetConstraints(platform::Body::FREEZE_ROTATION);
  c.box = &c.root->AddComponent<platform::BoxCollider>();
  c.box->SetSize({0.9f, 0.9f});
  GameObject& sprite = ts.Object("Sprite", c.root);
  c.sprite = &sprite.AddComponent<platform::SpriteRenderer>();
  c.anim = &sprite.AddComponent<platform::SpriteAnimation>();
  c.anim->SetEnabled(false);
  c.explosion = &ts.Object("Explosion", c.root);
  c.explosion->SetActive(false);
  c.generator = &ts.Object("CoinGenerator", c.root);
  c.generator->SetActive(false);
  c.generator->AddComponent<game::CoinGenerator>().coinObject = Ref<GameObject>(coinTemplate);
  c.controller = &c.root->AddComponent<game::CrateController>();
  c.controller->anim = Ref<platform::SpriteAnimation>(c.anim);
  c.controller->spriteRenderer = Ref<platform::SpriteRenderer>(c.sprite);
  c.controller->coinGenerator = Ref<GameObject>(c.generator);
  c.controller->explosionParticles = Ref<GameObject>(c.explosion);
  // The build is closed only after the controller has all four references; a new reference belongs
  // above this line.
  scene().EndBuild();
  return c;
}

LevelWorld::Chest LevelWorld::AddChest(float x) {
  scene().BeginBuild();
  Chest c;
  c.root = &ts.Object("Chest");
  c.root->transform().SetPosition({x, 0.4f, 0});
  c.root->AddComponent<platform::BoxCollider>().SetSize({0.9f, 0.8f});
  c.anim = &c.root->AddComponent<platform::SpriteAnimation>();
  c.anim->SetEnabled(false);
  // The key is an object of its own, not a child of the chest. It starts held back twice, inactive
  // and with its box off, so showing it and making it collectable are separate moments.
  c.key = &ts.Object("Key");
  c.key->SetActive(false);
  c.key->transform().SetPosition({x, 1.3f, 0});
  c.keyBox = &c.key->AddComponent<platform::BoxCollider>();
  c.keyBox->SetSize({0.8f, 0.9f});
  c.keyBox->SetTrigger(true);
  c.keyBox->SetEnabled(false);
  c.key->AddComponent<game::KeyController>().boxCollider = Ref<platform::BoxCollider>(c.keyBox);
  c.controller = &c.root->AddComponent<game::ChestController>();
  c.controller->chestAnimator = Ref<platform::SpriteAnimation>(c.anim);
  c.controller->keyObject = Ref<GameObject>(c.key);
  scene().EndBuild();
  return c;
}

LevelWorld::Door LevelWorld::AddDoor(float x, bool isRight) {
  scene().BeginBuild();
  Door d;
  d.root = &ts.Object("CaveDoor");
  d.root->transform().SetPosition({x, 0, 0});
  d.picture = &d.root->AddComponent<platform::SpriteRenderer>();
  d.box = &d.root->AddComponent<platform::BoxCollider>();
  d.box->SetSize({1.2f, 2.2f});
  // The door's origin is at floor level, so the box is lifted by half its height, 2.2 / 2 = 1.1,
  // to stand on the floor. The enter point does the same with 1.0 for a height of 2.0.
  d.box->SetOffset({0, 1.1f});
  d.enter = &ts.Object("EnterPoint", d.root);
  d.enter->SetActive(false);
  auto& enterBox = d.enter->AddComponent<platform::BoxCollider>();
  enterBox.SetSize({0.2f, 2.0f});
  enterBox.SetOffset({0, 1.0f});
  d.point = &d.enter->AddComponent<game::PlayerEnterPointController>();
  d.controller = &d.root->AddComponent<game::CaveDoorController>();
  d.controller->caveOpenDoor = &OPEN_DOOR;
  d.controller->playerEnterObject = Ref<GameObject>(d.enter);
  d.controller->playerEnterPointController = Ref<game::PlayerEnterPointController>(d.point);
  d.controller->isRight = isRight;
  scene().EndBuild();
  return d;
}

void LevelWorld::Walk(int steps, bool right) {
  const int32_t key = right ? KEY_D : KEY_A;
  // One frame lasts exactly one physics step, so the step count is also the number of steps the
  // key is held.
  for (int i = 0; i < steps; ++i) Frame(STEP, [key](platform::Input& in) { in.SetKey(key, true); });
}

GameObject& LevelWorld::AddSolid(const std::string& name, const std::string& tag, platform::Vec2 at) {
  GameObject& object = ts.Object(name);
  object.tag = tag;
  object.transform().SetPosition(at);
  // Gravity keeps its default, so the object falls unless the caller turns it off.
  object.AddComponent<platform::Body>().SetConstraints(platform::Body::FREEZE_ROTATION);
  object.AddComponent<platform::BoxCollider>().SetSize({0.5f, 0.5f});
  return object;
}

std::vector<GameObject*> LevelWorld::Coins() {
  std::vector<GameObject*> coins;
  scene().ForEachObject([&](GameObject& o) {
    // The template carries the same tag as its copies, so it is ruled out by its parent as well as
    // by being inactive.
    if (o.CompareTag("CoinTag") && o.activeInHierarchy() && !o.transform().IsChildOf(coinTemplates->transform())) {
      coins.push_back(&o);
    }
  });
  return coins;
}

int LevelWorld::LinesSince(size_t mark, const std::string& line) {
  const auto& lines = ts.log().captured();
  int count = 0;
  // Counts exact matches only, from the mark onward; a mark at the end of the log gives 0.
  for (size_t i = mark; i < lines.size(); ++i) count += lines[i] == line;
  return count;
}

int LevelWorld::CountCoins() { return static_cast<int>(Coins().size()); }

}  // namespace cavekey::testing
