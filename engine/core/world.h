#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame_schedule.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/system.h"

namespace engine {

/// Builds the object tree of a scene.
using SceneBuilder = std::function<void(World&)>;
/// A template: builds a fresh object tree in the world, under the parent, and returns its root.
using Prefab = std::function<GameObject&(World& world, Transform* parent)>;

/// One running game: its scenes, objects, clock, routines and engine modules. The frame loop
/// calls Step once per frame; tests drive it with a simulated clock.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world whose frame runs now (or that was made last). Game code reaches its engine here.
  static World& Current();
  static bool HasCurrent();
  void MakeCurrent();

  // --- frame -------------------------------------------------------------------------------
  /// One frame of deltaTime seconds of game time, in this order: main-thread queue, input,
  /// fixed steps (each: Start of new components, FixedUpdate, physics), Start, Update,
  /// routines and tweens, LateUpdate, layout and trigger contacts, render, end-of-frame
  /// routines, deferred destroys, scene change.
  ///
  /// `idleSeconds` is the part of deltaTime the window loop slept with nothing moving: it counts
  /// for routines and timers, but no fixed steps are taken for it unless the frame before kept
  /// them (FrameSchedule::KeepFixedSteps).
  void Step(float deltaTime, float idleSeconds = 0);
  /// Ends the run: every live component hears OnApplicationQuit, then one last frame of no
  /// time runs, so what they started (a picture drawn and read back at the end of the frame)
  /// is finished before the program ends.
  void Quit();
  const Clock& clock() const { return _clock; }
  Clock& mutableClock() { return _clock; }
  /// What the next frame is needed for; see FrameSchedule.
  FrameSchedule& frames() { return _frames; }
  const FrameSchedule& frames() const { return _frames; }

  // --- scenes ------------------------------------------------------------------------------
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  /// Loads the scene at the end of this frame.
  void LoadScene(std::string_view name);
  /// Loads the scene now (start-up and tests, outside a frame).
  void LoadSceneNow(std::string_view name);
  const std::string& activeSceneName() const { return _activeSceneName; }
  /// Hears every completed scene load, after its objects woke.
  void OnSceneLoaded(std::function<void(const std::string&)> listener);
  /// Says the scene is likely to load soon, so the modules can get ready for it (pictures are
  /// decoded ahead on a worker thread).
  void PrepareScene(std::string_view name);

  // --- objects -----------------------------------------------------------------------------
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Runs the prefab; the new objects wake together once the whole tree is built.
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  /// Builds objects whose Awake / OnEnable wait until the build function returns.
  void Build(const std::function<void()>& build);
  /// Marks the object (and so its root) to survive scene loads.
  void DontDestroyOnLoad(GameObject& object);

  /// The first active object with the tag, in the scene and among the kept objects.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  /// The first active object with the name.
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachObject([&](GameObject& o) {
      if (!found && o.activeInHierarchy()) found = o.GetComponent<T>();
    });
    return found;
  }
  /// Visits every object, active or not, parents before children.
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;
  /// Root objects: the scene's first, then the kept ones.
  std::vector<GameObject*> Roots() const;

  /// Removes the object at the end of the frame.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  /// Removes the object at once: it is gone from the tree and every weak reference to it
  /// reports it missing. Its memory lives until the frame ends, so callers up the stack stay safe.
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);

  // --- routines and threads ----------------------------------------------------------------
  RoutineScheduler& routines() { return _routines; }
  /// This world's random numbers.
  Random& random() { return _random; }
  MainThreadQueue& mainThread() { return _mainThread; }

  // --- modules and services ----------------------------------------------------------------
  /// Adds an engine module or service, one per type. Systems also join the frame.
  template <class T>
  T& Add(std::unique_ptr<T> service) {
    T& ref = *service;
    System* system = nullptr;
    if constexpr (std::is_base_of_v<System, T>) system = &ref;
    Remove(std::type_index(typeid(T)));
    if (system) _systems.push_back(system);
    _services.push_back(
        {std::type_index(typeid(T)), std::shared_ptr<void>(std::move(service)), system});
    return ref;
  }
  template <class T>
  T* Get() const {
    const std::type_index key(typeid(T));
    for (const auto& s : _services)
      if (s.type == key) return static_cast<T*>(s.service.get());
    return nullptr;
  }
  /// Values that live as long as this run of the game (what a single-run game keeps static).
  template <class T>
  T& RunState() {
    auto& slot = _runState[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // --- used by GameObject and Component ----------------------------------------------------
  bool building() const { return _buildDepth > 0; }
  void ObjectBecameActive(GameObject& object);
  void ComponentAdded(Component& component);
  /// A component that has not started yet began to hear calls; its Start is due.
  void ComponentWentLive() { _startsPending = true; }

 private:
  void Wake(GameObject& object);
  void RunStarts();
  /// Calls every live component whose type takes one of the phases (every one for 0).
  template <class F>
  void ForEachLiveComponent(F&& call, std::uint8_t phases, bool keptFirst = false);
  /// Every live component, parents before children; the scene's first unless keptFirst.
  void CollectLive(std::vector<Component*>& out, std::uint8_t phases, bool keptFirst) const;
  void FlushDestroys();
  void UnloadScene();
  void ApplySceneChange();
  std::vector<std::unique_ptr<GameObject>>& ContainerOf(GameObject& object);
  std::unique_ptr<GameObject> Detach(GameObject& object);
  void SendDestroy(GameObject& object, bool wasActive);

  friend class GameObject;
  friend class Transform;

  Clock _clock;
  FrameSchedule _frames;
  std::map<std::string, SceneBuilder, std::less<>> _sceneBuilders;
  std::string _activeSceneName;
  std::optional<std::string> _pendingScene;
  std::vector<std::function<void(const std::string&)>> _sceneListeners;
  std::vector<std::unique_ptr<GameObject>> _sceneRoots;
  std::vector<std::unique_ptr<GameObject>> _keptRoots;
  std::vector<std::unique_ptr<Object>> _graveyard;
  std::vector<Ref<GameObject>> _pendingDestroyObjects;
  std::vector<Ref<Component>> _pendingDestroyComponents;
  std::vector<Ref<GameObject>> _pendingWake;
  std::vector<Component*> _scratch;
  int _buildDepth = 0;
  bool _startsPending = false;  // a component went live since the last look for new ones

  RoutineScheduler _routines;
  Random _random;
  MainThreadQueue _mainThread;
  std::vector<System*> _systems;
  struct Service {
    std::type_index type;
    std::shared_ptr<void> service;
    System* system;
  };
  void Remove(std::type_index type);
  std::vector<Service> _services;  // in the order added; removed last first
  std::map<std::type_index, std::shared_ptr<void>> _runState;
  World* _previousCurrent = nullptr;
};

}  // namespace engine
