#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "platform/ad_presenter.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace platform {

/// Draws the simulated ads with the UI: the interstitial as a friendly full-screen card (a
/// picture, a short line and a big close button) on an overlay canvas above everything, and
/// each banner as a plain strip at its edge of the screen. The card's backdrop catches every
/// tap, so nothing under it can be pressed while it shows. Both are kept across scene loads
/// until the network takes them down.
class UiAdPresenter : public AdPresenter {
 public:
  /// Above every canvas of the game.
  static constexpr int kSortingOrder = 30000;
  /// Banner sizes are density-independent pixels; the banner's canvas counts this many units
  /// along the screen's short side, which is Screen::kShortSideDp of them.
  static constexpr float kShortSideUnits = 768;
  static constexpr float kCanvasUnitsPerDp = kShortSideUnits / engine::Screen::kShortSideDp;

  explicit UiAdPresenter(engine::World& world, std::string cardPicture = "Feedback/star");
  ~UiAdPresenter() override;
  UiAdPresenter(const UiAdPresenter&) = delete;
  UiAdPresenter& operator=(const UiAdPresenter&) = delete;

  void ShowInterstitialCard(std::function<void()> closePressed) override;
  void HideInterstitialCard() override;
  void ShowBanner(const BannerView& banner) override;
  void HideBanner(const BannerView& banner) override;

  engine::GameObject* card() const { return _card.Get(); }
  engine::GameObject* bannerStrip(const BannerView& banner) const;

 private:
  engine::GameObject& CreateOverlay(const std::string& name, engine::Vec2 referenceResolution);
  void Remove(engine::Ref<engine::GameObject>& object);

  engine::World& _world;
  std::string _cardPicture;
  engine::Ref<engine::GameObject> _card;
  std::map<const BannerView*, engine::Ref<engine::GameObject>> _banners;
};

}  // namespace platform
