#include "platform/ad_network.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using namespace platform;
using testing_support::SceneHarness;

namespace {

// Records what the network asks to draw.
struct RecordingPresenter : AdPresenter {
  std::vector<std::string>* calls;
  std::function<void()> closePressed;
  explicit RecordingPresenter(std::vector<std::string>* c) : calls(c) {}
  void ShowInterstitialCard(std::function<void()> onClose) override {
    calls->push_back("show card");
    closePressed = std::move(onClose);
  }
  void HideInterstitialCard() override { calls->push_back("hide card"); }
  void ShowBanner(const BannerView& b) override { calls->push_back("show banner " + b.adUnitId()); }
  void HideBanner(const BannerView& b) override { calls->push_back("hide banner " + b.adUnitId()); }
};

class AdNetworkTest : public ::testing::Test {
 protected:
  AdNetworkTest() {
    AdNetworkOptions options;
    options.loadSeconds = 1.5;
    options.autoCloseSeconds = 4;
    network = &h.world().Add(std::make_unique<AdNetwork>(h.world(), options));
    auto recording = std::make_unique<RecordingPresenter>(&drawn);
    presenter = recording.get();
    network->SetPresenter(std::move(recording));
  }
  // Records each event of the interstitial with the game time it arrived at.
  void Listen(InterstitialAd& ad) {
    ad.OnAdLoaded.Subscribe([this](const InterstitialAd&, const AdEventArgs&) { Note("loaded"); });
    ad.OnAdFailedToLoad.Subscribe([this](const InterstitialAd&, const AdFailedToLoadEventArgs& e) {
      Note("failed: " + e.message);
    });
    ad.OnAdOpening.Subscribe(
        [this](const InterstitialAd&, const AdEventArgs&) { Note("opening"); });
    ad.OnAdClosed.Subscribe([this](const InterstitialAd&, const AdEventArgs&) { Note("closed"); });
  }
  void Note(const std::string& what) { events.push_back({what, h.time()}); }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.first);
    return names;
  }

  SceneHarness h;
  AdNetwork* network = nullptr;
  RecordingPresenter* presenter = nullptr;
  std::vector<std::string> drawn;
  std::vector<std::pair<std::string, double>> events;
};

}  // namespace

TEST_F(AdNetworkTest, AnInterstitialLoadsAfterTheDelayShowsOnceAndClosesItself) {
  auto ad = network->CreateInterstitial("unit");
  Listen(*ad);
  ad->LoadAd({});
  h.StepSeconds(1.4);
  EXPECT_FALSE(ad->IsLoaded());
  ASSERT_TRUE(h.RunUntil([&] { return ad->IsLoaded(); }, 0.2));
  EXPECT_EQ(EventNames(), std::vector<std::string>{"loaded"});

  ad->Show();
  const double shownAt = h.time();
  EXPECT_TRUE(ad->IsShowing());
  EXPECT_EQ(network->showingInterstitial(), ad);
  h.StepSeconds(3.9);
  EXPECT_TRUE(ad->IsShowing());
  h.StepSeconds(0.2);
  EXPECT_FALSE(ad->IsShowing());
  EXPECT_FALSE(ad->IsLoaded());  // used up
  ASSERT_EQ(EventNames(), (std::vector<std::string>{"loaded", "opening", "closed"}));
  EXPECT_NEAR(events[2].second - shownAt, 4.0, 0.05);
  EXPECT_EQ(drawn, (std::vector<std::string>{"show card", "hide card"}));

  LogCapture log;
  Log::SetEchoToStderr(false);
  ad->Show();  // a used ad shows nothing
  Log::SetEchoToStderr(true);
  h.StepSeconds(5);
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(log.Count(LogLevel::Warning, "not loaded"), 1);
}

TEST_F(AdNetworkTest, TheCloseButtonClosesTheCardAtOnceAndRaisesClosedOnce) {
  auto ad = network->CreateInterstitial("unit");
  Listen(*ad);
  ad->LoadAd({});
  h.StepSeconds(2);
  ad->Show();
  h.StepFrames(1);
  ASSERT_TRUE(presenter->closePressed);
  presenter->closePressed();
  presenter->closePressed();  // a second tap on the way out changes nothing
  EXPECT_FALSE(ad->IsShowing());
  EXPECT_EQ(EventNames(),
            (std::vector<std::string>{"loaded", "opening"}));  // closed comes next frame
  h.StepSeconds(6);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

// A window sleeps while nothing on its screen moves, until input or the next due time. A card
// shown on a still screen is due to close, so it wakes the window and closes on time with no tap.
TEST_F(AdNetworkTest, ACardOnAStillScreenWakesTheWindowAndClosesItselfOnTime) {
  auto ad = network->CreateInterstitial("unit");
  Listen(*ad);
  ad->LoadAd({});
  h.StepSeconds(2);
  ad->Show();
  const double shownAt = h.time();
  h.StepFrames(1);
  int frames = 0;
  // Stepped as the window's frame loop does: each frame comes after the whole wait asked for.
  while (ad->IsShowing() && frames < 10) {
    const std::optional<double> wait = h.world().frames().WaitFrom(h.time());
    ASSERT_TRUE(wait.has_value()) << "the card waits for a tap that may never come";
    h.StepFrames(1, static_cast<float>(std::max(*wait, double{SceneHarness::kFrame})));
    ++frames;
  }
  EXPECT_FALSE(ad->IsShowing());
  EXPECT_LE(frames, 2) << "the window slept through the card";
  EXPECT_NEAR(h.time() - shownAt, 4.0, 2 * SceneHarness::kFrame);
  h.StepFrames(1);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

// What plays against the clock stands still under a card: it covers the screen until the end of
// the frame it goes in, in which it is still drawn, and its time on the screen is counted.
TEST_F(AdNetworkTest, ACardCoversToTheEndOfItsLastFrameAndItsTimeIsCounted) {
  auto ad = network->CreateInterstitial("unit");
  ad->LoadAd({});
  h.StepSeconds(2);
  EXPECT_FALSE(network->CardCovers());
  EXPECT_EQ(network->SecondsUnderCards(), 0);
  ad->Show();
  EXPECT_TRUE(network->CardCovers());
  h.StepSeconds(1);
  EXPECT_NEAR(network->SecondsUnderCards(), 1.0, SceneHarness::kFrame);
  ASSERT_TRUE(h.RunUntil([&] { return !ad->IsShowing(); }, 3.5));  // it closes itself at 4 s
  EXPECT_TRUE(network->CardCovers()) << "the frame the card goes in still shows it";
  h.StepFrames(1);
  EXPECT_FALSE(network->CardCovers());
  const double under = network->SecondsUnderCards();
  EXPECT_NEAR(under, 4.0, SceneHarness::kFrame);
  h.StepSeconds(1);
  EXPECT_EQ(network->SecondsUnderCards(), under);
}

TEST_F(AdNetworkTest, OnlyOneInterstitialIsOnTheScreenAtATime) {
  auto first = network->CreateInterstitial("a");
  auto second = network->CreateInterstitial("b");
  first->LoadAd({});
  second->LoadAd({});
  h.StepSeconds(2);
  first->Show();
  LogCapture log;
  Log::SetEchoToStderr(false);
  second->Show();
  Log::SetEchoToStderr(true);
  EXPECT_FALSE(second->IsShowing());
  EXPECT_TRUE(second->IsLoaded());  // still there for later
  EXPECT_EQ(log.Count(LogLevel::Warning, "another interstitial"), 1);
}

TEST_F(AdNetworkTest, WithAdsOffEveryLoadFails) {
  network->SetAdsOff(true);
  auto ad = network->CreateInterstitial("unit");
  Listen(*ad);
  ad->LoadAd({});
  auto banner = network->CreateBanner("strip", AdSize::Banner(), AdPosition::Bottom);
  bool bannerFailed = false;
  banner->OnAdFailedToLoad.Subscribe(
      [&](const BannerView&, const AdFailedToLoadEventArgs&) { bannerFailed = true; });
  banner->LoadAd({});
  h.StepSeconds(3);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(EventNames(), std::vector<std::string>{"failed: ads are off"});
  EXPECT_TRUE(bannerFailed);
  EXPECT_FALSE(banner->IsVisible());
  EXPECT_TRUE(drawn.empty());
}

TEST_F(AdNetworkTest, AdsWithheldByAGrownUpFailAndAllowingThemNeverUndoesTheProgramsOff) {
  network->SetAdsAllowed(false);
  auto ad = network->CreateInterstitial("unit");
  Listen(*ad);
  ad->LoadAd({});
  h.StepSeconds(3);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_EQ(EventNames(), std::vector<std::string>{"failed: ads are off"});

  network->SetAdsAllowed(true);
  EXPECT_FALSE(network->adsOff());
  network->SetAdsOff(true);  // as --no-ads does
  network->SetAdsAllowed(true);
  EXPECT_TRUE(network->adsOff()) << "the program's own off stands";
}

TEST_F(AdNetworkTest, AnAdDestroyedOrDroppedHearsNothingMoreAndTakesItsCardAlong) {
  auto destroyed = network->CreateInterstitial("gone");
  Listen(*destroyed);
  destroyed->LoadAd({});
  ASSERT_TRUE(h.RunUntil([&] { return !h.world().mainThread().Empty(); }, 2));
  destroyed->Destroy();  // its answer is already on its way to the main thread
  h.StepSeconds(1);
  EXPECT_TRUE(events.empty());

  auto dropped = network->CreateInterstitial("dropped");
  dropped->LoadAd({});
  h.StepSeconds(2);
  dropped->Show();
  dropped.reset();
  h.StepFrames(1);
  EXPECT_EQ(drawn, (std::vector<std::string>{"show card", "hide card"}));
  EXPECT_EQ(network->showingInterstitial(), nullptr);
}

TEST_F(AdNetworkTest, ABannerShowsOnceLoadedUntilDestroyed) {
  auto banner = network->CreateBanner("strip", AdSize::Banner(), AdPosition::Bottom);
  banner->LoadAd({});
  h.StepSeconds(1);
  EXPECT_FALSE(banner->IsVisible());
  h.StepSeconds(1);
  EXPECT_TRUE(banner->IsVisible());
  EXPECT_EQ(banner->size().width, 320);
  EXPECT_EQ(banner->size().height, 50);
  banner->Destroy();
  EXPECT_FALSE(banner->IsVisible());
  EXPECT_EQ(drawn, (std::vector<std::string>{"show banner strip", "hide banner strip"}));
}

TEST_F(AdNetworkTest, InitializeCompletesOnTheMainThreadInALaterFrame) {
  int completions = 0;
  std::string adapter;
  network->Initialize([&](const InitializationStatus& status) {
    ++completions;
    adapter = status.adapter;
  });
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(network->initialized());
  h.StepFrames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(network->initialized());
  EXPECT_EQ(adapter, AdNetwork::kAdapterName);
}
