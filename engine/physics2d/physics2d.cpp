#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/game_object.h"
#include "engine/core/send_to_components.h"
#include "engine/core/world.h"
#include "engine/physics2d/trigger_handler.h"
#include "engine/render/drawable.h"

namespace engine {

namespace {

struct PairKey {
  const void* a;
  const void* b;
  bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const {
    const auto h = std::hash<const void*>{};
    return h(k.a) * 31u ^ h(k.b);
  }
};

// The lower address goes first, so a pair keeps one key even when its colliders swap places in the
// sweep from one frame to the next.
PairKey KeyOf(const Collider2D& x, const Collider2D& y) {
  const void* a = x.liveness().get();
  const void* b = y.liveness().get();
  return a < b ? PairKey{a, b} : PairKey{b, a};
}

}  // namespace

void Physics2D::Step(World& world) {
  struct Entry {
    Collider2D* collider;
    Quad2 quad;
    Rect bounds;
  };
  std::vector<Entry> entries;
  for (Collider2D* c : world.RunState<ColliderRegistry>().live)
    if (c->IsActiveAndEnabled()) entries.push_back({c, c->WorldQuad(), c->WorldBounds()});
  // Sweep along x: only pairs whose boxes meet on x are tested further.
  std::vector<std::size_t> order(entries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t l, std::size_t r) {
    return entries[l].bounds.x < entries[r].bounds.x;
  });

  std::vector<Contact> current;
  std::unordered_set<PairKey, PairKeyHash> currentKeys;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Entry& a = entries[order[i]];
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      const Entry& b = entries[order[j]];
      if (b.bounds.x >= a.bounds.xMax()) break;
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
      if (!a.bounds.Overlaps(b.bounds) || !QuadsOverlap(a.quad, b.quad)) continue;
      const PairKey key = KeyOf(*a.collider, *b.collider);
      if (!currentKeys.insert(key).second) continue;
      current.push_back({a.collider, b.collider, key.a, key.b});
    }
  }

  std::unordered_set<PairKey, PairKeyHash> previousKeys;
  for (const Contact& c : _contacts) previousKeys.insert({c.keyA, c.keyB});
  std::vector<Report> reports;
  for (const Contact& c : _contacts)
    if (!currentKeys.contains({c.keyA, c.keyB})) reports.push_back({false, c.a, c.b});
  for (const Contact& c : current)
    if (!previousKeys.contains({c.keyA, c.keyB})) reports.push_back({true, c.a, c.b});
  _contacts = std::move(current);
  Dispatch(reports);
}

void Physics2D::Dispatch(const std::vector<Report>& reports) {
  for (const Report& r : reports) {
    for (int side = 0; side < 2; ++side) {
      Collider2D* self = (side == 0 ? r.a : r.b).Get();
      Collider2D* other = (side == 0 ? r.b : r.a).Get();
      if (!self) continue;
      // An enter needs both colliders to exist and the receiving one to be active. An exit goes
      // out even to a disabled collider, since being disabled is one way an overlap ends.
      if (r.enter) {
        // A handler of the first side may already have removed the second.
        if (!other || !self->IsActiveAndEnabled()) continue;
        SendToComponents<ITriggerHandler2D>(self->gameObject(), [&](ITriggerHandler2D& h) {
          // Looked up again for each handler, because an earlier one on the same object may have
          // destroyed the other collider.
          if (Collider2D* o = (side == 0 ? r.b : r.a).Get()) h.OnTriggerEnter2D(*o);
        });
      } else {
        SendToComponents<ITriggerHandler2D>(self->gameObject(), [&](ITriggerHandler2D& h) {
          h.OnTriggerExit2D((side == 0 ? r.b : r.a).Get());
        });
      }
    }
  }
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(World& world, Vec2 worldPoint) {
  struct Hit {
    Collider2D* collider;
    DrawOrder order;
    float z;
    std::size_t enabledIndex;
  };
  std::vector<Hit> hits;
  const auto& live = world.RunState<ColliderRegistry>().live;
  for (std::size_t i = 0; i < live.size(); ++i) {
    Collider2D* c = live[i];
    if (!c->IsActiveAndEnabled() || !c->OverlapPoint(worldPoint)) continue;
    const Drawable* d = c->gameObject().GetComponentInParent<Drawable>();
    const float z = c->transform().position().z;
    // An object that draws nothing sorts like a default renderer at its own depth.
    hits.push_back({c, d ? d->Order() : DrawOrder{0, 0, z}, z, i});
  }
  // Reverses the drawing order, so what is painted last comes first: in one layer, order 5 beats
  // order 3 whatever their depths. The index settles full ties, which makes the result independent
  // of the sort's instability.
  std::sort(hits.begin(), hits.end(), [](const Hit& l, const Hit& r) {
    if (l.order.layer != r.order.layer) return l.order.layer > r.order.layer;
    if (l.order.order != r.order.order) return l.order.order > r.order.order;
    if (l.order.depth != r.order.depth) return l.order.depth < r.order.depth;
    if (l.z != r.z) return l.z < r.z;
    return l.enabledIndex > r.enabledIndex;
  });
  std::vector<Collider2D*> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) out.push_back(h.collider);
  return out;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 worldPoint) {
  return OverlapPointAll(World::Current(), worldPoint);
}

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint) {
  auto all = OverlapPointAll(worldPoint);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
