#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/frame_schedule.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

RenderSystem::~RenderSystem() = default;

RenderSystem::Role RenderSystem::RoleOf(const Component& component) {
  const std::type_info* type = &typeid(component);
  if (const auto found = roles_.find(type); found != roles_.end()) return found->second;
  const Role role = dynamic_cast<const Drawable*>(&component) ? Role::Drawable
                    : dynamic_cast<const Camera*>(&component) ? Role::Camera
                                                              : Role::None;
  roles_.emplace(type, role);
  return role;
}

void RenderSystem::Collect(World& world) {
  cameras_.clear();
  entries_.clear();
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
        entries_.push_back({d, order.layer, order.order, order.depth, index++});
      } else if (role == Role::Camera) {
        cameras_.push_back(dynamic_cast<const Camera*>(c.get()));
      }
    }
    const auto& kids = o->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
  }
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.index < b.index;
  });
}

template <class Visit>
void RenderSystem::ForEachInView(const Camera& camera, bool overlay, Visit&& visit) const {
  for (const Entry& e : entries_) {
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
  for (const Camera* camera : cameras_)
    if (!camera->targetTexture) last = camera;
  return last;
}

void RenderSystem::AfterNextFrame(std::function<void()> listener) {
  afterFrame_.push_back(std::move(listener));
}

void RenderSystem::ForEachDrawnOnScreen(
    const std::function<void(const Drawable&, const Camera&)>& visit) const {
  for (const Camera* camera : cameras_)
    if (!camera->targetTexture)
      ForEachInView(*camera, false, [&](const Drawable& d) { visit(d, *camera); });
  if (const Camera* last = LastOnScreen())
    ForEachInView(*last, true, [&](const Drawable& d) { visit(d, *last); });
}

void RenderSystem::Render(World& world) {
  readout_.Tick();
  // A few textures per frame: each costs an upload, and the frame must stay short.
  constexpr std::size_t kWarmPerFrame = 4;
  const std::size_t warm = std::min(kWarmPerFrame, toWarm_.size());
  for (std::size_t i = 0; i < warm; ++i) backend_->Prepare(toWarm_[i]);
  toWarm_.erase(toWarm_.begin(), toWarm_.begin() + static_cast<std::ptrdiff_t>(warm));
  Collect(world);
  // One list per view, plus the overlay; lists keep their storage from frame to frame.
  lists_.resize(cameras_.size() + 1);
  for (DrawList& l : lists_) l.Clear();
  views_.clear();

  for (std::size_t i = 0; i < cameras_.size(); ++i) {
    const Camera& camera = *cameras_[i];
    DrawCamera(camera, lists_[i], false);
    views_.push_back({camera.targetTexture, camera.clearBackground, camera.backgroundColor, i});
  }
  const Camera* lastOnScreen = LastOnScreen();

  DrawList& overlay = lists_.back();
  if (lastOnScreen) DrawCamera(*lastOnScreen, overlay, true);
  readout_.Paint(overlay);
  // Without any camera on the screen the frame is cleared to black rather than left stale.
  if (!lastOnScreen || overlay.size() > 0)
    views_.push_back({nullptr, lastOnScreen == nullptr, Color::Black(), lists_.size() - 1});

  if (!world.frames().screenShown()) {
    // Nothing of the screen is seen: only pictures drawn for the game's own use (a saved page)
    // are drawn. What waits for a frame on the screen waits for the first one shown.
    for (const View& v : views_)
      if (v.target) backend_->DrawView({v.target, v.clear, v.clearColor, lists_[v.list]});
    ++hiddenFrames_;
    return;
  }
  if (skipUnchanged_)
    DrawWhatChanged(world);
  else
    DrawAll(world);
  // Listeners may ask for the next frame again: they are taken out before they run.
  std::vector<std::function<void()>> listeners;
  listeners.swap(afterFrame_);
  for (const auto& listener : listeners) listener();
}

void RenderSystem::DrawAll(World& world) {
  for (const View& v : views_)
    backend_->DrawView({v.target, v.clear, v.clearColor, lists_[v.list]});
  backend_->Present();
  world.frames().ClearDirty();
}

bool RenderSystem::SameViewsAsPresented() const {
  if (views_.size() != presentedViews_.size() || lists_.size() != presentedLists_.size())
    return false;
  for (std::size_t i = 0; i < views_.size(); ++i) {
    const View& a = views_[i];
    const View& b = presentedViews_[i];
    if (a.target != b.target || a.clear != b.clear || !(a.clearColor == b.clearColor) ||
        a.list != b.list)
      return false;
  }
  return true;
}

void RenderSystem::FindDamage(World& world) {
  damage_.Reset();
  if (world.frames().dirty() || !SameViewsAsPresented()) {
    damage_.MarkFull();
    return;
  }
  // Pictures drawn into by a view that changed show something new wherever they are shown.
  changedTargets_.clear();
  for (const View& v : views_)
    if (v.target && !lists_[v.list].SameAs(presentedLists_[v.list]))
      changedTargets_.push_back(v.target.get());
  if (!backend_->KeepsScreen()) {
    for (const View& v : views_)
      if (!v.target && !lists_[v.list].SameAs(presentedLists_[v.list])) damage_.MarkFull();
    if (!changedTargets_.empty()) damage_.MarkFull();
    return;
  }
  const auto bounds = [this](const DrawCommand& c) {
    Rect r = backend_->Bounds(c);
    if (!c.clipped) return r;
    const float x0 = std::max(r.x, c.clip.x), y0 = std::max(r.y, c.clip.y);
    const float x1 = std::min(r.xMax(), c.clip.xMax()), y1 = std::min(r.yMax(), c.clip.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  };
  const auto changed = [this](const DrawCommand& c) {
    return c.texture && c.texture->renderTarget &&
           std::ranges::find(changedTargets_, c.texture.get()) != changedTargets_.end();
  };
  for (const View& v : views_)
    if (!v.target) damage_.Compare(presentedLists_[v.list], lists_[v.list], bounds, changed);
  int width = 0, height = 0;
  if (const Screen* screen = world.Get<Screen>()) {
    width = screen->width;
    height = screen->height;
  }
  damage_.Finish(width, height, backend_->WholeFrameShare());
  // Only pictures drawn for the game's own use changed: they are drawn, the screen is not.
  if (damage_.empty() && !changedTargets_.empty()) damage_.MarkFull();
}

void RenderSystem::DrawWhatChanged(World& world) {
  FindDamage(world);
  if (damage_.empty()) {
    ++skippedFrames_;
    return;
  }
  if (damage_.full())
    ++fullFrames_;
  else
    ++partialFrames_;
  backend_->LimitScreenTo(damage_.rects());
  DrawAll(world);
  // Swapped, not copied: the next frame clears and refills the older lists in place.
  std::swap(lists_, presentedLists_);
  presentedViews_ = views_;
}

void RenderSystem::ReportPending(const World&, FrameSchedule& schedule) const {
  // A listener waits for the next frame, so one must come.
  if (readout_.visible() || !toWarm_.empty() || !afterFrame_.empty()) schedule.RequestFrame();
}

bool ReadPixels(Texture& target) {
  if (!World::HasCurrent()) return false;
  const RenderSystem* render = World::Current().Get<RenderSystem>();
  return render && render->backend().ReadPixels(target);
}

}  // namespace engine
