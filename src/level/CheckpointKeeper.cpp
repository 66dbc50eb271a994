/*
 * Saves and restores progress at a flag through integer settings. LevelStarted lists the level's
 * coins and crates, FlagRaised stores which of them are used up as bits in that order, and after a
 * reload ContinueAt reads the bits against a freshly built list. The two lists must therefore come
 * out in the same order. Starting a level without a pending Continue, or winning it, forgets the
 * flag.
 */
#include "level/CheckpointKeeper.h"

#include <functional>
#include <string>

#include "flow/Constants.h"
#include "flow/GameManager.h"
#include "level/CheckpointController.h"
#include "level/CoinController.h"
#include "level/CrateController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/core/SettingsBatch.h"

namespace game {

namespace {

// Matches the width of the int32_t setting that holds each word of bits.
constexpr int BITS = 32;

// Visits a parent before its children, in child order. A flag's place in this list is what gets
// stored, so reordering a level's checkpoints changes which flag a saved number means.
template <class T>
void Collect(platform::GameObject& object, std::vector<platform::GameObject*>& found) {
  if (object.GetComponent<T>()) found.push_back(&object);
  for (platform::Transform* child : object.transform().children()) Collect<T>(child->gameObject(), found);
}

// The level's coins and crates as the level builds them: coins thrown later by a crate
// are parented to the level too, so the list is taken when the level starts.
std::vector<platform::GameObject*> Sources(platform::GameObject& level) {
  std::vector<platform::GameObject*> found;
  const std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& object) {
    if (object.GetComponent<CoinController>() || object.GetComponent<CrateController>()) found.push_back(&object);
    for (platform::Transform* child : object.transform().children()) walk(child->gameObject());
  };
  walk(level);
  return found;
}

std::string TakenKey(int word) { return CheckpointKeeper::TAKEN_PREF + std::to_string(word); }

// A coin taken is gone; a crate broken has given its coins, even while it still fades.
bool UsedUp(const platform::Ref<platform::GameObject>& source) {
  const platform::GameObject* object = source.Get();
  if (!object || object->destroyRequested()) return true;
  const auto* crate = object->GetComponent<CrateController>();
  return crate && crate->health() <= 0;
}

}  // namespace

void CheckpointKeeper::Describe(platform::TypeBuilder<CheckpointKeeper>& t) {
  t.Private("level", &CheckpointKeeper::level_);
  t.Operation("ClickOnContinue", &CheckpointKeeper::ClickOnContinue);
}

GameManager* CheckpointKeeper::Manager() const { return gameObject().GetComponent<GameManager>(); }

int32_t CheckpointKeeper::Stored(const std::string& key) const { return scene().settings().GetInt(key); }

void CheckpointKeeper::Put(const std::string& key, int32_t value) const {
  platform::Settings& settings = scene().settings();
  if (value == 0 && !settings.HasKey(key)) return;
  settings.SetInt(key, value);
}

// flagLevel() is -1 when 0 is stored, so the check on level keeps a level of -1 from matching "no
// flag".
bool CheckpointKeeper::HasFlag(int level) const { return level >= 0 && flagLevel() == level && Stored(FLAG_PREF) > 0; }

void CheckpointKeeper::ClickOnContinue() {
  if (GameManager* manager = Manager(); !manager || !HasFlag(manager->currentLevelIndex())) return;
  {
    // The inner scope ends the batch before the reload is requested. Both keys are set: one asks
    // for the restart, the other tells LevelStarted to keep the flag.
    platform::SettingsBatch continuing(scene().settings());
    Put(CONTINUE_PREF, 1);
    Put(Constants::RESTART_CLICK_PREF, 1);
  }
  scene().RequestReload();
}

void CheckpointKeeper::FlagRaised(const CheckpointController& flag) {
  platform::GameObject* level = levelObject_.Get();
  GameManager* manager = Manager();
  if (!level || !manager || !flag.transform().IsChildOf(level->transform())) return;
  std::vector<platform::GameObject*> flags;
  Collect<CheckpointController>(*level, flags);
  int index = 0;
  while (index < static_cast<int>(flags.size()) && flags[index] != &flag.gameObject()) ++index;
  // Leaves before any key is touched, so the previously stored flag stays as it was.
  if (index == static_cast<int>(flags.size())) return;
  // One write: a kill at any moment leaves the old flag or this one, never a mix.
  platform::SettingsBatch raised(scene().settings());
  Put(LEVEL_PREF, level_ + 1);
  Put(FLAG_PREF, index + 1);
  Put(COINS_PREF, manager->coinCount());
  // Rounds up to whole words: 33 sources need (33 + 31) / 32 = 2.
  const int words = (static_cast<int>(sources_.size()) + BITS - 1) / BITS;
  for (int word = 0; word < words; ++word) {
    uint32_t bits = 0;
    for (int bit = 0; bit < BITS && word * BITS + bit < static_cast<int>(sources_.size()); ++bit) {
      // Source 37 lands in word 1 as bit 5. ContinueAt splits the index the same way, so both must
      // change together.
      if (UsedUp(sources_[word * BITS + bit])) bits |= 1u << bit;
    }
    Put(TakenKey(word), static_cast<int32_t>(bits));
  }
  for (int word = words; scene().settings().HasKey(TakenKey(word)); ++word) Put(TakenKey(word), 0);
}

void CheckpointKeeper::LevelStarted(int level, platform::GameObject& levelObject) {
  level_ = level;
  levelObject_ = platform::Ref<platform::GameObject>(levelObject);
  sources_.clear();
  // The position in sources_ is the bit number, so the list must not be reordered or added to
  // while the level runs.
  for (platform::GameObject* source : Sources(levelObject)) sources_.emplace_back(*source);
  const bool continuing = Stored(CONTINUE_PREF) == 1;
  if (continuing && HasFlag(level)) {
    // Cleared before continuing, so one click serves one reload; a later plain restart finds 0 and
    // forgets the flag.
    Put(CONTINUE_PREF, 0);
    ContinueAt(levelObject);
    return;
  }
  Forget();
}

void CheckpointKeeper::ContinueAt(platform::GameObject& levelObject) {
  std::vector<platform::GameObject*> flags;
  Collect<CheckpointController>(levelObject, flags);
  // HasFlag has already required a stored number above 0, so the index can't be negative here;
  // only the upper end needs checking.
  const int index = Stored(FLAG_PREF) - 1;
  GameManager* manager = Manager();
  if (index >= static_cast<int>(flags.size()) || !manager) {
    scene().log().Write("The stored checkpoint " + std::to_string(index + 1) + " is not in level " +
                        std::to_string(level_ + 1) + "; starting from its start");
    Forget();
    return;
  }
  for (int i = 0; i < static_cast<int>(sources_.size()); ++i) {
    // A word with bit 31 set is stored as a negative number; the cast brings back its bit pattern,
    // and the unsigned shift fills with zeros.
    const auto bits = static_cast<uint32_t>(Stored(TakenKey(i / BITS)));
    if ((bits >> (i % BITS)) & 1u) {
      // The crate is destroyed outright, not broken, so it doesn't spill again. Coins it threw
      // earlier aren't in sources_ and don't come back.
      if (platform::GameObject* source = sources_[i].Get()) scene().Destroy(*source);
    }
  }
  manager->SetCoinCount(Stored(COINS_PREF));
  auto* flag = flags[index]->GetComponent<CheckpointController>();
  // Shown before the hero is placed, so touching this flag on arrival finds it already raised.
  flag->ShowRaised();
  manager->PlaceHeroAt(flag->transform());
  scene().log().Write("Continue at checkpoint " + std::to_string(index + 1) + " with " +
                      std::to_string(manager->coinCount()) + " coins");
}

void CheckpointKeeper::LevelWon() { Forget(); }

void CheckpointKeeper::Forget() {
  platform::SettingsBatch forget(scene().settings());
  Put(CONTINUE_PREF, 0);
  Put(LEVEL_PREF, 0);
  Put(FLAG_PREF, 0);
  Put(COINS_PREF, 0);
  for (int word = 0; scene().settings().HasKey(TakenKey(word)); ++word) Put(TakenKey(word), 0);
}

}  // namespace game
