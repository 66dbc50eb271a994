#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdUnitIds.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/HouseAdOverlay.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/StandInAds.h"
#include "support/TestScene.h"

namespace platform {
namespace {

constexpr const char* UNIT = "test-interstitial-android";

TEST(StandInAdsTest, ModesNameTheirStandIns) {
  for (const char* mode : {"none", "house", "always-loaded"}) {
    auto sdk = AdsSdk::Create(mode, nullptr);
    ASSERT_TRUE(sdk) << mode;
    // The cast is unchecked, so it relies on Create returning a StandInAds for each of these three
    // modes.
    EXPECT_EQ(static_cast<StandInAds&>(*sdk).network(), mode);
  }
  // An unknown mode gives a null pointer, which callers have to test for.
  EXPECT_FALSE(AdsSdk::Create("elsewhere", nullptr));
}

TEST(StandInAdsTest, LoadingAndShowingFollowEachStandIn) {
  struct Row {
    const char* mode;
    double secondsWaited;
    bool loaded;
  };
  // The two house rows close in on its wait: not ready after 1.4 seconds, ready after 1.5.
  for (const Row& row :
       {Row{"none", 100, false}, Row{"always-loaded", 0, true}, Row{"house", 1.4, false}, Row{"house", 1.5, true}}) {
    SCOPED_TRACE(std::string(row.mode) + " after " + std::to_string(row.secondsWaited));
    auto sdk = AdsSdk::Create(row.mode, nullptr);
    auto& standIn = static_cast<StandInAds&>(*sdk);
    std::string status;
    sdk->Initialize([&](const InitializationStatus& s) { status = s.ToString(); });
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // status begins with the mode's name.
    EXPECT_EQ(status.rfind(std::string(row.mode) + ": ", 0), 0u) << status;

    auto ad = sdk->CreateInterstitial(UNIT);
    EXPECT_FALSE(ad->IsLoaded());
    ad->Load(AdRequest{});
    // Subtracting 1e-9 keeps rounding in t from adding a step: 1.4 gives 14 steps, 1.5 gives 15,
    // and 0 gives none, so always-loaded has to be ready from Load alone.
    for (double t = 0; t < row.secondsWaited - 1e-9; t += 0.1) standIn.Advance(0.1);
    EXPECT_EQ(ad->IsLoaded(), row.loaded);
    // Show reports whether there was an advert to show and uses it up. A refused Show is not
    // counted in shows, while the load request counts in either case.
    EXPECT_EQ(ad->Show(), row.loaded);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(standIn.shows(), row.loaded ? 1 : 0);
    EXPECT_EQ(standIn.loadRequests(), 1);
  }
}

TEST(StandInAdsTest, NoneSaysItHasNoAdverts) {
  auto sdk = AdsSdk::Create("none", nullptr);
  std::string status;
  sdk->Initialize([&](const InitializationStatus& s) { status = s.ToString(); });
  EXPECT_EQ(status, "none: not available (no adverts in this build)");
}

class HouseOverlayTest : public ::testing::Test {
 protected:
  // Install comes before the overlay is added, and the panel starts inactive, so nothing is open
  // until an advert is shown.
  HouseOverlayTest() {
    house.Install(scene.services());
    GameObject& root = scene.Object("HouseAdvert");
    GameObject& panel = scene.Object("Panel", &root);
    panel.SetActive(false);
    overlay = &root.AddComponent<HouseAdOverlay>();
    overlay->panel = panel;
  }
  // Declared before the scene and therefore destroyed after it, so house outlives the overlay that
  // lives in the scene.
  HouseAds house;
  cavekey::testing::TestScene scene;
  HouseAdOverlay* overlay = nullptr;
};

TEST_F(HouseOverlayTest, TheOverlayClockLoadsInRealTimeEvenWhenPaused) {
  auto ad = house.CreateInterstitial(UNIT);
  ad->Load(AdRequest{});
  scene.scene().SetTimeScale(0);
  // The wait ends exactly on frame 90, which is 1.5 seconds at 60 frames a second. A time scale of
  // 0 must not hold it up.
  scene.Frames(89);
  EXPECT_FALSE(ad->IsLoaded());
  scene.Frames(1);
  EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(HouseOverlayTest, ShowingOpensTheOverlayAndCloseHidesIt) {
  auto ad = house.CreateInterstitial(UNIT);
  ad->Load(AdRequest{});
  scene.Frames(95);
  ASSERT_TRUE(ad->Show());
  EXPECT_TRUE(overlay->isOpen());
  overlay->Close();
  EXPECT_FALSE(overlay->isOpen());
  EXPECT_TRUE(scene.log().Contains("House advert closed"));
  // The first Show used the advert up; another needs a new Load.
  EXPECT_FALSE(ad->Show());
}

TEST_F(HouseOverlayTest, AnOverlayGoneWithItsSceneIsForgotten) {
  // Clearing the scene destroys the overlay, and house must then return null for it. No overlay is
  // left to run the clock, so the test advances it by hand, and the advert can still be loaded and
  // shown.
  scene.scene().Clear();
  EXPECT_EQ(house.overlay(), nullptr);
  auto ad = house.CreateInterstitial(UNIT);
  ad->Load(AdRequest{});
  house.Advance(2);
  EXPECT_TRUE(ad->Show());
}

// Any network's own form passes; what could break a log line or a request does not.
TEST(AdUnitIdsTest, AcceptsAnyPrintableIdWithoutSpaces) {
  // The row with an embedded zero passes its length of 7, because a plain literal would end at the
  // zero and become the valid id "unit". The last two rows mark the limits of printable ASCII: the
  // control code 0x7f and a letter encoded in bytes above it.
  struct Row {
    std::string id;
    bool ok;
  };
  // The second is the form older scenes store.
  for (const Row& row :
       {Row{UNIT, true}, Row{"ca-app-pub-1234567890123456/9876543210", true}, Row{"1234567890123456_987654321", true},
        Row{"~!x", true}, Row{"", false}, Row{"unit id", false}, Row{"unit\tid", false}, Row{"unit\n", false},
        Row{std::string("unit\0id", 7), false}, Row{"unit\x7f", false}, Row{"einheit\xc3\xa4", false}}) {
    EXPECT_EQ(AdUnitIds::IsWellFormed(row.id), row.ok) << row.id;
  }
}

}  // namespace
}  // namespace platform
