#include "level/CoinGenerator.h"

#include "flow/SoundNames.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/Validator.h"
#include "platform/data/LevelRoot.h"

namespace game {

namespace {

// The level the generator stands in, if any.
platform::Transform* LevelOf(const platform::GameObject& object) {
  for (platform::Transform* at = object.transform().parent(); at; at = at->parent()) {
    if (at->gameObject().GetComponent<platform::LevelRoot>()) return at;
  }
  return nullptr;
}

}  // namespace

void CoinGenerator::Describe(platform::TypeBuilder<CoinGenerator>& t) {
  t.Field("coinObject", &CoinGenerator::coinObject);
}

void CoinGenerator::Start() {
  StartRoutine(BURST_DELAY, [this] { GenerateCoins(); });
}

// The coins outlive their crate but belong to its level: every level spans the same
// world box, so a coin left behind must not hang in the next level's air.
void CoinGenerator::GenerateCoins() {
  const platform::GameObject* coin = coinObject.Get();
  if (!coin) return;
  const int32_t count = scene().random().Range(MIN_COINS, MAX_COINS);
  const platform::Vec3 at = transform().position();
  platform::Transform* level = LevelOf(gameObject());
  for (int32_t i = 0; i < count; ++i) {
    platform::GameObject* copy = scene().Instantiate(*coin, at);
    if (copy && level) copy->transform().SetParent(level, true);
  }
  platform::Audio::Play(scene(), SoundNames::COIN_BURST, at.xy());
}

void CoinGenerator::Validate(platform::Validator& validator) const {
  const platform::GameObject* coin = coinObject.Get();
  if (coin && coin->activeInHierarchy()) {
    validator.Fault(*this, "coinObject", "the coin template must sleep under an inactive holder");
  }
}

}  // namespace game
