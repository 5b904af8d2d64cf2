/*
 * Builds game objects and carries activation and destruction marks down the tree. SetActive works
 * through RefreshActive, which hands newly active objects to the world but sends OnDisable itself.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world), transform_(std::make_unique<Transform>()) {
  // The transform does not go through Attach, so its owner and awoken flag are set by hand.
  transform_->gameObject_ = this;
  transform_->awoken_ = true;
}

GameObject::~GameObject() = default;

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  transform->gameObject_ = this;
  transform->awoken_ = true;
  // Copied before the assignment below frees the old transform; references to it dangle from then
  // on.
  transform->localPosition = transform_->localPosition;
  transform->localEulerAngles = transform_->localEulerAngles;
  transform->localScale = transform_->localScale;
  transform_ = std::move(transform);
  ForgetLookups();
}

bool GameObject::IsPersistent() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->persistentRoot_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // Cleared before the world is told, so a lookup made from there cannot find a kept nullptr for
  // the new component.
  ForgetLookups();
  world_->ComponentAdded(ref);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  // A root has no parent to hide it, so it counts as having an active one.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) {
    return;  // nothing below changes either
  }
  activeInHierarchy_ = now;
  if (now) {
    world_->ObjectBecameActive(*this);
  } else {
    // Indexed because OnDisable may add components, and a growing vector would invalidate
    // iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (c.live_ && !c.IsDestroyed()) {
        c.live_ = false;
        c.OnDisable();
      }
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(now);
}

// Only marks, children first; nothing is freed here.
void GameObject::MarkSubtreeDestroyed() {
  for (auto& child : children_) child->MarkSubtreeDestroyed();
  for (auto& c : components_) c->MarkDestroyed();
  transform_->MarkDestroyed();
  MarkDestroyed();
  ForgetLookups();
}

}  // namespace engine
