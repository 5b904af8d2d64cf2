#pragma once

namespace engine {
class World;
}

namespace game {

/// When an idle child is shown the hint: a hint is armed or not, and is due once the child has
/// been idle for longer than its idle time, on the game clock less any time spent under an
/// interstitial (the child cannot act on what a card hides). The activity decides what arms,
/// disarms and counts as acting; showing a hint usually disarms it or touches it.
class IdleHint {
 public:
  explicit IdleHint(double idleSeconds) : _idleSeconds(idleSeconds) {}

  /// The hint may show again, counting the idle time from now.
  void Arm(const engine::World& world);
  /// The hint may show again, counting the idle time from the child's last act.
  void Rearm() { _armed = true; }
  /// No hint until armed again.
  void Disarm() { _armed = false; }
  /// The child acted: the idle time counts from now, armed or not.
  void Touch(const engine::World& world);
  /// Armed and idle for longer than the idle time. Asked every frame while the hint waits: until
  /// it is due, it also tells the world's frame schedule when it will be, so a still screen
  /// sleeps until then and wakes in time to show it.
  bool Due(engine::World& world) const;

  bool armed() const { return _armed; }
  double idleSeconds() const { return _idleSeconds; }

 private:
  double _idleSeconds;
  double _since = 0;
  bool _armed = false;
};

}  // namespace game
