#include "platform/ad_network.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace platform {

AdNetwork::AdNetwork(engine::World& world, AdNetworkOptions options)
    : _world(world), _options(options) {}

AdNetwork::~AdNetwork() {
  *_alive = false;
  // Presenter first: its card objects may already be gone with the scene.
  _presenter.reset();
}

void AdNetwork::SetRequestConfiguration(RequestConfiguration configuration) {
  _configuration = std::move(configuration);
}

void AdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  std::weak_ptr<bool> alive = _alive;
  _world.mainThread().Post([this, alive, onComplete = std::move(onComplete)] {
    if (alive.expired()) return;
    _initialized = true;
    if (onComplete) onComplete(InitializationStatus{kAdapterName});
  });
}

std::shared_ptr<InterstitialAd> AdNetwork::CreateInterstitial(std::string adUnitId) {
  return std::make_shared<InterstitialAd>(*this, std::move(adUnitId));
}

std::shared_ptr<BannerView> AdNetwork::CreateBanner(std::string adUnitId, AdSize size,
                                                    AdPosition position) {
  return std::make_shared<BannerView>(*this, std::move(adUnitId), size, position);
}

void AdNetwork::SetPresenter(std::unique_ptr<AdPresenter> presenter) {
  _presenter = std::move(presenter);
}

void AdNetwork::RequestLoad(Ad& ad) {
  // Every card of the inventory is rated G, so any rating limit is met; with ads off nothing is.
  _loads.push_back({ad.weak_from_this(), _world.clock().time + _options.loadSeconds, !adsOff()});
}

void AdNetwork::Deliver(Ad& ad, std::function<void(Ad&)> action) {
  std::weak_ptr<Ad> weak = ad.weak_from_this();
  std::weak_ptr<bool> alive = _alive;
  _world.mainThread().Post([weak, alive, action = std::move(action)] {
    if (alive.expired()) return;
    if (auto target = weak.lock(); target && !target->destroyed()) action(*target);
  });
}

void AdNetwork::BeginFrame(engine::World& world) {
  const double now = world.clock().time;
  std::erase_if(_loads, [&](const PendingLoad& load) {
    if (load.ad.expired()) return true;
    if (now + 1e-9 < load.readyAt) return false;
    const bool filled = load.filled;
    if (auto ad = load.ad.lock())
      Deliver(*ad,
              [filled](Ad& target) { target.LoadFinished(filled, filled ? "" : "ads are off"); });
    return true;
  });
}

void AdNetwork::AfterLateUpdate(engine::World& world) {
  // The card's time is checked after the frame's input has been handed out, so a tap in the
  // frame it closes still lands on the card, never on what lies under it.
  if (_cardShown && (_showing.expired() || world.clock().time + 1e-9 >= _closeAt)) CloseShowing();
}

void AdNetwork::ReportPending(const engine::World& /*world*/,
                              engine::FrameSchedule& schedule) const {
  // A still screen sleeps until something is due: the card must wake it to close itself.
  if (_cardShown) schedule.WakeAt(_closeAt);
}

bool AdNetwork::CardCovers() const {
  return _cardShown || _takenDownInFrame == _world.clock().frameCount;
}

double AdNetwork::SecondsUnderCards() const {
  return _secondsUnderClosedCards + (_cardShown ? _world.clock().time - _shownAt : 0);
}

bool AdNetwork::BeginShow(InterstitialAd& ad) {
  if (auto current = _showing.lock(); current && current.get() != &ad) {
    engine::Log::Warning("ads: another interstitial is on the screen; not showing " +
                         ad.adUnitId());
    return false;
  }
  _showing = std::static_pointer_cast<InterstitialAd>(ad.shared_from_this());
  _shownAt = _world.clock().time;
  _closeAt = _shownAt + _options.autoCloseSeconds;
  _cardShown = true;
  if (_presenter) _presenter->ShowInterstitialCard([this] { PressClose(); });
  Deliver(ad, [](Ad& target) {
    auto& i = static_cast<InterstitialAd&>(target);
    i.OnAdOpening.Raise(i, {});
  });
  return true;
}

void AdNetwork::PressClose() {
  if (_cardShown) CloseShowing();
}

void AdNetwork::TakeCardDown() {
  _secondsUnderClosedCards += _world.clock().time - _shownAt;
  _takenDownInFrame = _world.clock().frameCount;
  _showing.reset();
  _cardShown = false;
  if (_presenter) _presenter->HideInterstitialCard();
}

void AdNetwork::CloseShowing() {
  auto ad = _showing.lock();
  TakeCardDown();
  if (!ad) return;
  ad->Closed();
  Deliver(*ad, [](Ad& target) {
    auto& i = static_cast<InterstitialAd&>(target);
    i.OnAdClosed.Raise(i, {});
  });
}

void AdNetwork::Forget(Ad& ad) {
  // From an ad's destructor _showing has already expired; BeginFrame takes that card down.
  if (auto current = _showing.lock(); current.get() == &ad) TakeCardDown();
}

}  // namespace platform
