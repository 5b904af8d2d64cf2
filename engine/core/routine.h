#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double seconds = 0;  // Seconds: the length of the wait
  double elapsed = 0;  // Seconds: game time counted so far while the owner was shown
  int armedFrame = 0;  // the frame the wait began in; it is first checked in a later frame
  std::function<bool()> predicate;  // Until
};

/// A timed routine: a C++20 coroutine started with Component::StartCoroutine. It runs until its
/// first wait at once, then continues inside the frame loop. Routines may await other routines.
///
/// A routine is a member function or a free function. Never make a lambda with captures a
/// coroutine: the lambda object dies before the routine does.
class Routine {
 public:
  struct promise_type {
    promise_type* root = this;             // the outermost routine of a chain of awaits
    std::coroutine_handle<> leaf;          // the innermost routine, the one to resume
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    RoutineWait wait;                      // kept on the root only

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto next = h.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      _handle = std::exchange(o._handle, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(_handle); }
  bool Done() const { return !_handle || _handle.done(); }
  Handle handle() const { return _handle; }
  Handle Release() { return std::exchange(_handle, {}); }

  // Awaiting a routine runs it inside the caller; the caller continues when it has finished.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) {
    auto& child = _handle.promise();
    child.root = caller.promise().root;
    child.continuation = caller;
    child.root->leaf = _handle;
    return _handle;
  }
  void await_resume() {
    // Back in the caller: the caller is the innermost routine again.
    if (_handle && _handle.promise().continuation)
      _handle.promise().root->leaf = _handle.promise().continuation;
  }

 private:
  void Destroy() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

namespace detail {

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

}  // namespace detail

/// Waits a number of seconds of game time (counted only while the owner is shown).
detail::WaitAwaiter Wait(double seconds);
/// Waits until the next frame's routine step.
detail::WaitAwaiter NextFrame();
/// Waits until the end of this frame, after rendering.
detail::WaitAwaiter EndOfFrame();
/// Waits until the predicate holds, checked once per frame.
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

/// Identifies a started routine so it can be stopped.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
