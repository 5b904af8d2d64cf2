#pragma once

#include "platform/ad.h"

namespace platform {

/// A full-screen ad shown between two moments of play. It can be shown once: after it closed
/// it is used up and IsLoaded() stays false until it is loaded again.
class InterstitialAd : public Ad {
 public:
  InterstitialAd(AdNetwork& network, std::string adUnitId) : Ad(network, std::move(adUnitId)) {}
  ~InterstitialAd() override { Destroy(); }

  bool IsLoaded() const { return _state == State::Loaded; }
  bool IsShowing() const { return _state == State::Showing; }
  /// Shows the loaded ad; does nothing (and warns the developer) when it is not loaded.
  void Show();

  // Raised on the main thread, at the start of a frame.
  Event<const InterstitialAd&, const AdEventArgs&> OnAdLoaded;
  Event<const InterstitialAd&, const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
  Event<const InterstitialAd&, const AdEventArgs&> OnAdOpening;
  Event<const InterstitialAd&, const AdEventArgs&> OnAdClosed;

 private:
  friend class AdNetwork;
  enum class State { Idle, Loaded, Showing, Used };
  void LoadFinished(bool filled, const std::string& message) override;
  void Destroyed() override;
  /// The network took the card off the screen.
  void Closed();

  State _state = State::Idle;
};

}  // namespace platform
