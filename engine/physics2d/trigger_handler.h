#pragma once

namespace engine {

class Collider2D;

/// Hears trigger contacts of its object's colliders: a component of either object of an
/// overlapping pair (at least one of the two colliders is a trigger).
class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  /// Once when an overlap starts.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  /// Once when it ends: the colliders moved apart, or one was hidden, disabled or destroyed.
  /// `other` is null when the other collider no longer exists.
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
