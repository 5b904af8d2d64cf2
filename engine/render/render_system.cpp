#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/frame_schedule.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : _backend(std::move(backend)) {}

RenderSystem::~RenderSystem() = default;

RenderSystem::Role RenderSystem::RoleOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  if (const auto found = _roles.find(type); found != _roles.end()) return found->second;
  const Role role = dynamic_cast<const Drawable*>(&component) ? Role::Drawable
                    : dynamic_cast<const Camera*>(&component) ? Role::Camera
                                                              : Role::None;
  _roles.emplace(type, role);
  return role;
}

void RenderSystem::Collect(World& world) {
  _cameras.clear();
  _entries.clear();
  int index = 0;
  // Depth first, parents before children: the hierarchy order that breaks every tie.
  std::vector<const GameObject*> stack;
  const auto roots = world.Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      if (c->IsDestroyed() || !c->enabled()) continue;
      const Role role = RoleOf(*c);
      if (role == Role::Drawable) {
        const auto* d = dynamic_cast<const Drawable*>(c.get());
        const DrawOrder order = d->Order();
        _entries.push_back({d, order.layer, order.order, order.depth, index++});
      } else if (role == Role::Camera) {
        _cameras.push_back(dynamic_cast<const Camera*>(c.get()));
      }
    }
    const auto& kids = o->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
  }
  std::stable_sort(_cameras.begin(), _cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
}

template <class Visit>
void RenderSystem::ForEachInView(const Camera& camera, bool overlay, Visit&& visit) const {
  for (const Entry& e : _entries) {
    if ((e.layer >= DrawOrder::kScreenOverlay) != overlay) continue;
    if (!overlay && (e.drawable->layerMask & camera.cullingMask) == 0) continue;
    visit(*e.drawable);
  }
}

void RenderSystem::DrawCamera(const Camera& camera, DrawList& list, bool overlay) {
  DrawContext context{list, camera, camera.WorldToTarget(), camera.TargetSize()};
  const bool clipped = !overlay && camera.clipRect.width > 0 && camera.clipRect.height > 0;
  if (clipped) list.PushClip(camera.clipRect);
  ForEachInView(camera, overlay, [&](const Drawable& d) { d.Draw(context); });
  if (clipped) list.PopClip();
}

const Camera* RenderSystem::LastOnScreen() const {
  const Camera* last = nullptr;
  for (const Camera* camera : _cameras)
    if (!camera->targetTexture) last = camera;
  return last;
}

void RenderSystem::AfterNextFrame(std::function<void()> listener) {
  _afterFrame.push_back(std::move(listener));
}

void RenderSystem::ForEachDrawnOnScreen(
    const std::function<void(const Drawable&, const Camera&)>& visit) const {
  for (const Camera* camera : _cameras)
    if (!camera->targetTexture)
      ForEachInView(*camera, false, [&](const Drawable& d) { visit(d, *camera); });
  if (const Camera* last = LastOnScreen())
    ForEachInView(*last, true, [&](const Drawable& d) { visit(d, *last); });
}

void RenderSystem::Render(World& world) {
  _readout.Tick();
  // A few textures per frame: each costs an upload, and the frame must stay short.
  constexpr std::size_t kWarmPerFrame = 4;
  const std::size_t warm = std::min(kWarmPerFrame, _toWarm.size());
  for (std::size_t i = 0; i < warm; ++i) _backend->Prepare(_toWarm[i]);
  _toWarm.erase(_toWarm.begin(), _toWarm.begin() + static_cast<std::ptrdiff_t>(warm));
  Collect(world);
  // One list per view, plus the overlay; lists keep their storage from frame to frame.
  _lists.resize(_cameras.size() + 1);
  for (DrawList& l : _lists) l.Clear();
  _views.clear();

  for (std::size_t i = 0; i < _cameras.size(); ++i) {
    const Camera& camera = *_cameras[i];
    DrawCamera(camera, _lists[i], false);
    _views.push_back({camera.targetTexture, camera.clearBackground, camera.backgroundColor, i});
  }
  const Camera* lastOnScreen = LastOnScreen();

  DrawList& overlay = _lists.back();
  if (lastOnScreen) DrawCamera(*lastOnScreen, overlay, true);
  _readout.Paint(overlay);
  // Without any camera on the screen the frame is cleared to black rather than left stale.
  if (!lastOnScreen || overlay.size() > 0)
    _views.push_back({nullptr, lastOnScreen == nullptr, Color::Black(), _lists.size() - 1});

  if (!world.frames().screenShown()) {
    // Nothing of the screen is seen: only pictures drawn for the game's own use (a saved page)
    // are drawn. What waits for a frame on the screen waits for the first one shown.
    for (const View& v : _views)
      if (v.target) _backend->DrawView({v.target, v.clear, v.clearColor, _lists[v.list]});
    ++_hiddenFrames;
    return;
  }
  if (_skipUnchanged)
    DrawWhatChanged(world);
  else
    DrawAll(world);
  // Listeners may ask for the next frame again: they are taken out before they run.
  std::vector<std::function<void()>> listeners;
  listeners.swap(_afterFrame);
  for (const auto& listener : listeners) listener();
}

void RenderSystem::DrawAll(World& world) {
  for (const View& v : _views)
    _backend->DrawView({v.target, v.clear, v.clearColor, _lists[v.list]});
  _backend->Present();
  world.frames().ClearDirty();
}

bool RenderSystem::SameViewsAsPresented() const {
  if (_views.size() != _presentedViews.size() || _lists.size() != _presentedLists.size())
    return false;
  for (std::size_t i = 0; i < _views.size(); ++i) {
    const View& a = _views[i];
    const View& b = _presentedViews[i];
    if (a.target != b.target || a.clear != b.clear || !(a.clearColor == b.clearColor) ||
        a.list != b.list)
      return false;
  }
  return true;
}

void RenderSystem::FindDamage(World& world) {
  _damage.Reset();
  if (world.frames().dirty() || !SameViewsAsPresented()) {
    _damage.MarkFull();
    return;
  }
  // Pictures drawn into by a view that changed show something new wherever they are shown.
  _changedTargets.clear();
  for (const View& v : _views)
    if (v.target && !_lists[v.list].SameAs(_presentedLists[v.list]))
      _changedTargets.push_back(v.target.get());
  if (!_backend->KeepsScreen()) {
    for (const View& v : _views)
      if (!v.target && !_lists[v.list].SameAs(_presentedLists[v.list])) _damage.MarkFull();
    if (!_changedTargets.empty()) _damage.MarkFull();
    return;
  }
  const auto bounds = [this](const DrawCommand& c) {
    const Rect r = _backend->Bounds(c);
    return c.clipped ? r.Intersection(c.clip) : r;
  };
  const auto changed = [this](const DrawCommand& c) {
    return c.texture && c.texture->renderTarget &&
           std::ranges::find(_changedTargets, c.texture.get()) != _changedTargets.end();
  };
  for (const View& v : _views)
    if (!v.target) _damage.Compare(_presentedLists[v.list], _lists[v.list], bounds, changed);
  int width = 0, height = 0;
  if (const Screen* screen = world.Get<Screen>()) {
    width = screen->width;
    height = screen->height;
  }
  _damage.Finish(width, height, _backend->WholeFrameShare());
  // Only pictures drawn for the game's own use changed: they are drawn, the screen is not.
  if (_damage.empty() && !_changedTargets.empty()) _damage.MarkFull();
}

void RenderSystem::DrawWhatChanged(World& world) {
  FindDamage(world);
  if (_damage.empty()) {
    ++_skippedFrames;
    return;
  }
  if (_damage.full())
    ++_fullFrames;
  else
    ++_partialFrames;
  _backend->LimitScreenTo(_damage.rects());
  DrawAll(world);
  // Swapped, not copied: the next frame clears and refills the older lists in place.
  std::swap(_lists, _presentedLists);
  _presentedViews = _views;
}

void RenderSystem::ReportPending(const World&, FrameSchedule& schedule) const {
  // A listener waits for the next frame, so one must come.
  if (_readout.visible() || !_toWarm.empty() || !_afterFrame.empty()) schedule.RequestFrame();
}

bool ReadPixels(Texture& target) {
  // Checked first so that World::Current() is not asked for when no world is running.
  if (!World::HasCurrent()) return false;
  const RenderSystem* render = World::Current().Get<RenderSystem>();
  return render && render->backend().ReadPixels(target);
}

}  // namespace engine
