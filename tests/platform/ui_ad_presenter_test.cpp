#include "platform/ui_ad_presenter.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/ad_network.h"
#include "tests/support/layout_audit.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using namespace platform;
using testing_support::SceneHarness;

namespace {

class UiAdPresenterTest : public ::testing::Test {
 protected:
  UiAdPresenterTest() {
    h.LoadScene("PlayScene", [](World& w) { w.CreateObject("Panel"); });
    network = &h.world().Add(std::make_unique<AdNetwork>(h.world()));
    auto ui = std::make_unique<UiAdPresenter>(h.world());
    presenter = ui.get();
    network->SetPresenter(std::move(ui));
  }
  SceneHarness h;
  AdNetwork* network = nullptr;
  UiAdPresenter* presenter = nullptr;
};

}  // namespace

TEST_F(UiAdPresenterTest, TheCardCoversTheScreenAboveEverythingUntilItsButtonIsPressed) {
  auto ad = network->CreateInterstitial("unit");
  ad->LoadAd({});
  h.StepSeconds(2);
  ad->Show();
  GameObject* card = presenter->card();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->IsPersistent());
  EXPECT_EQ(card->GetComponent<Canvas>()->sortingOrder, UiAdPresenter::kSortingOrder);
  GameObject* backdrop = card->children().front().get();
  EXPECT_TRUE(backdrop->GetComponent<Image>()->raycastTarget);
  const RectTransform* cover = RectOf(*backdrop);
  EXPECT_EQ(cover->anchorMin().x, 0);
  EXPECT_EQ(cover->anchorMin().y, 0);
  EXPECT_EQ(cover->anchorMax().x, 1);
  EXPECT_EQ(cover->anchorMax().y, 1);

  h.world().LoadScene("PlayScene");  // the card stays over a scene change
  h.StepFrames(1);
  ASSERT_EQ(presenter->card(), card);

  auto* close = card->GetComponentInChildren<Button>();
  ASSERT_NE(close, nullptr);
  close->onClick.Invoke();
  h.StepFrames(1);
  EXPECT_FALSE(ad->IsShowing());
  EXPECT_EQ(presenter->card(), nullptr);
  EXPECT_EQ(h.world().Find("InterstitialAdCard"), nullptr);
}

TEST_F(UiAdPresenterTest, ABannerIsAStripAtTheBottomEdgeUntilDestroyed) {
  auto banner = network->CreateBanner("strip", AdSize::Banner(), AdPosition::Bottom);
  banner->LoadAd({});
  h.StepSeconds(2);
  GameObject* root = presenter->bannerStrip(*banner);
  ASSERT_NE(root, nullptr);
  RectTransform* strip = RectOf(*root->children().front());
  EXPECT_EQ(strip->anchorMin().y, 0);
  EXPECT_EQ(strip->pivot().y, 0);
  EXPECT_FLOAT_EQ(strip->sizeDelta().y, 50 * UiAdPresenter::kCanvasUnitsPerDp);

  banner->Destroy();
  h.StepFrames(1);
  EXPECT_EQ(presenter->bannerStrip(*banner), nullptr);
  EXPECT_EQ(h.world().Find("AdBannerStrip"), nullptr);
}

namespace {

// A card over a screen that is one big button, on a screen of the shape under test.
class CardOverAButton : public ::testing::TestWithParam<testing_support::ScreenShape> {
 protected:
  static constexpr double kAutoClose = 5;

  CardOverAButton() {
    testing_support::SetScreen(h.world(), GetParam());
    h.LoadScene("Under", [this](World& w) {
      GameObject& root = CreateUIObject(w, "Canvas");
      root.AddComponent<Canvas>().renderMode = RenderMode::ScreenSpaceOverlay;
      GameObject& under = CreateUIObject(w, "Under", &root.transform());
      RectOf(under)->Stretch();
      under.AddComponent<Image>();
      under.AddComponent<Button>().onClick.AddListener([this] { ++clicksUnder; });
    });
    AdNetworkOptions options;
    options.autoCloseSeconds = kAutoClose;
    network = &h.world().Add(std::make_unique<AdNetwork>(h.world(), options));
    auto ui = std::make_unique<UiAdPresenter>(h.world());
    presenter = ui.get();
    network->SetPresenter(std::move(ui));
  }
  std::shared_ptr<InterstitialAd> ShowCard() {
    auto ad = network->CreateInterstitial("unit");
    ad->LoadAd({});
    h.StepSeconds(2);
    ad->Show();
    return ad;
  }
  Vec2 Centre() const {
    const Vec2 size = {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    return size * 0.5f;
  }

  SceneHarness h;
  AdNetwork* network = nullptr;
  UiAdPresenter* presenter = nullptr;
  int clicksUnder = 0;
};

}  // namespace

// The card's close button is on the screen and takes a tap in the very first frame after the
// card opened; taps anywhere else on the card reach nothing under it.
TEST_P(CardOverAButton, TheCloseButtonTakesATapFromTheFirstFrameAndTheBodyTakesTheRest) {
  auto ad = ShowCard();
  const Vec2 screen = {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  for (const Vec2 at : {Centre(), Vec2{8, 8}, screen - Vec2{8, 8}}) h.TapAt(at);
  EXPECT_EQ(clicksUnder, 0);
  ASSERT_TRUE(ad->IsShowing());

  auto ad2 = network->CreateInterstitial("second");
  ad2->LoadAd({});
  network->PressClose();
  h.StepSeconds(2);
  ad2->Show();
  GameObject* close = h.world().Find("CloseButton");
  ASSERT_NE(close, nullptr);
  const Rect rect = testing_support::ScreenRectOf(h.world(), *close);
  EXPECT_GE(rect.x, 0);
  EXPECT_GE(rect.y, 0);
  EXPECT_LE(rect.x + rect.width, screen.x);
  EXPECT_LE(rect.y + rect.height, screen.y);
  h.TapAt({rect.x + rect.width / 2, rect.y + rect.height / 2});
  EXPECT_FALSE(ad2->IsShowing()) << "the first frame's tap on the close button";
  h.StepFrames(1);
  EXPECT_EQ(presenter->card(), nullptr);
  EXPECT_EQ(clicksUnder, 0);
}

// A tap pressed in the frame the card closes by itself is the card's; so is its release, after.
TEST_P(CardOverAButton, ATapInTheFrameTheCardClosesItselfReachesNothingUnderIt) {
  auto ad = ShowCard();
  const double closeAt = h.time() + kAutoClose;
  while (h.time() + SceneHarness::kFrame + 1e-9 < closeAt) h.StepFrames(1);
  ASSERT_TRUE(ad->IsShowing());
  h.PointerDown(Centre());
  EXPECT_FALSE(ad->IsShowing()) << "the card closed in the frame of the press";
  h.PointerUp(Centre());
  h.StepFrames(2);
  EXPECT_EQ(clicksUnder, 0);
  h.TapAt(Centre());
  EXPECT_EQ(clicksUnder, 1) << "once the card has gone, the screen is the child's again";
}

INSTANTIATE_TEST_SUITE_P(Screens, CardOverAButton,
                         ::testing::Values(testing_support::ScreenShape{"landscape", 1280, 768},
                                           testing_support::ScreenShape{"portrait", 720, 1280}),
                         [](const ::testing::TestParamInfo<testing_support::ScreenShape>& info) {
                           return std::string(info.param.name);
                         });
