#pragma once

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
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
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
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not yet
  bool destroyPending_ = false;
};

}  // namespace engine
