#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "platform/ad_presenter.h"
#include "platform/ad_types.h"
#include "platform/banner_view.h"
#include "platform/interstitial_ad.h"

namespace engine {
class World;
}  // namespace engine

namespace platform {

struct AdNetworkOptions {
  double loadSeconds = 1.5;     // from a load request to its answer, in game time
  double autoCloseSeconds = 5;  // a shown interstitial closes itself after this long
  bool adsOff = false;          // every load fails: no banner, no interstitial
};

/// A simulated, child-safe ad network with the shape of a mobile ads SDK. Its only inventory is
/// the game's own friendly cards, rated G. The real SDK answers from its own threads; this one
/// answers after a delay of game time and, like any answer from outside the frame loop, posts
/// each event through the world's main-thread queue, so handlers run on the main thread at the
/// start of a frame.
class AdNetwork : public engine::System {
 public:
  static constexpr const char* kAdapterName = "simulated-kids-network";

  AdNetwork(engine::World& world, AdNetworkOptions options = {});
  ~AdNetwork() override;
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  void SetRequestConfiguration(RequestConfiguration configuration);
  const RequestConfiguration& requestConfiguration() const { return _configuration; }
  /// Starts the network; the completion action runs on the main thread in a later frame.
  void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  bool initialized() const { return _initialized; }

  /// "Ads off" (the --no-ads flag, development runs): loads made from now on fail.
  void SetAdsOff(bool off) { _options.adsOff = off; }
  /// Whoever looks after the child can turn ads off too; that choice sits beside the program's
  /// own, so allowing ads again never turns on what the program turned off.
  void SetAdsAllowed(bool allowed) { _allowed = allowed; }
  bool adsOff() const { return _options.adsOff || !_allowed; }
  const AdNetworkOptions& options() const { return _options; }

  std::shared_ptr<InterstitialAd> CreateInterstitial(std::string adUnitId);
  std::shared_ptr<BannerView> CreateBanner(std::string adUnitId, AdSize size, AdPosition position);

  void SetPresenter(std::unique_ptr<AdPresenter> presenter);
  AdPresenter* presenter() const { return _presenter.get(); }
  /// The interstitial on the screen now, if any.
  std::shared_ptr<InterstitialAd> showingInterstitial() const { return _showing.lock(); }
  /// The close button of the shown card (the presenter calls it; tests may too).
  void PressClose();

  /// Whether an interstitial card covers the screen in this frame, the frame it is taken down
  /// included (it is drawn until that frame ends). What plays against the clock stands still
  /// under it.
  bool CardCovers() const;
  /// Game time spent under cards so far, the card on the screen now included: the game clock
  /// minus this is the time the child could see the game.
  double SecondsUnderCards() const;

  void BeginFrame(engine::World& world) override;
  void AfterLateUpdate(engine::World& world) override;
  void ReportPending(const engine::World& world, engine::FrameSchedule& schedule) const override;

 private:
  friend class Ad;
  friend class InterstitialAd;

  void RequestLoad(Ad& ad);
  bool BeginShow(InterstitialAd& ad);
  void CloseShowing();
  void TakeCardDown();
  void Forget(Ad& ad);
  /// Runs the action on the main thread at the start of the next frame, if the ad still exists.
  void Deliver(Ad& ad, std::function<void(Ad&)> action);

  engine::World& _world;
  AdNetworkOptions _options;
  bool _allowed = true;
  RequestConfiguration _configuration;
  bool _initialized = false;
  std::unique_ptr<AdPresenter> _presenter;

  struct PendingLoad {
    std::weak_ptr<Ad> ad;
    double readyAt;
    bool filled;
  };
  std::vector<PendingLoad> _loads;
  std::weak_ptr<InterstitialAd> _showing;
  bool _cardShown = false;  // stays true if the shown ad is dropped, until the card is taken down
  double _shownAt = 0;
  double _closeAt = 0;
  double _secondsUnderClosedCards = 0;
  int _takenDownInFrame = -1;
  // Cleared when the network goes, so answers still queued for the main thread are dropped.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
