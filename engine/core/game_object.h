#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class World;

/// A named, tagged node of a scene with a transform, components and children. Created through
/// World::CreateObject (or the free CreateObject), owned by its parent or its scene.
class GameObject : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";

  GameObject(World& world, std::string objectName);
  ~GameObject() override;

  bool CompareTag(std::string_view t) const { return tag == t; }
  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  /// Shows or hides the object and so its children; components hear OnEnable / OnDisable.
  void SetActive(bool active);

  Transform& transform() const { return *_transform; }
  World& world() const { return *_world; }
  /// True for objects kept across scene loads.
  bool IsPersistent() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->_phases = Component::PhasesOf<T>();
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  /// The first live component that is a T (the transform first), or nullptr. Each answer is
  /// kept until the object's components change: a frame asks the same objects for the same
  /// components many times over (every canvas walks its parents for its root), and a
  /// dynamic_cast that fails costs far more than a look through the answers kept.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& lookup : _lookups)
      if (lookup.type == type) return static_cast<T*>(lookup.found);
    T* found = FindComponent<T>();
    _lookups.push_back({type, const_cast<void*>(static_cast<const void*>(found))});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    CollectComponents<T>(out, false, false);
    return out;
  }
  /// Searches this object first, then its children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : _children)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectComponents<T>(out, true, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->_parent)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  GameObject* parent() const { return _parent; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  /// Replaces the plain transform by a subclass (a rect transform) before anything uses it.
  void ReplaceTransform(std::unique_ptr<Transform> transform);

 private:
  friend class World;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component);
  template <class T>
  T* FindComponent() const {
    if (auto* t = dynamic_cast<T*>(_transform.get())) return t;
    for (const auto& c : _components)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// After any change to the components or the transform, every kept answer is out of date.
  void ForgetLookups() const { _lookups.clear(); }
  template <class T>
  void CollectComponents(std::vector<T*>& out, bool recurse, bool includeInactive) const {
    if (recurse && !includeInactive && !_activeInHierarchy) return;
    if (auto* t = dynamic_cast<T*>(_transform.get())) out.push_back(t);
    for (const auto& c : _components)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    if (recurse)
      for (const auto& child : _children) child->CollectComponents<T>(out, true, includeInactive);
  }
  /// Recomputes activeInHierarchy below a change and sends OnEnable / OnDisable.
  void RefreshActive(bool parentActive);
  void MarkSubtreeDestroyed();

  World* _world;
  GameObject* _parent = nullptr;
  std::unique_ptr<Transform> _transform;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<GameObject>> _children;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _persistentRoot = false;
  bool _destroyPending = false;
  struct Lookup {
    const std::type_info* type;
    void* found;
  };
  mutable std::vector<Lookup> _lookups;
};

}  // namespace engine
