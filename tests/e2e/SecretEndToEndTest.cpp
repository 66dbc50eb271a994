// A secret through the real binary, on tests/maps/secret-room.tmj in place of level 1: a
// bank of earth over columns 14-19 that is not solid hides three coins and a health
// pickup. Walking in fades it and finds the secret, once, however often the hero comes
// back; what it hid can be taken.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/Binary.h"
#include "support/Headless.h"

namespace {

using cavekey::testing::CountLogLines;
using cavekey::testing::FindObject;
using cavekey::testing::InFreshFolder;
using cavekey::testing::RunHeadless;
using nlohmann::json;

constexpr const char* COVER = "/Levels/level-1/SecretCover";
constexpr const char* SECRET = "/Levels/level-1/Secret";

float CoverOpacity(const json& dump) {
  return (*FindObject(dump, COVER))["components"]["TilemapRenderer"]["color"][3].get<float>();
}

class SecretEndToEndTest : public InFreshFolder {};

TEST_F(SecretEndToEndTest, AFoundSecretCountsOnceAndShowsWhatItHid) {
  const auto content = cavekey::testing::CopyContentWithMap(folder / "content", "secret-room.tmj");
  // In, out to the left, and in again.
  const std::string script =
      "130 key Right down\n250 key Right up\n260 key Left down\n330 key Left up\n340 key Right down\n420 key Right "
      "up\n";
  const auto run = RunHeadless(folder, {.script = script,
                                        .frames = 440,
                                        .level = "1",
                                        .content = content,
                                        .traceEvery = 10,
                                        .extra = {"--ads", "none"}});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  const json* before = nullptr;
  for (const json& m : run.trace) {
    if (m["frame"] == 140) before = &m;
  }
  ASSERT_NE(before, nullptr);
  // Before: the cover stands whole in front of the hero and the pickups, its crack showing.
  EXPECT_TRUE((*FindObject(*before, COVER))["active"].get<bool>());
  EXPECT_FLOAT_EQ(CoverOpacity(*before), 1);
  EXPECT_GT((*FindObject(*before, COVER))["components"]["TilemapRenderer"]["sortingOrder"].get<int>(), 40);
  EXPECT_TRUE((*FindObject(*before, std::string(SECRET) + "/Hint"))["active"].get<bool>());
  EXPECT_FALSE((*FindObject(*before, SECRET))["components"]["SecretController"]["isFound"].get<bool>());

  // After: found once, the cover gone, the coins and the health pickup taken.
  EXPECT_EQ(CountLogLines(run.log, "Secret found: 1 of 1"), 1);
  EXPECT_EQ(CountLogLines(run.log, "Secret found"), 1);
  EXPECT_TRUE((*FindObject(run.state, SECRET))["components"]["SecretController"]["isFound"].get<bool>());
  EXPECT_FALSE((*FindObject(run.state, COVER))["active"].get<bool>());
  EXPECT_FLOAT_EQ(CoverOpacity(run.state), 0);
  EXPECT_EQ((*FindObject(run.state, "/GameManager"))["components"]["GameManager"]["coinCounter"], 3);
  EXPECT_EQ(FindObject(run.state, "/Levels/level-1/HealthPower"), nullptr);
  int played = 0;
  for (const json& sound : run.state["audio"]["sounds"]) played += sound["sound"] == "secret";
  EXPECT_EQ(played, 1);
}

}  // namespace
