#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace game {

// Sleeps inside a crate; when the crate first breaks it wakes and spills 3 to 9 coins.
class CoinGenerator : public platform::Behaviour {
 public:
  static constexpr float BURST_DELAY = 0.2f;
  static constexpr int32_t MIN_COINS = 3;
  // Exclusive.
  static constexpr int32_t MAX_COINS = 10;

  static void Describe(platform::TypeBuilder<CoinGenerator>& t);

  platform::Ref<platform::GameObject> coinObject;

  void Start() override;
  void Validate(platform::Validator& validator) const override;

 private:
  void GenerateCoins();
};

}  // namespace game
