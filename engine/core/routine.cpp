/*
 * Makes the wait objects a routine can await and, when one suspends it, files the wait on the
 * outermost routine of the chain, where the scheduler reads it.
 */
#include "engine/core/routine.h"

#include "engine/core/world.h"

namespace engine {

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  auto* root = h.promise().root;
  // The scheduler holds only the outermost routine, so it needs the leaf to resume the one that
  // really suspended.
  root->leaf = h;
  root->wait = std::move(wait);
  root->wait.armedFrame = World::Current().clock().frameCount;
}

detail::WaitAwaiter Wait(double seconds) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Seconds;
  w.seconds = seconds;
  return {std::move(w)};
}

detail::WaitAwaiter NextFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::NextFrame;
  return {std::move(w)};
}

detail::WaitAwaiter EndOfFrame() {
  RoutineWait w;
  w.kind = RoutineWait::Kind::EndOfFrame;
  return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  w.predicate = std::move(predicate);
  return {std::move(w)};
}

}  // namespace engine
