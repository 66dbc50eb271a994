// How the panels and the ending write a time: minutes, seconds and tenths rounded up, and
// hours once the ending's best times added up pass one.
#include <gtest/gtest.h>

#include <string>

#include "flow/TallyText.h"

namespace {

struct TimeCase {
  int millis;
  const char* text;
};

class TallyTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TallyTimeTest, WritesTheTime) { EXPECT_EQ(game::TallyText::Time(GetParam().millis), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Times, TallyTimeTest,
                         ::testing::Values(TimeCase{0, "--"}, TimeCase{65300, "1:05.3"}, TimeCase{65301, "1:05.4"},
                                           TimeCase{3599900, "59:59.9"}, TimeCase{3599901, "1:00:00.0"},
                                           TimeCase{3723400, "1:02:03.4"}, TimeCase{36610000, "10:10:10.0"}));

}  // namespace
