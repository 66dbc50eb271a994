#include <gtest/gtest.h>

#include <cstdint>

#include "flow/Constants.h"
#include "flow/FlowScene.h"

namespace game::testing {
namespace {

// A bank near the top of the 32-bit range must stay there, never wrap to a debt.
TEST(CoinBankTest, BankingCoinsSaturatesAtTheLargestStoredNumber) {
  FlowScene s{2};
  s.settings().SetInt(Constants::COIN_COUNTER_PREF, INT32_MAX - 1);
  s.Frames(1);
  s.manager().ClickOnPlay();
  for (int i = 0; i < 3; ++i) s.manager().IncrementCoinCounter();
  s.manager().LevelWin();
  s.manager().NextLevel();
  EXPECT_EQ(s.settings().GetInt(Constants::COIN_COUNTER_PREF), INT32_MAX);
  EXPECT_EQ(s.settings().GetInt(Constants::CURRENT_LEVEL_PREF), 1);
}

}  // namespace
}  // namespace game::testing
