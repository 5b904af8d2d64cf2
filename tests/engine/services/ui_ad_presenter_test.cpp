/*
 * Drives ads through an AdNetwork and checks the scene objects that its presenter builds for them.
 * The fixture hands the presenter to the network, so each test acts on the ad and then looks at
 * the result through the presenter, the card or strip, and the world. Time moves only when the
 * harness steps it, which is why frames are stepped between an action and its check.
 */
#include "engine/services/ui_ad_presenter.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/services/ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

class UiAdPresenterTest : public ::testing::Test {
 protected:
  // The raw presenter pointer is taken before the move, because ui is empty afterwards. From then
  // on the network's side owns the presenter and this pointer only observes it.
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
  // The card must be gone both from the presenter and from the world by name once this frame has
  // run.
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
  // Anchor and pivot both at y = 0 put the strip's lower edge on its parent's bottom edge, so its
  // height grows upwards.
  EXPECT_EQ(strip->anchorMin().y, 0);
  EXPECT_EQ(strip->pivot().y, 0);
  EXPECT_FLOAT_EQ(strip->sizeDelta().y, 50 * UiAdPresenter::kCanvasUnitsPerDp);

  banner->Destroy();
  h.StepFrames(1);
  EXPECT_EQ(presenter->bannerStrip(*banner), nullptr);
  EXPECT_EQ(h.world().Find("AdBannerStrip"), nullptr);
}
