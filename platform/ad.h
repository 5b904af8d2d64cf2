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

  const std::string& adUnitId() const { return adUnitId_; }
  /// Asks the network for an ad; "loaded" or "failed to load" is raised in a later frame.
  void LoadAd(const AdRequest& request);
  /// Ends the ad: it leaves the screen and raises nothing more.
  void Destroy();
  bool destroyed() const { return destroyed_; }

 protected:
  Ad(AdNetwork& network, std::string adUnitId)
      : network_(network), adUnitId_(std::move(adUnitId)) {}
  friend class AdNetwork;
  /// On the main thread, when the network answers a load.
  virtual void LoadFinished(bool filled, const std::string& message) = 0;
  virtual void Destroyed() {}

  AdNetwork& network_;

 private:
  std::string adUnitId_;
  bool destroyed_ = false;
};

}  // namespace platform
