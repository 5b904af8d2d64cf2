#include "game/services/ads/interstitial_ads.h"

#include "game/services/ads/ad_banner.h"
#include "game/services/ads/ads_off.h"
#include "game/services/ads/ads_startup.h"
#include "tests/game/services/services_fixture.h"

using namespace engine;
using namespace platform;
using services_test::QuietLog;
using services_test::ServicesTest;

namespace {

// A play-scene visit: the dialogs' object carries the visit's InterstitialAds.
class InterstitialAdsTest : public ServicesTest {
 protected:
  void Visit() {
    h.LoadScene("PlayScene", [this](World& w) {
      ads = &w.CreateObject("Dialogs").AddComponent<game::InterstitialAds>();
    });
    h.StepFrames(1);
  }
  void WaitForLoad() {
    ASSERT_TRUE(h.RunUntil([&] { return ads->interstitial->IsLoaded(); }, 2));
  }

  game::InterstitialAds* ads = nullptr;
  int adClosed = 0;
};

}  // namespace

TEST_F(InterstitialAdsTest, NextBeforeTheAdLoadedGoesOnAtOnceAndLaterTheAdShowsFirst) {
  Visit();
  ads->ShowInterstitial([&] { ++adClosed; });
  EXPECT_EQ(adClosed, 1);
  EXPECT_TRUE(Events().empty());

  WaitForLoad();
  ads->ShowInterstitial([&] { ++adClosed; });
  EXPECT_EQ(adClosed, 1);  // waits for the ad
  EXPECT_EQ(Events(), std::vector<std::string>{"interstetial_shown"});
  ASSERT_TRUE(h.RunUntil([&] { return adClosed == 2; }, 6));  // closes itself after 5 s
  h.StepSeconds(10);
  EXPECT_EQ(adClosed, 2);                                // once per closed ad
  EXPECT_EQ(ads->interstitial->OnAdClosed.Count(), 0u);  // the handler left again
}

TEST_F(InterstitialAdsTest, AfterTheVisitsAdWasShownRequestsGoOnAtOnceAndLogNothing) {
  Visit();
  WaitForLoad();
  ads->ShowInterstitial([&] { ++adClosed; });
  network->PressClose();
  h.StepFrames(1);
  ASSERT_EQ(adClosed, 1);

  int menu = 0;
  ads->ShowInterstitial([&] { ++menu; });
  EXPECT_EQ(menu, 1);
  h.StepSeconds(10);  // never reloaded within the visit
  ads->ShowInterstitial([&] { ++menu; });
  EXPECT_EQ(menu, 2);
  EXPECT_EQ(adClosed, 1);
  EXPECT_EQ(Events(), std::vector<std::string>{"interstetial_shown"});
  EXPECT_EQ(ads->interstitial->OnAdClosed.Count(), 1u);  // subscribed at most once
}

TEST_F(InterstitialAdsTest, AnActionThatAsksForTheNextAdWhileItRunsIsSafe) {
  Visit();
  WaitForLoad();
  int second = 0;
  ads->ShowInterstitial([&] {
    ++adClosed;
    ads->ShowInterstitial([&] { ++second; });  // replaces the action that is running
  });
  network->PressClose();
  h.StepFrames(1);
  EXPECT_EQ(adClosed, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(InterstitialAdsTest, ANewVisitLoadsItsOwnAdAndALeftVisitRunsNothing) {
  Visit();
  WaitForLoad();
  ads->ShowInterstitial([&] { ++adClosed; });
  Visit();  // the scene goes while the card is up
  h.StepSeconds(6);
  EXPECT_EQ(adClosed, 0);
  EXPECT_EQ(network->showingInterstitial(), nullptr);

  WaitForLoad();
  ads->ShowInterstitial([&] { ++adClosed; });
  EXPECT_EQ(adClosed, 0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"interstetial_shown", "interstetial_shown"}));
}

TEST_F(InterstitialAdsTest, WithAdsOffEveryRequestGoesOnAtOnce) {
  network->SetAdsOff(true);
  EXPECT_TRUE(game::AdsOff(h.world()));
  Visit();
  h.StepSeconds(3);
  ads->ShowInterstitial([&] { ++adClosed; });
  EXPECT_EQ(adClosed, 1);
  EXPECT_TRUE(Events().empty());
}

TEST(InterstitialAdsWithoutNetwork, EveryRequestGoesOnAtOnceWithOneLine) {
  QuietLog log;
  testing_support::SceneHarness h;  // no platform services at all
  game::InterstitialAds* ads = nullptr;
  h.LoadScene("PlayScene", [&](World& w) {
    ads = &w.CreateObject("Dialogs").AddComponent<game::InterstitialAds>();
  });
  h.StepFrames(1);
  EXPECT_TRUE(game::AdsOff(h.world()));
  int adClosed = 0;
  ads->ShowInterstitial([&] { ++adClosed; });
  ads->ShowInterstitial([&] { ++adClosed; });
  EXPECT_EQ(adClosed, 2);
  EXPECT_EQ(log.capture.Count(LogLevel::Warning, "ad network"), 1);
}

TEST_F(ServicesTest, AdsStartupAsksForChildSafeAdsAndTheBannerSitsAtTheBottom) {
  h.LoadScene("ActivityMenuScene", [](World& w) {
    GameObject& o = w.CreateObject("Ads");
    o.AddComponent<game::AdsStartup>();
    o.AddComponent<game::AdBanner>();
  });
  h.StepSeconds(2);
  EXPECT_EQ(network->requestConfiguration().maxAdContentRating, "G");
  EXPECT_TRUE(network->initialized());
  EXPECT_FALSE(game::AdsOff(h.world()));

  auto* bannerComponent = h.world().FindObjectOfType<game::AdBanner>();
  ASSERT_TRUE(bannerComponent && bannerComponent->bannerView);
  std::shared_ptr<BannerView> banner = bannerComponent->bannerView;
  EXPECT_EQ(banner->adUnitId(), settings->bannerAdUnitId);
  EXPECT_EQ(banner->position(), AdPosition::Bottom);
  EXPECT_EQ(banner->size().width, AdSize::Banner().width);
  EXPECT_TRUE(banner->IsVisible());

  h.LoadScene("ActivityMenuScene");  // the scene goes, and its banner with it
  EXPECT_TRUE(banner->destroyed());
  EXPECT_FALSE(banner->IsVisible());
}
