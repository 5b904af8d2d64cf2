#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"

namespace engine {

namespace {
thread_local World* currentWorld = nullptr;
}  // namespace

World::World() {
  previousCurrent_ = currentWorld;
  currentWorld = this;
}

World::~World() {
  MakeCurrent();
  UnloadScene();
  for (auto& root : keptRoots_) SendDestroy(*root, root->activeInHierarchy());
  for (auto& root : keptRoots_) root->MarkSubtreeDestroyed();
  routines_.DropOrphans();
  keptRoots_.clear();
  graveyard_.clear();
  systems_.clear();
  while (!services_.empty()) services_.pop_back();  // last added goes first
  runState_.clear();
  currentWorld = previousCurrent_ == this ? nullptr : previousCurrent_;
}

World& World::Current() {
  assert(currentWorld && "no World is running");
  return *currentWorld;
}

bool World::HasCurrent() {
  return currentWorld != nullptr;
}

void World::MakeCurrent() {
  currentWorld = this;
}

// --- frame ---------------------------------------------------------------------------------

void World::CollectLive(std::vector<Component*>& out, std::uint8_t phases, bool keptFirst) const {
  out.clear();
  std::vector<const GameObject*> stack;
  auto visitRoots = [&](const std::vector<std::unique_ptr<GameObject>>& roots) {
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      if (!o->activeInHierarchy() || o->IsDestroyed()) continue;
      for (const auto& c : o->components())
        if (c->live_ && c->enabled() && (phases == 0 || (c->phases_ & phases)))
          out.push_back(c.get());
      const auto& kids = o->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
  };
  if (keptFirst) visitRoots(keptRoots_);
  visitRoots(sceneRoots_);
  if (!keptFirst) visitRoots(keptRoots_);
}

template <class F>
void World::ForEachLiveComponent(F&& call, std::uint8_t phases, bool keptFirst) {
  // A component may create or destroy others while it runs; the snapshot stays valid because
  // destroyed components keep their memory until the frame ends.
  std::vector<Component*> snapshot;
  snapshot.swap(scratch_);
  CollectLive(snapshot, phases, keptFirst);
  for (Component* c : snapshot)
    if (c->IsActiveAndEnabled() && c->live_) call(*c);
  snapshot.swap(scratch_);
}

void World::RunStarts() {
  // Only a component that went live can be waiting for its Start; one that goes live during
  // these Starts raises the flag again for the next look.
  if (!startsPending_) return;
  startsPending_ = false;
  // Kept objects start first: they are the run's shared services (the progress owner loads the
  // record in its Start), which a scene's own components may read in theirs.
  ForEachLiveComponent(
      [](Component& c) {
        if (!c.started_) {
          c.started_ = true;
          c.Start();
        }
      },
      0, true);
}

void World::Quit() {
  MakeCurrent();
  ForEachLiveComponent(
      [](Component& c) {
        if (c.started_) c.OnApplicationQuit();
      },
      0);
  Step(0);
}

void World::Step(float deltaTime, float idleSeconds) {
  MakeCurrent();
  // The sleep before this frame counts for the fixed step only when the last frame had work
  // waiting there; otherwise a long still screen would come back to a burst of steps.
  const bool fixedStepsKept = frames_.fixedStepsKept();
  frames_.ClearRequests();
  ++clock_.frameCount;
  clock_.time += deltaTime;
  clock_.deltaTime = deltaTime;
  clock_.frameDeltaTime = deltaTime;

  mainThread_.Drain();
  for (System* s : systems_) s->BeginFrame(*this);

  clock_.fixedAccumulator += std::max(0.0f, fixedStepsKept ? deltaTime : deltaTime - idleSeconds);
  // A tiny tolerance keeps 0.02 s frames from skipping a step to rounding.
  while (clock_.fixedAccumulator + 1e-9 >= clock_.fixedDeltaTime) {
    clock_.fixedAccumulator -= clock_.fixedDeltaTime;
    clock_.inFixedStep = true;
    clock_.deltaTime = clock_.fixedDeltaTime;
    RunStarts();
    ForEachLiveComponent(
        [](Component& c) {
          if (c.started_) c.FixedUpdate();
        },
        Component::kFixedUpdate);
    clock_.fixedTime += clock_.fixedDeltaTime;
    ++clock_.fixedStepCount;
    for (System* s : systems_) s->AfterFixedStep(*this);
    clock_.inFixedStep = false;
    clock_.deltaTime = deltaTime;
  }

  RunStarts();
  ForEachLiveComponent(
      [](Component& c) {
        if (c.started_) c.Update();
      },
      Component::kUpdate);
  routines_.TickFrame(clock_);
  for (System* s : systems_) s->Animate(*this, deltaTime);
  ForEachLiveComponent(
      [](Component& c) {
        if (c.started_) c.LateUpdate();
      },
      Component::kLateUpdate);
  for (System* s : systems_) s->AfterLateUpdate(*this);
  for (System* s : systems_) s->Render(*this);
  // What runs after the drawing (end-of-frame routines, destroys, a new scene) is seen only in
  // the next frame.
  if (routines_.TickEndOfFrame(clock_) || !pendingDestroyObjects_.empty() ||
      !pendingDestroyComponents_.empty() || pendingScene_)
    frames_.RequestFrame();
  FlushDestroys();
  ApplySceneChange();
  routines_.ReportPending(clock_, frames_);
  for (const System* s : systems_) s->ReportPending(*this, frames_);
  if (!mainThread_.Empty()) frames_.RequestFrame();
}

// --- scenes --------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
  sceneBuilders_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return sceneBuilders_.find(name) != sceneBuilders_.end();
}

void World::LoadScene(std::string_view name) {
  pendingScene_ = std::string(name);
}

void World::PrepareScene(std::string_view name) {
  const std::string scene(name);
  for (System* s : systems_) s->SceneComing(*this, scene);
}

void World::OnSceneLoaded(std::function<void(const std::string&)> listener) {
  sceneListeners_.push_back(std::move(listener));
}

void World::UnloadScene() {
  for (auto& root : sceneRoots_) SendDestroy(*root, root->activeInHierarchy());
  for (auto& root : sceneRoots_) root->MarkSubtreeDestroyed();
  for (auto& root : sceneRoots_) graveyard_.push_back(std::move(root));
  sceneRoots_.clear();
}

void World::LoadSceneNow(std::string_view name) {
  MakeCurrent();
  auto it = sceneBuilders_.find(name);
  if (it == sceneBuilders_.end()) {
    Log::Error("no scene named \"" + std::string(name) + "\"");
    return;
  }
  UnloadScene();
  routines_.DropOrphans();
  graveyard_.clear();
  activeSceneName_ = it->first;
  SceneBuilder builder = it->second;  // the builder may register scenes; keep our own copy
  Build([&] { builder(*this); });
  for (System* s : systems_) s->SceneLoaded(*this);
  for (auto& listener : sceneListeners_) listener(activeSceneName_);
}

void World::ApplySceneChange() {
  if (!pendingScene_) return;
  std::string name = std::move(*pendingScene_);
  pendingScene_.reset();
  LoadSceneNow(name);
}

// --- objects -------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  if (parent) {
    GameObject& p = parent->gameObject();
    ref.parent_ = &p;
    ref.activeInHierarchy_ = p.activeInHierarchy();
    p.children_.push_back(std::move(object));
  } else {
    sceneRoots_.push_back(std::move(object));
  }
  return ref;
}

void World::Build(const std::function<void()>& build) {
  ++buildDepth_;
  build();
  if (--buildDepth_ > 0) return;
  // Waking may build more objects (an Awake that instantiates); they join the list.
  for (std::size_t i = 0; i < pendingWake_.size(); ++i) {
    GameObject* o = pendingWake_[i].Get();
    if (o && o->activeInHierarchy()) Wake(*o);
  }
  pendingWake_.clear();
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
  GameObject* root = nullptr;
  Build([&] { root = &prefab(*this, parent); });
  return *root;
}

void World::ComponentAdded(Component& component) {
  frames_.RequestFrame();  // it starts in the next frame
  GameObject& o = component.gameObject();
  if (building()) {
    pendingWake_.push_back(Ref<GameObject>(&o));
  } else if (o.activeInHierarchy()) {
    Wake(o);
  }
}

void World::ObjectBecameActive(GameObject& object) {
  frames_.RequestFrame();
  if (building()) {
    pendingWake_.push_back(Ref<GameObject>(&object));
  } else {
    Wake(object);
  }
}

void World::Wake(GameObject& object) {
  // Index loop: Awake may add components to this very object.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    Component& c = *object.components_[i];
    if (c.IsDestroyed()) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
      if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.live_ && !c.IsDestroyed()) {
      c.live_ = true;
      if (!c.started_) startsPending_ = true;
      c.OnEnable();
    }
  }
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->persistentRoot_) return;
  auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(),
                         [&](auto& p) { return p.get() == root; });
  if (it == sceneRoots_.end()) return;
  root->persistentRoot_ = true;
  keptRoots_.push_back(std::move(*it));
  sceneRoots_.erase(it);
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (o.IsDestroyed()) return;
    visit(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
  };
  for (std::size_t i = 0; i < sceneRoots_.size(); ++i) walk(*sceneRoots_[i]);
  for (std::size_t i = 0; i < keptRoots_.size(); ++i) walk(*keptRoots_[i]);
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (auto& r : sceneRoots_) out.push_back(r.get());
  for (auto& r : keptRoots_) out.push_back(r.get());
  return out;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (!found && o.activeInHierarchy() && o.tag == tag) found = &o;
  });
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  ForEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag == tag) out.push_back(&o);
  });
  return out;
}

GameObject* World::Find(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    if (!found && o.activeInHierarchy() && o.name == name) found = &o;
  });
  return found;
}

std::vector<std::unique_ptr<GameObject>>& World::ContainerOf(GameObject& object) {
  if (object.parent_) return object.parent_->children_;
  return object.persistentRoot_ ? keptRoots_ : sceneRoots_;
}

std::unique_ptr<GameObject> World::Detach(GameObject& object) {
  auto& siblings = ContainerOf(object);
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
  assert(it != siblings.end());
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

void World::SendDestroy(GameObject& object, bool wasActive) {
  if (object.IsDestroyed()) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.IsDestroyed()) continue;
    if (wasActive && c.live_) {
      c.live_ = false;
      c.OnDisable();
    }
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.IsDestroyed() && c.awoken_) c.OnDestroy();
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    SendDestroy(child, wasActive && child.activeInHierarchy());
  }
}

void World::Destroy(GameObject& object) {
  if (object.IsDestroyed() || object.destroyPending_) return;
  object.destroyPending_ = true;
  pendingDestroyObjects_.push_back(Ref<GameObject>(&object));
}

void World::Destroy(Component& component) {
  if (component.IsDestroyed() || component.destroyPending_) return;
  component.destroyPending_ = true;
  pendingDestroyComponents_.push_back(Ref<Component>(&component));
}

void World::DestroyImmediate(GameObject& object) {
  if (object.IsDestroyed()) return;
  SendDestroy(object, object.activeInHierarchy());
  if (object.IsDestroyed()) return;  // an OnDestroy removed it already
  std::unique_ptr<GameObject> owned = Detach(object);
  owned->MarkSubtreeDestroyed();
  graveyard_.push_back(std::move(owned));
}

void World::DestroyImmediate(Component& component) {
  if (component.IsDestroyed()) return;
  if (dynamic_cast<Transform*>(&component)) {
    DestroyImmediate(component.gameObject());
    return;
  }
  GameObject& o = component.gameObject();
  if (component.live_) {
    component.live_ = false;
    component.OnDisable();
  }
  if (component.awoken_) component.OnDestroy();
  component.MarkDestroyed();
  o.ForgetLookups();
  auto it = std::find_if(o.components_.begin(), o.components_.end(),
                         [&](auto& p) { return p.get() == &component; });
  if (it != o.components_.end()) {
    graveyard_.push_back(std::move(*it));
    o.components_.erase(it);
  }
}

void World::FlushDestroys() {
  // Destroy calls made by OnDestroy handlers join this same flush.
  for (std::size_t i = 0; i < pendingDestroyComponents_.size(); ++i)
    if (Component* c = pendingDestroyComponents_[i].Get()) DestroyImmediate(*c);
  pendingDestroyComponents_.clear();
  for (std::size_t i = 0; i < pendingDestroyObjects_.size(); ++i)
    if (GameObject* o = pendingDestroyObjects_[i].Get()) DestroyImmediate(*o);
  pendingDestroyObjects_.clear();
  routines_.DropOrphans();
  graveyard_.clear();
}

void World::Remove(std::type_index type) {
  for (auto it = services_.begin(); it != services_.end(); ++it) {
    if (it->type != type) continue;
    std::erase(systems_, it->system);
    services_.erase(it);
    return;
  }
}

// --- time ----------------------------------------------------------------------------------

float Time::deltaTime() {
  return World::Current().clock().deltaTime;
}
double Time::time() {
  return World::Current().clock().time;
}
float Time::fixedDeltaTime() {
  return World::Current().clock().fixedDeltaTime;
}
int Time::frameCount() {
  return World::Current().clock().frameCount;
}

}  // namespace engine
