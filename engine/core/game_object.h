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
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Shows or hides the object and so its children; components hear OnEnable / OnDisable.
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  /// True for objects kept across scene loads.
  bool IsPersistent() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->phases_ = Component::PhasesOf<T>();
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
    for (const Lookup& lookup : lookups_)
      if (lookup.type == type) return static_cast<T*>(lookup.found);
    T* found = FindComponent<T>();
    lookups_.push_back({type, const_cast<void*>(static_cast<const void*>(found))});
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
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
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
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Replaces the plain transform by a subclass (a rect transform) before anything uses it.
  void ReplaceTransform(std::unique_ptr<Transform> transform);

 private:
  friend class World;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component);
  template <class T>
  T* FindComponent() const {
    if (auto* t = dynamic_cast<T*>(transform_.get())) return t;
    for (const auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// After any change to the components or the transform, every kept answer is out of date.
  void ForgetLookups() const { lookups_.clear(); }
  template <class T>
  void CollectComponents(std::vector<T*>& out, bool recurse, bool includeInactive) const {
    if (recurse && !includeInactive && !activeInHierarchy_) return;
    if (auto* t = dynamic_cast<T*>(transform_.get())) out.push_back(t);
    for (const auto& c : components_)
      if (!c->IsDestroyed())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    if (recurse)
      for (const auto& child : children_) child->CollectComponents<T>(out, true, includeInactive);
  }
  /// Recomputes activeInHierarchy below a change and sends OnEnable / OnDisable.
  void RefreshActive(bool parentActive);
  void MarkSubtreeDestroyed();

  World* world_;
  GameObject* parent_ = nullptr;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistentRoot_ = false;
  bool destroyPending_ = false;
  struct Lookup {
    const std::type_info* type;
    void* found;
  };
  mutable std::vector<Lookup> lookups_;
};

}  // namespace engine
