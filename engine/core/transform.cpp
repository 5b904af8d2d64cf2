#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform* Transform::parent() const {
  auto* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = gameObject();
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  if (target == self._parent) return;
  for (Transform* t = newParent; t; t = t->parent())
    if (t == this) return;  // would make a cycle
  const Affine world = LocalToWorld();
  World& w = self.world();
  std::unique_ptr<GameObject> owned = w.Detach(self);
  // A root that moves under a parent leaves the kept set; an orphan joins the scene's roots.
  self._persistentRoot = false;
  self._parent = target;
  if (target) {
    target->_children.push_back(std::move(owned));
  } else {
    w._sceneRoots.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    const Affine parentInverse = newParent ? newParent->WorldToLocal() : Affine{};
    const Affine local = parentInverse * world;
    localPosition = local.t;
    // Keep the scale along each axis; the rotation about z is what 2D parents change.
    const float sx = std::sqrt(local.m[0][0] * local.m[0][0] + local.m[1][0] * local.m[1][0]);
    const float sy = std::sqrt(local.m[0][1] * local.m[0][1] + local.m[1][1] * local.m[1][1]);
    const float sz = std::sqrt(local.m[2][0] * local.m[2][0] + local.m[2][1] * local.m[2][1] +
                               local.m[2][2] * local.m[2][2]);
    if (localEulerAngles.x == 0 && localEulerAngles.y == 0) {
      localEulerAngles.z = std::atan2(local.m[1][0], local.m[0][0]) / kDegToRad;
      localScale = {sx, sy, sz};
    }
  }
  OnParentChanged();
  self.RefreshActive(target ? target->activeInHierarchy() : true);
}

int Transform::childCount() const {
  return static_cast<int>(gameObject()._children.size());
}

Transform& Transform::GetChild(int index) const {
  return gameObject()._children.at(index)->transform();
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : gameObject()._children) {
    if (child->IsDestroyed() || child->name != head) continue;
    if (slash == std::string_view::npos) return &child->transform();
    if (auto* found = child->transform().Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  auto& siblings = gameObject().world().ContainerOf(gameObject());
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &gameObject()) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = gameObject().world().ContainerOf(gameObject());
  const int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == index) return;
  auto moved = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  // The index counts without the moved object: A from 0 to 2 in A B C D gives B C A D.
  siblings.insert(siblings.begin() + index, std::move(moved));
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(gameObject().world().ContainerOf(gameObject()).size()) - 1);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk begins at this object, so it counts as its own child.
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

Affine Transform::LocalToWorld() const {
  const Affine local = LocalMatrix();
  const Transform* p = parent();
  return p ? p->LocalToWorld() * local : local;
}

void Transform::SetPosition(Vec3 worldPosition) {
  const Transform* p = parent();
  // Under a parent squeezed to zero scale the inverse is the collapsed map, so the local position
  // becomes zero.
  localPosition = p ? p->WorldToLocal().Apply(worldPosition) : worldPosition;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (const Transform* p = parent(); p; p = p->parent()) {
    s.x *= p->localScale.x;
    s.y *= p->localScale.y;
    s.z *= p->localScale.z;
  }
  return s;
}

}  // namespace engine
