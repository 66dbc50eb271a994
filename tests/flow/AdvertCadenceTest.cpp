/*
 * Pins down when a failed level shows an advert, when it asks for a new one and how the failure
 * counter moves. ScriptedAds stands in for the real SDK: it is installed into a scene's services
 * before the first frame, hands out adverts, and counts creations, loads and shows. Tests flip its
 * filled flag and compare those counts after each failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/AdsManager.h"
#include "flow/Constants.h"
#include "flow/FlowScene.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/InterstitialAd.h"

namespace game::testing {
namespace {

// An SDK whose adverts are loaded exactly when the test says so.
class ScriptedAds : public platform::AdsSdk {
 public:
  class Ad : public platform::InterstitialAd {
   public:
    Ad(ScriptedAds& sdk, std::string unit) : sdk_(sdk), unit_(std::move(unit)) {}
    const std::string& unitId() const override { return unit_; }
    // Only counts the request. Whether an advert is loaded depends on the filled flag, which
    // applies at once to every advert not yet shown.
    void Load(const platform::AdRequest&) override { ++sdk_.loads; }
    bool IsLoaded() const override { return sdk_.filled && !shown_; }
    bool Show() override {
      if (!IsLoaded()) return false;
      // An advert can be shown once. Load does not reset this, so another show needs a newly
      // created advert.
      shown_ = true;
      ++sdk_.shows;
      return true;
    }

   private:
    ScriptedAds& sdk_;
    std::string unit_;
    bool shown_ = false;
  };

  // Reports success before returning, so no test has to wait for the SDK to become ready.
  void Initialize(InitializationCallback done) override { done({"scripted", true, ""}); }
  std::shared_ptr<platform::InterstitialAd> CreateInterstitial(const std::string& unitId) override {
    ++created;
    return std::make_shared<Ad>(*this, unitId);
  }

  bool filled = false;
  int created = 0;
  int loads = 0;
  int shows = 0;
};

class AdvertCadenceTest : public ::testing::Test {
 protected:
  AdvertCadenceTest() { ads.Install(flow.services()); }

  void Fail() { flow.manager().LevelFailed(); }

  // Declared before the scene so that it is destroyed after it: the adverts the scene holds keep a
  // reference to this object.
  ScriptedAds ads;
  FlowScene flow{2};
};

TEST_F(AdvertCadenceTest, TheStartInitialisesTheSdkAndLoadsTheFirstAdvert) {
  flow.Frames(1);
  EXPECT_TRUE(flow.log().Contains("Ads status: scripted: ready"));
  EXPECT_EQ(ads.created, 1);
  EXPECT_EQ(ads.loads, 1);
  ASSERT_TRUE(flow.manager().advert());
  EXPECT_EQ(flow.manager().advert()->unitId(), Constants::ANDROID_INTERSTITIAL_ID);
}

TEST_F(AdvertCadenceTest, EachFailureFollowsTheCadence) {
  struct Row {
    // The counter before the failure under test; next is its value afterwards. It runs 0, 1, 2, 3
    // and then returns to 1, so 0 occurs only before the first failure.
    int counter;
    bool loaded;
    bool shown;
    bool loadRequested;
    int next;
  };
  const std::vector<Row> table = {
      {0, false, false, false, 1}, {0, true, true, false, 1},  {1, false, false, true, 2},  {1, true, false, false, 2},
      {2, false, false, true, 3},  {2, true, false, false, 3}, {3, false, false, false, 1}, {3, true, true, false, 1},
  };
  for (const Row& row : table) {
    ScriptedAds sdk;
    FlowScene scene(2);
    sdk.Install(scene.services());
    scene.Frames(1);
    scene.manager().ClickOnPlay();
    // With filled still false these failures show nothing and only raise the counter, to 3 at
    // most. The advert then becomes loaded or not just before the failure being measured.
    for (int i = 0; i < row.counter; ++i) scene.manager().LevelFailed();
    ASSERT_EQ(scene.manager().advertFailureCount(), row.counter);
    sdk.filled = row.loaded;
    // Starting up and the failures above have already requested loads, so only the difference is
    // compared.
    const int shows = sdk.shows;
    const int loads = sdk.loads;
    scene.manager().LevelFailed();
    SCOPED_TRACE("counter " + std::to_string(row.counter) + (row.loaded ? ", loaded" : ", not loaded"));
    EXPECT_EQ(sdk.shows - shows, row.shown ? 1 : 0);
    EXPECT_EQ(sdk.loads - loads, row.loadRequested ? 1 : 0);
    EXPECT_EQ(scene.manager().advertFailureCount(), row.next);
  }
}

TEST_F(AdvertCadenceTest, TwoFailuresForOneDeathShowThenReload) {
  ads.filled = true;
  flow.Frames(1);
  flow.manager().ClickOnPlay();
  Fail();
  Fail();
  EXPECT_EQ(ads.shows, 1);
  // One load at the start and one from the second failure, which finds the first advert already
  // used up.
  EXPECT_EQ(ads.loads, 2);
  EXPECT_EQ(flow.manager().advertFailureCount(), 2);
}

TEST_F(AdvertCadenceTest, EveryThirdFailureShowsWhenAdvertsKeepLoading) {
  ads.filled = true;
  flow.Frames(1);
  std::vector<int> showsAfter;
  for (int i = 0; i < 7; ++i) {
    Fail();
    showsAfter.push_back(ads.shows);
  }
  // The first failure shows, the second requests a replacement, the third only counts and the
  // fourth shows again, so shows fall on failures 1, 4 and 7.
  EXPECT_EQ(showsAfter, (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
}

TEST_F(AdvertCadenceTest, WithoutAnSdkFailuresStillCount) {
  FlowScene bare(2);
  bare.Frames(1);
  bare.manager().LevelFailed();
  bare.manager().LevelFailed();
  // With no SDK installed there is no advert to show, and the call must pass without effect.
  bare.manager().ShowInterstitial();
  EXPECT_EQ(bare.manager().advertFailureCount(), 2);
  EXPECT_FALSE(bare.manager().advert());
}

TEST_F(AdvertCadenceTest, ShowInterstitialShowsOnlyALoadedAdvert) {
  flow.Frames(1);
  flow.manager().ShowInterstitial();
  EXPECT_EQ(ads.shows, 0);
  ads.filled = true;
  flow.manager().ShowInterstitial();
  flow.manager().ShowInterstitial();
  EXPECT_EQ(ads.shows, 1);
}

TEST_F(AdvertCadenceTest, AdsManagerOnlyCreatesAnAdvert) {
  auto& manager = flow.Object("Ads").AddComponent<AdsManager>();
  flow.Frames(1);
  ASSERT_TRUE(manager.advert());
  EXPECT_EQ(manager.advert()->unitId(), Constants::ANDROID_INTERSTITIAL_ID);
  // The flow's own manager accounts for one advert and the only load; AdsManager adds a second
  // advert without requesting a load.
  EXPECT_EQ(ads.created, 2);
  EXPECT_EQ(ads.loads, 1);
}

}  // namespace
}  // namespace game::testing
