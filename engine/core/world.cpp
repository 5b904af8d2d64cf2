#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"

namespace engine {

namespace {
// One per thread: the static Time calls and routine waits find their world through it, so they
// work only on a thread where a world is current.
thread_local World* currentWorld = nullptr;
}  // namespace

World::World() {
  _previousCurrent = currentWorld;
  currentWorld = this;
}

World::~World() {
  MakeCurrent();
  UnloadScene();
  for (auto& root : _keptRoots) SendDestroy(*root, root->activeInHierarchy());
  for (auto& root : _keptRoots) root->MarkSubtreeDestroyed();
  _routines.DropOrphans();
  _keptRoots.clear();
  _graveyard.clear();
  _systems.clear();
  while (!_services.empty()) _services.pop_back();  // last added goes first
  _runState.clear();
  currentWorld = _previousCurrent == this ? nullptr : _previousCurrent;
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
        if (c->_live && c->enabled() && (phases == 0 || (c->_phases & phases)))
          out.push_back(c.get());
      const auto& kids = o->children();
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
    }
  };
  if (keptFirst) visitRoots(_keptRoots);
  visitRoots(_sceneRoots);
  if (!keptFirst) visitRoots(_keptRoots);
}

template <class F>
void World::ForEachLiveComponent(F&& call, std::uint8_t phases, bool keptFirst) {
  // A component may create or destroy others while it runs; the snapshot stays valid because
  // destroyed components keep their memory until the frame ends.
  std::vector<Component*> snapshot;
  snapshot.swap(_scratch);
  CollectLive(snapshot, phases, keptFirst);
  for (Component* c : snapshot)
    if (c->IsActiveAndEnabled() && c->_live) call(*c);
  snapshot.swap(_scratch);
}

void World::RunStarts() {
  // Only a component that went live can be waiting for its Start; one that goes live during
  // these Starts raises the flag again for the next look.
  if (!_startsPending) return;
  _startsPending = false;
  // Kept objects start first: they are the run's shared services (the progress owner loads the
  // record in its Start), which a scene's own components may read in theirs.
  ForEachLiveComponent(
      [](Component& c) {
        if (!c._started) {
          c._started = true;
          c.Start();
        }
      },
      0, true);
}

void World::Quit() {
  MakeCurrent();
  ForEachLiveComponent(
      [](Component& c) {
        if (c._started) c.OnApplicationQuit();
      },
      0);
  Step(0);
}

void World::Step(float deltaTime, float idleSeconds) {
  MakeCurrent();
  // The sleep before this frame counts for the fixed step only when the last frame had work
  // waiting there; otherwise a long still screen would come back to a burst of steps.
  const bool fixedStepsKept = _frames.fixedStepsKept();
  _frames.ClearRequests();
  ++_clock.frameCount;
  _clock.time += deltaTime;
  _clock.deltaTime = deltaTime;
  _clock.frameDeltaTime = deltaTime;

  _mainThread.Drain();
  for (System* s : _systems) s->BeginFrame(*this);

  _clock.fixedAccumulator += std::max(0.0f, fixedStepsKept ? deltaTime : deltaTime - idleSeconds);
  // A tiny tolerance keeps 0.02 s frames from skipping a step to rounding.
  while (_clock.fixedAccumulator + 1e-9 >= _clock.fixedDeltaTime) {
    _clock.fixedAccumulator -= _clock.fixedDeltaTime;
    _clock.inFixedStep = true;
    _clock.deltaTime = _clock.fixedDeltaTime;
    RunStarts();
    ForEachLiveComponent(
        [](Component& c) {
          if (c._started) c.FixedUpdate();
        },
        Component::kFixedUpdate);
    _clock.fixedTime += _clock.fixedDeltaTime;
    ++_clock.fixedStepCount;
    for (System* s : _systems) s->AfterFixedStep(*this);
    _clock.inFixedStep = false;
    _clock.deltaTime = deltaTime;
  }

  RunStarts();
  ForEachLiveComponent(
      [](Component& c) {
        if (c._started) c.Update();
      },
      Component::kUpdate);
  _routines.TickFrame(_clock);
  for (System* s : _systems) s->Animate(*this, deltaTime);
  ForEachLiveComponent(
      [](Component& c) {
        if (c._started) c.LateUpdate();
      },
      Component::kLateUpdate);
  for (System* s : _systems) s->AfterLateUpdate(*this);
  for (System* s : _systems) s->Render(*this);
  // What runs after the drawing (end-of-frame routines, destroys, a new scene) is seen only in
  // the next frame.
  if (_routines.TickEndOfFrame(_clock) || !_pendingDestroyObjects.empty() ||
      !_pendingDestroyComponents.empty() || _pendingScene)
    _frames.RequestFrame();
  FlushDestroys();
  ApplySceneChange();
  _routines.ReportPending(_clock, _frames);
  for (const System* s : _systems) s->ReportPending(*this, _frames);
  if (!_mainThread.Empty()) _frames.RequestFrame();
}

// --- scenes --------------------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
  _sceneBuilders[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return _sceneBuilders.find(name) != _sceneBuilders.end();
}

void World::LoadScene(std::string_view name) {
  _pendingScene = std::string(name);
}

void World::PrepareScene(std::string_view name) {
  const std::string scene(name);
  for (System* s : _systems) s->SceneComing(*this, scene);
}

void World::OnSceneLoaded(std::function<void(const std::string&)> listener) {
  _sceneListeners.push_back(std::move(listener));
}

void World::UnloadScene() {
  for (auto& root : _sceneRoots) SendDestroy(*root, root->activeInHierarchy());
  for (auto& root : _sceneRoots) root->MarkSubtreeDestroyed();
  for (auto& root : _sceneRoots) _graveyard.push_back(std::move(root));
  _sceneRoots.clear();
}

void World::LoadSceneNow(std::string_view name) {
  MakeCurrent();
  auto it = _sceneBuilders.find(name);
  if (it == _sceneBuilders.end()) {
    Log::Error("no scene named \"" + std::string(name) + "\"");
    return;
  }
  UnloadScene();
  _routines.DropOrphans();
  _graveyard.clear();
  _activeSceneName = it->first;
  SceneBuilder builder = it->second;  // the builder may register scenes; keep our own copy
  Build([&] { builder(*this); });
  for (System* s : _systems) s->SceneLoaded(*this);
  for (auto& listener : _sceneListeners) listener(_activeSceneName);
}

void World::ApplySceneChange() {
  if (!_pendingScene) return;
  std::string name = std::move(*_pendingScene);
  _pendingScene.reset();
  LoadSceneNow(name);
}

// --- objects -------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  if (parent) {
    GameObject& p = parent->gameObject();
    ref._parent = &p;
    ref._activeInHierarchy = p.activeInHierarchy();
    p._children.push_back(std::move(object));
  } else {
    _sceneRoots.push_back(std::move(object));
  }
  return ref;
}

void World::Build(const std::function<void()>& build) {
  ++_buildDepth;
  build();
  if (--_buildDepth > 0) return;
  // Waking may build more objects (an Awake that instantiates); they join the list.
  for (std::size_t i = 0; i < _pendingWake.size(); ++i) {
    GameObject* o = _pendingWake[i].Get();
    if (o && o->activeInHierarchy()) Wake(*o);
  }
  _pendingWake.clear();
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
  GameObject* root = nullptr;
  Build([&] { root = &prefab(*this, parent); });
  return *root;
}

void World::ComponentAdded(Component& component) {
  _frames.RequestFrame();  // it starts in the next frame
  GameObject& o = component.gameObject();
  if (building()) {
    _pendingWake.push_back(Ref<GameObject>(&o));
  } else if (o.activeInHierarchy()) {
    Wake(o);
  }
}

void World::ObjectBecameActive(GameObject& object) {
  _frames.RequestFrame();
  if (building()) {
    _pendingWake.push_back(Ref<GameObject>(&object));
  } else {
    Wake(object);
  }
}

void World::Wake(GameObject& object) {
  // Index loop: Awake may add components to this very object.
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    Component& c = *object._components[i];
    if (c.IsDestroyed()) continue;
    if (!c._awoken) {
      c._awoken = true;
      c.Awake();
      if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    }
    if (c._enabled && !c._live && !c.IsDestroyed()) {
      c._live = true;
      if (!c._started) _startsPending = true;
      c.OnEnable();
    }
  }
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->_parent) root = root->_parent;
  if (root->_persistentRoot) return;
  auto it = std::find_if(_sceneRoots.begin(), _sceneRoots.end(),
                         [&](auto& p) { return p.get() == root; });
  if (it == _sceneRoots.end()) return;
  root->_persistentRoot = true;
  _keptRoots.push_back(std::move(*it));
  _sceneRoots.erase(it);
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (o.IsDestroyed()) return;
    visit(o);
    for (std::size_t i = 0; i < o._children.size(); ++i) walk(*o._children[i]);
  };
  for (std::size_t i = 0; i < _sceneRoots.size(); ++i) walk(*_sceneRoots[i]);
  for (std::size_t i = 0; i < _keptRoots.size(); ++i) walk(*_keptRoots[i]);
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (auto& r : _sceneRoots) out.push_back(r.get());
  for (auto& r : _keptRoots) out.push_back(r.get());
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
  if (object._parent) return object._parent->_children;
  return object._persistentRoot ? _keptRoots : _sceneRoots;
}

std::unique_ptr<GameObject> World::Detach(GameObject& object) {
  auto& siblings = ContainerOf(object);
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
  assert(it != siblings.end());
  // The object's parent_ is left unchanged; the caller, now the owner, sets it if the object lives
  // on.
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  return owned;
}

void World::SendDestroy(GameObject& object, bool wasActive) {
  if (object.IsDestroyed()) return;
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    if (c.IsDestroyed()) continue;
    if (wasActive && c._live) {
      c._live = false;
      c.OnDisable();
    }
  }
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    if (!c.IsDestroyed() && c._awoken) c.OnDestroy();
  }
  for (std::size_t i = 0; i < object._children.size(); ++i) {
    GameObject& child = *object._children[i];
    SendDestroy(child, wasActive && child.activeInHierarchy());
  }
}

void World::Destroy(GameObject& object) {
  if (object.IsDestroyed() || object._destroyPending) return;
  object._destroyPending = true;
  _pendingDestroyObjects.push_back(Ref<GameObject>(&object));
}

void World::Destroy(Component& component) {
  if (component.IsDestroyed() || component._destroyPending) return;
  component._destroyPending = true;
  _pendingDestroyComponents.push_back(Ref<Component>(&component));
}

void World::DestroyImmediate(GameObject& object) {
  if (object.IsDestroyed()) return;
  SendDestroy(object, object.activeInHierarchy());
  if (object.IsDestroyed()) return;  // an OnDestroy removed it already
  std::unique_ptr<GameObject> owned = Detach(object);
  owned->MarkSubtreeDestroyed();
  _graveyard.push_back(std::move(owned));
}

void World::DestroyImmediate(Component& component) {
  if (component.IsDestroyed()) return;
  if (dynamic_cast<Transform*>(&component)) {
    DestroyImmediate(component.gameObject());
    return;
  }
  GameObject& o = component.gameObject();
  if (component._live) {
    component._live = false;
    component.OnDisable();
  }
  if (component._awoken) component.OnDestroy();
  component.MarkDestroyed();
  o.ForgetLookups();
  auto it = std::find_if(o._components.begin(), o._components.end(),
                         [&](auto& p) { return p.get() == &component; });
  if (it != o._components.end()) {
    _graveyard.push_back(std::move(*it));
    o._components.erase(it);
  }
}

void World::FlushDestroys() {
  // Destroy calls made by OnDestroy handlers join this same flush.
  for (std::size_t i = 0; i < _pendingDestroyComponents.size(); ++i)
    if (Component* c = _pendingDestroyComponents[i].Get()) DestroyImmediate(*c);
  _pendingDestroyComponents.clear();
  for (std::size_t i = 0; i < _pendingDestroyObjects.size(); ++i)
    if (GameObject* o = _pendingDestroyObjects[i].Get()) DestroyImmediate(*o);
  _pendingDestroyObjects.clear();
  _routines.DropOrphans();
  _graveyard.clear();
}

void World::Remove(std::type_index type) {
  for (auto it = _services.begin(); it != _services.end(); ++it) {
    if (it->type != type) continue;
    std::erase(_systems, it->system);
    _services.erase(it);
    return;
  }
}

// --- time ----------------------------------------------------------------------------------

float Time::deltaTime() {
  // Inside a fixed step this is the step length, as Step swaps the value.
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
