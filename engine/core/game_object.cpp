#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), _world(&world), _transform(std::make_unique<Transform>()) {
  _transform->_gameObject = this;
  _transform->_awoken = true;
}

GameObject::~GameObject() = default;

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  transform->_gameObject = this;
  transform->_awoken = true;
  transform->localPosition = _transform->localPosition;
  transform->localEulerAngles = _transform->localEulerAngles;
  transform->localScale = _transform->localScale;
  _transform = std::move(transform);
  ForgetLookups();
}

bool GameObject::IsPersistent() const {
  const GameObject* root = this;
  while (root->_parent) root = root->_parent;
  return root->_persistentRoot;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->_gameObject = this;
  Component& ref = *component;
  _components.push_back(std::move(component));
  ForgetLookups();
  _world->ComponentAdded(ref);
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active || IsDestroyed()) return;
  _activeSelf = active;
  _world->frames().RequestFrame();  // it shows or hides in the next frame drawn
  RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && _activeSelf;
  if (now == _activeInHierarchy) {
    return;  // nothing below changes either
  }
  _activeInHierarchy = now;
  if (now) {
    _world->ObjectBecameActive(*this);
  } else {
    for (std::size_t i = 0; i < _components.size(); ++i) {
      Component& c = *_components[i];
      if (c._live && !c.IsDestroyed()) {
        c._live = false;
        c.OnDisable();
      }
    }
  }
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive(now);
}

void GameObject::MarkSubtreeDestroyed() {
  for (auto& child : _children) child->MarkSubtreeDestroyed();
  for (auto& c : _components) c->MarkDestroyed();
  _transform->MarkDestroyed();
  MarkDestroyed();
  ForgetLookups();
}

}  // namespace engine
