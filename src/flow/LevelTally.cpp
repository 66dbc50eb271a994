/*
 * Counts what a level holds and what has been taken from it by walking its object tree, and times
 * the run. Begin must come first: it sets the level, zeroes the clock and reads the earlier
 * record. While running, Figures recounts the tree at each call; Stop freezes the last count,
 * which Figures then returns. The static methods need no running tally, so other code can ask them
 * about a level that is not in play.
 */
#include "flow/LevelTally.h"

#include <functional>

#include "flow/Constants.h"
#include "flow/Findable.h"
#include "flow/Foe.h"
#include "flow/GameManager.h"
#include "flow/GameState.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/data/LevelRoot.h"

namespace game {

namespace {

constexpr const char* DEFAULT_LOOK = "hills";

// Depth first, a parent before its children; the root itself is not visited. Inactive objects are
// visited too, so the visitor has to filter them.
void ForEachBelow(const platform::GameObject& root, const std::function<void(const platform::GameObject&)>& visit) {
  for (const platform::Transform* child : root.transform().children()) {
    const platform::GameObject& object = child->gameObject();
    visit(object);
    ForEachBelow(object, visit);
  }
}

}  // namespace

void LevelTally::Describe(platform::TypeBuilder<LevelTally>& t) {
  t.Private("levelIndex", &LevelTally::levelIndex_);
  t.Private("levelName", &LevelTally::levelName_);
  t.Private("look", &LevelTally::look_);
  t.Private("seconds", &LevelTally::seconds_);
  t.Private("running", &LevelTally::running_);
  t.Private("figures", &LevelTally::keys_);
  t.Private("taken", &LevelTally::taken_);
  t.Private("of", &LevelTally::of_);
}

GameManager* LevelTally::Manager() const { return gameObject().GetComponent<GameManager>(); }

void LevelTally::Begin(const platform::GameObject& level, int levelIndex) {
  // The reference takes a non-const pointer, hence the cast; the tally itself only reads the level
  // through it.
  level_ = platform::Ref<platform::GameObject>(const_cast<platform::GameObject*>(&level));
  levelIndex_ = levelIndex;
  levelKey_ = level.name;
  levelName_ = NameOf(level, levelIndex);
  look_ = LookOf(level);
  seconds_ = 0;
  running_ = true;
  // With no coins taken yet, this is the level's starting content. It also gives the record its
  // list of figures, so it has to be counted before the read.
  const TallyFigures now = Count(level, 0);
  before_ = LevelRecords::Read(scene().settings(), levelKey_, now);
  Dump(now);
}

void LevelTally::Stop() {
  if (!running_) return;
  // Taken while running_ is still true, since Figures returns stopped_ itself once it is false. A
  // second Stop returns early and keeps the first snapshot.
  stopped_ = Figures();
  running_ = false;
  Dump(stopped_);
}

void LevelTally::Update() {
  const GameManager* manager = Manager();
  // The clock moves only in the PLAYING state, so a tally still running in another state gains no
  // time.
  if (!running_ || !manager || manager->gameState != GameState::PLAYING) return;
  seconds_ += time().deltaTime;
}

TallyFigures LevelTally::Figures() const {
  if (!running_) return stopped_;
  const platform::GameObject* level = level_.Get();
  const GameManager* manager = Manager();
  // Coins taken come from the manager, because the tree shows only those still lying. If the level
  // object is gone, the list is empty.
  return level ? Count(*level, manager ? manager->coinCount() : 0) : TallyFigures{};
}

TallyFigures LevelTally::Count(const platform::GameObject& level, int coinsTaken) {
  // The total starts at the coins taken, and the walk adds those still lying: 38 taken and 20 left
  // give 38 / 58.
  TallyFigure coins{"coins", "Coins", coinsTaken, coinsTaken};
  TallyFigure enemies{"enemies", "Enemies", 0, 0};
  TallyFigure secrets{"secrets", "Secrets", 0, 0};
  ForEachBelow(level, [&](const platform::GameObject& object) {
    // A coin still lying in the level, hanging or spilled; a taken one is on its way out.
    if (object.CompareTag(Constants::COIN_TAG) && object.activeSelf() && !object.destroyRequested()) ++coins.of;
    // Foes and findables are recognised by interface, whatever their concrete type. A defeated foe
    // stays in the total only while its component is still in the tree.
    for (const auto& component : object.components()) {
      if (const auto* foe = dynamic_cast<const Foe*>(component.get())) {
        ++enemies.of;
        if (foe->IsDefeated()) ++enemies.taken;
      }
      if (const auto* secret = dynamic_cast<const Findable*>(component.get())) {
        ++secrets.of;
        if (secret->IsFound()) ++secrets.taken;
      }
    }
  });
  // The panels and the records take every figure this list holds; a level without
  // secrets shows no "0 / 0" for them.
  TallyFigures figures{coins, enemies};
  if (secrets.of > 0) figures.push_back(secrets);
  return figures;
}

LevelRecord LevelTally::RecordOf(const platform::GameObject& level) {
  // Only the keys, labels and totals of this count matter to the read; for a level never won, the
  // totals shown are those counted here.
  return LevelRecords::Read(level.scene().settings(), level.name, Count(level, 0));
}

std::string LevelTally::NameOf(const platform::GameObject& level, int levelIndex) {
  const auto* root = level.GetComponent<platform::LevelRoot>();
  if (root && !root->levelName.empty()) return root->levelName;
  // Indexes start at 0, so an unnamed first level is "Level 1".
  return "Level " + std::to_string(levelIndex + 1);
}

// The look is the level's Backdrop's, named as content names it, so the flow need not know
// the scenery's code.
std::string LevelTally::LookOf(const platform::GameObject& level) {
  std::string look = DEFAULT_LOOK;
  const platform::TypeRegistry& registry = platform::TypeRegistry::Instance();
  const platform::DumpContext context{level.scene()};
  // The walk does not stop at a match: with several backdrops the last one visited decides, and a
  // level with none keeps the default look.
  ForEachBelow(level, [&](const platform::GameObject& object) {
    for (const auto& component : object.components()) {
      const platform::TypeInfo* info = registry.Of(*component);
      if (!info || info->name != "Backdrop") continue;
      if (const platform::FieldInfo* field = info->FindField("look")) {
        const auto value = field->Dump(*component, context);
        if (value.is_string()) look = value.get<std::string>();
      }
    }
  });
  return look;
}

// Fills three parallel lists, where one position means the same figure in each. Begin and Stop
// call this, so during play the lists still hold the starting figures.
void LevelTally::Dump(const TallyFigures& figures) {
  keys_.clear();
  taken_.clear();
  of_.clear();
  for (const TallyFigure& f : figures) {
    keys_.push_back(f.key);
    taken_.push_back(f.taken);
    of_.push_back(f.of);
  }
}

}  // namespace game
