/*
 * Collects raw mouse, touch and key events as they arrive and turns them into one steady picture
 * of the input per frame. The feeding methods change nothing but queue_; Latch, run from
 * BeginFrame, clears the one-frame flags, drops finished touches and replays the queue through
 * Apply until an event is refused. In touch mode, mouse moves and the primary button are fed as a
 * finger, and the mouse state is then derived back from the touches. The static Input functions
 * read the current world's InputState and fall back to neutral values when there is none.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/core/frame_schedule.h"
#include "engine/core/world.h"

namespace engine {

void InputState::MouseMoved(Vec2 position) {
  if (mode_ == InputMode::Touch) {
    // Hovering with no button down is harmless: Apply ignores moves of a finger that is not in
    // touches_.
    Queue({Kind::TouchMove, kMouseFingerId, false, position});
    return;
  }
  Queue({Kind::Move, 0, false, position});
}

void InputState::MouseButton(int button, bool down, Vec2 position) {
  // Apply indexes the button arrays with this number unchecked, so the range must hold here.
  if (button < 0 || button >= kButtons) return;
  if (mode_ == InputMode::Touch) {
    // A touch device has no mouse: the primary button plays a finger, the others do nothing.
    if (button == 0)
      Queue({down ? Kind::TouchDown : Kind::TouchUp, kMouseFingerId, down, position});
    return;
  }
  // Queued ahead of the button, so mousePosition_ is already updated when the button flag is set.
  Queue({Kind::Move, 0, false, position});
  Queue({Kind::Button, button, down, position});
}

void InputState::MouseWheel(Vec2 delta) {
  Queue({Kind::Wheel, 0, false, delta});
}

void InputState::TouchDown(int fingerId, Vec2 position) {
  Queue({Kind::TouchDown, fingerId, true, position});
}

void InputState::TouchMoved(int fingerId, Vec2 position) {
  Queue({Kind::TouchMove, fingerId, false, position});
}

void InputState::TouchUp(int fingerId, Vec2 position, bool canceled) {
  Queue({Kind::TouchUp, fingerId, false, position, canceled});
}

void InputState::Key(KeyCode key, bool down) {
  // Count would index one past the end of the key arrays in Apply.
  if (key == KeyCode::None || key == KeyCode::Count) return;
  Queue({Kind::Key, static_cast<int>(key), down, {}});
}

void InputState::ReleaseAll() {
  // In touch mode buttonsHeld_ is derived from touches_, so canceling the touches below releases
  // it too.
  if (mode_ == InputMode::Desktop)
    for (int b = 0; b < kButtons; ++b)
      if (buttonsHeld_[b]) Queue({Kind::Button, b, false, mousePosition_});
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      Queue({Kind::TouchUp, t.fingerId, false, t.position, true});
  for (std::size_t k = 0; k < kKeys; ++k)
    if (keysHeld_[k]) Queue({Kind::Key, static_cast<int>(k), false, {}});
}

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[static_cast<std::size_t>(index)];
}

Touch* InputState::FindTouch(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// Returning true consumes the event, even when it changes nothing; false makes Latch stop and keep
// it. If a press and release of button 0 arrive together, the press sets buttonsDown_[0], the
// release finds it set and is refused, and the next Latch clears the flag and lets the release
// through.
bool InputState::Apply(const Event& e) {
  switch (e.kind) {
    case Kind::Move:
      mousePosition_ = e.position;
      return true;
    case Kind::Wheel:
      wheel_ += e.position;
      return true;
    case Kind::Button: {
      const auto b = static_cast<std::size_t>(e.code);
      if (buttonsDown_[b] || buttonsUp_[b]) return false;  // the other half waits a frame
      if (e.down == buttonsHeld_[b]) return true;          // no change
      (e.down ? buttonsDown_ : buttonsUp_)[b] = true;
      buttonsHeld_[b] = e.down;
      return true;
    }
    case Kind::Key: {
      const auto k = static_cast<std::size_t>(e.code);
      if (keysDown_[k] || keysUp_[k]) return false;
      if (e.down == keysHeld_[k]) return true;
      (e.down ? keysDown_ : keysUp_)[k] = true;
      keysHeld_[k] = e.down;
      return true;
    }
    case Kind::TouchDown: {
      // An ended touch stays in touches_ until the next Latch. Without this wait, a new press with
      // the same id would be found below and swallowed as already down.
      if (std::find(touchesEndedThisFrame_.begin(), touchesEndedThisFrame_.end(), e.code) !=
          touchesEndedThisFrame_.end())
        return false;
      if (FindTouch(e.code)) return true;  // already down
      touches_.push_back({e.code, e.position, {}, TouchPhase::Began});
      return true;
    }
    case Kind::TouchMove: {
      Touch* t = FindTouch(e.code);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
      if (t->position == e.position) return true;
      // Adds up over the frame: moves from x 10 to 14 and then 20 give 4 + 6 = 10.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // Began must survive a move in the same frame: readers detect the press by it, and TouchUp
      // waits on it.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      return true;
    }
    case Kind::TouchUp: {
      Touch* t = FindTouch(e.code);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
      if (t->phase == TouchPhase::Began) return false;  // seen down for one frame first
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = e.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      touchesEndedThisFrame_.push_back(e.code);
      return true;
    }
  }
  return true;
}

// Rebuilds button 0 from the finger that has been down longest. With no touches the buttons clear,
// but mousePosition_ keeps the last finger's place.
void InputState::SimulateMouseFromTouches() {
  buttonsDown_ = {};
  buttonsUp_ = {};
  buttonsHeld_ = {};
  if (touches_.empty()) return;
  const Touch& first = touches_.front();
  const bool ended = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
  mousePosition_ = first.position;
  buttonsDown_[0] = first.phase == TouchPhase::Began;
  buttonsUp_[0] = ended;
  buttonsHeld_[0] = !ended;
}

// The clearing must come before the replay, because Apply reads the one-frame flags and
// touchesEndedThisFrame_ to tell what has already changed this frame. Held flags carry over.
void InputState::Latch() {
  buttonsDown_ = {};
  buttonsUp_ = {};
  keysDown_ = {};
  keysUp_ = {};
  wheel_ = {};
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  touchesEndedThisFrame_.clear();
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Stops at the first refusal, so later events wait as well and order is kept: from down, up,
  // move, only the down is applied now.
  std::size_t applied = 0;
  while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
  if (mode_ == InputMode::Touch) SimulateMouseFromTouches();
}

void InputState::ReportPending(const World&, FrameSchedule& schedule) const {
  const auto held = [](bool b) { return b; };
  // Ended touches count too, which brings the frame whose Latch removes them. Held keys alone
  // request nothing.
  if (!queue_.empty() || !touches_.empty() ||
      std::any_of(buttonsHeld_.begin(), buttonsHeld_.end(), held))
    schedule.RequestFrame();
}

std::vector<PointerSample> InputState::Pointers() const {
  std::vector<PointerSample> out;
  for (const Touch& t : touches_) {
    const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    out.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began, ended, !ended, true});
  }
  // In touch mode the simulated mouse is left out, since its finger is already listed above.
  if (mode_ == InputMode::Desktop)
    out.push_back(
        {kMousePointerId, mousePosition_, buttonsDown_[0], buttonsUp_[0], buttonsHeld_[0], false});
  return out;
}

// --- static access ---------------------------------------------------------------------------

namespace {
// Null when no world exists or the world has no InputState added, so each caller checks.
const InputState* Current() {
  return World::HasCurrent() ? World::Current().Get<InputState>() : nullptr;
}
}  // namespace

InputMode Input::mode() {
  const InputState* s = Current();
  return s ? s->mode() : InputMode::Desktop;
}
Vec2 Input::mousePosition() {
  const InputState* s = Current();
  return s ? s->mousePosition() : Vec2{};
}
bool Input::GetMouseButtonDown(int button) {
  const InputState* s = Current();
  return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButton(int button) {
  const InputState* s = Current();
  return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonUp(int button) {
  const InputState* s = Current();
  return s && s->GetMouseButtonUp(button);
}
Vec2 Input::mouseScrollDelta() {
  const InputState* s = Current();
  return s ? s->mouseScrollDelta() : Vec2{};
}
int Input::touchCount() {
  const InputState* s = Current();
  return s ? s->touchCount() : 0;
}
// The fallback Touch has phase Began, as does an out-of-range one, so check touchCount() before
// trusting the phase.
Touch Input::GetTouch(int index) {
  const InputState* s = Current();
  return s ? s->GetTouch(index) : Touch{};
}
bool Input::GetKeyDown(KeyCode key) {
  const InputState* s = Current();
  return s && s->GetKeyDown(key);
}
bool Input::GetKey(KeyCode key) {
  const InputState* s = Current();
  return s && s->GetKey(key);
}
bool Input::GetKeyUp(KeyCode key) {
  const InputState* s = Current();
  return s && s->GetKeyUp(key);
}

}  // namespace engine
