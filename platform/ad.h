#pragma once

#include <memory>
#include <string>

#include "platform/ad_types.h"
#include "platform/event.h"

namespace platform {

class AdNetwork;

/// What banners and interstitials share: an ad unit, a load that finishes later, and an end.
/// An ad must not outlive the network that made it.
class Ad : public std::enable_shared_from_this<Ad> {
 public:
  virtual ~Ad() = default;
  Ad(const Ad&) = delete;
  Ad& operator=(const Ad&) = delete;

  const std::string& adUnitId() const { return _adUnitId; }
  /// Asks the network for an ad; "loaded" or "failed to load" is raised in a later frame.
  void LoadAd(const AdRequest& request);
  /// Ends the ad: it leaves the screen and raises nothing more.
  void Destroy();
  bool destroyed() const { return _destroyed; }

 protected:
  Ad(AdNetwork& network, std::string adUnitId)
      : _network(network), _adUnitId(std::move(adUnitId)) {}
  friend class AdNetwork;
  /// On the main thread, when the network answers a load.
  virtual void LoadFinished(bool filled, const std::string& message) = 0;
  virtual void Destroyed() {}

  AdNetwork& _network;

 private:
  std::string _adUnitId;
  bool _destroyed = false;
};

}  // namespace platform
