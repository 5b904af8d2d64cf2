#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/core/frame_schedule.h"
#include "engine/core/world.h"

namespace engine {

void InputState::MouseMoved(Vec2 position) {
  if (_mode == InputMode::Touch) {
    Queue({Kind::TouchMove, kMouseFingerId, false, position});
    return;
  }
  Queue({Kind::Move, 0, false, position});
}

void InputState::MouseButton(int button, bool down, Vec2 position) {
  if (button < 0 || button >= kButtons) return;
  if (_mode == InputMode::Touch) {
    // A touch device has no mouse: the primary button plays a finger, the others do nothing.
    if (button == 0)
      Queue({down ? Kind::TouchDown : Kind::TouchUp, kMouseFingerId, down, position});
    return;
  }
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
  if (_mode == InputMode::Desktop)
    for (int b = 0; b < kButtons; ++b)
      if (_buttonsHeld[b]) Queue({Kind::Button, b, false, _mousePosition});
  for (const Touch& t : _touches)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      Queue({Kind::TouchUp, t.fingerId, false, t.position, true});
  for (std::size_t k = 0; k < kKeys; ++k)
    if (_keysHeld[k]) Queue({Kind::Key, static_cast<int>(k), false, {}});
}

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  return _touches[static_cast<std::size_t>(index)];
}

Touch* InputState::FindTouch(int fingerId) {
  for (Touch& t : _touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool InputState::Apply(const Event& e) {
  switch (e.kind) {
    case Kind::Move:
      _mousePosition = e.position;
      return true;
    case Kind::Wheel:
      _wheel += e.position;
      return true;
    case Kind::Button: {
      const auto b = static_cast<std::size_t>(e.code);
      if (_buttonsDown[b] || _buttonsUp[b]) return false;  // the other half waits a frame
      if (e.down == _buttonsHeld[b]) return true;          // no change
      (e.down ? _buttonsDown : _buttonsUp)[b] = true;
      _buttonsHeld[b] = e.down;
      return true;
    }
    case Kind::Key: {
      const auto k = static_cast<std::size_t>(e.code);
      if (_keysDown[k] || _keysUp[k]) return false;
      if (e.down == _keysHeld[k]) return true;
      (e.down ? _keysDown : _keysUp)[k] = true;
      _keysHeld[k] = e.down;
      return true;
    }
    case Kind::TouchDown: {
      if (std::find(_touchesEndedThisFrame.begin(), _touchesEndedThisFrame.end(), e.code) !=
          _touchesEndedThisFrame.end())
        return false;
      if (FindTouch(e.code)) return true;  // already down
      _touches.push_back({e.code, e.position, {}, TouchPhase::Began});
      return true;
    }
    case Kind::TouchMove: {
      Touch* t = FindTouch(e.code);
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
      if (t->position == e.position) return true;
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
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
      _touchesEndedThisFrame.push_back(e.code);
      return true;
    }
  }
  return true;
}

void InputState::SimulateMouseFromTouches() {
  _buttonsDown = {};
  _buttonsUp = {};
  _buttonsHeld = {};
  if (_touches.empty()) return;
  const Touch& first = _touches.front();
  const bool ended = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
  _mousePosition = first.position;
  _buttonsDown[0] = first.phase == TouchPhase::Began;
  _buttonsUp[0] = ended;
  _buttonsHeld[0] = !ended;
}

void InputState::Latch() {
  _buttonsDown = {};
  _buttonsUp = {};
  _keysDown = {};
  _keysUp = {};
  _wheel = {};
  std::erase_if(_touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  _touchesEndedThisFrame.clear();
  for (Touch& t : _touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::size_t applied = 0;
  while (applied < _queue.size() && Apply(_queue[applied])) ++applied;
  _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(applied));
  if (_mode == InputMode::Touch) SimulateMouseFromTouches();
}

void InputState::ReportPending(const World&, FrameSchedule& schedule) const {
  const auto held = [](bool b) { return b; };
  if (!_queue.empty() || !_touches.empty() ||
      std::any_of(_buttonsHeld.begin(), _buttonsHeld.end(), held))
    schedule.RequestFrame();
}

std::vector<PointerSample> InputState::Pointers() const {
  std::vector<PointerSample> out;
  for (const Touch& t : _touches) {
    const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    out.push_back({t.fingerId, t.position, t.phase == TouchPhase::Began, ended, !ended, true});
  }
  if (_mode == InputMode::Desktop)
    out.push_back(
        {kMousePointerId, _mousePosition, _buttonsDown[0], _buttonsUp[0], _buttonsHeld[0], false});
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
