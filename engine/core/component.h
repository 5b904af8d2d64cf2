#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

/// Behaviour attached to a game object. The lifecycle calls arrive only while the object is
/// active in the hierarchy (and, but for Awake, while the component is enabled):
/// Awake once, OnEnable each time it becomes live, Start before its first fixed step or update,
/// then FixedUpdate / Update / LateUpdate every step, OnDisable when it stops being live, and
/// OnDestroy once.
///
/// The per-frame calls are opt-in per type: a type that defines no FixedUpdate (nor Update, nor
/// LateUpdate), itself or through a base of its own, is never visited for it, so a scene's many
/// pictures, labels and buttons cost the frame nothing.
class Component : public Object {
 public:
  /// The per-frame calls a component takes, as bits.
  enum Phase : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
  /// The calls type T defines (or inherits from a type below Component).
  template <class T>
  static constexpr std::uint8_t PhasesOf() {
    return (Defines<decltype(&T::FixedUpdate)>() ? kFixedUpdate : 0) |
           (Defines<decltype(&T::Update)>() ? kUpdate : 0) |
           (Defines<decltype(&T::LateUpdate)>() ? kLateUpdate : 0);
  }

  ~Component() override = default;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  /// Starts a routine owned by this component's object: it runs at once until its first wait,
  /// stands still while the object is hidden, and ends when the component is destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// The game is about to end (the window closed, the system asked it to stop): the last
  /// chance to keep what is not yet on the disk. One more frame follows (World::Quit).
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;
  // A member pointer names the class that declares the function: Component's own does nothing.
  template <class MemberPointer>
  static constexpr bool Defines() {
    return !std::is_same_v<MemberPointer, void (Component::*)()>;
  }

  GameObject* _gameObject = nullptr;
  std::uint8_t _phases = kFixedUpdate | kUpdate | kLateUpdate;  // set by AddComponent
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _live = false;  // OnEnable has run and OnDisable has not yet
  bool _destroyPending = false;
};

}  // namespace engine
