#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace engine {

/// How the game is played on this machine, chosen at start. The drawing screen reads presses
/// from the mouse on a desktop and from touches on a touch device.
enum class InputMode { Desktop, Touch };

enum class KeyCode : std::uint8_t {
  None,
  Escape,  // also the phone's back key
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Return,
  Space,
  Backspace,
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame. Positions are screen pixels, origin top-left, y down.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

/// A pointer as the event system sees it this frame: the mouse, or one finger.
struct PointerSample {
  int pointerId = 0;  // kMousePointerId for the mouse, else the finger id
  Vec2 position;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  bool held = false;      // down after this frame's events
  bool isTouch = false;
};

inline constexpr int kMousePointerId = -1;
/// In touch mode the primary mouse button is played as this finger (developing with a mouse).
inline constexpr int kMouseFingerId = 1000;

/// The state of mouse, touches and keys for the current frame. The backend (and tests) feed it
/// events at any time; they are applied together at the start of the next frame, so the whole
/// frame sees one consistent state. A press and its release that arrive between the same two
/// frames are split over two frames, so no press is ever missed.
class InputState : public System {
 public:
  explicit InputState(InputMode mode = InputMode::Desktop) : _mode(mode) {}

  InputMode mode() const { return _mode; }

  // --- feeding (backend and tests) ---------------------------------------------------------
  /// Buttons: 0 primary (left), 1 secondary (right), 2 middle.
  void MouseMoved(Vec2 position);
  void MouseButton(int button, bool down, Vec2 position);
  /// Wheel steps; positive y is away from the user.
  void MouseWheel(Vec2 delta);
  void TouchDown(int fingerId, Vec2 position);
  void TouchMoved(int fingerId, Vec2 position);
  void TouchUp(int fingerId, Vec2 position, bool canceled = false);
  void Key(KeyCode key, bool down);
  /// Lets go of every button, finger and key (the window lost focus).
  void ReleaseAll();

  // --- reading (this frame) ----------------------------------------------------------------
  Vec2 mousePosition() const { return _mousePosition; }
  bool GetMouseButtonDown(int button) const { return ButtonFlag(button, _buttonsDown); }
  bool GetMouseButton(int button) const { return ButtonFlag(button, _buttonsHeld); }
  bool GetMouseButtonUp(int button) const { return ButtonFlag(button, _buttonsUp); }
  Vec2 mouseScrollDelta() const { return _wheel; }
  int touchCount() const { return static_cast<int>(_touches.size()); }
  /// The i-th touch in the order the fingers went down; a default touch when out of range.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return _touches; }
  bool GetKeyDown(KeyCode key) const { return _keysDown[Index(key)]; }
  bool GetKey(KeyCode key) const { return _keysHeld[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return _keysUp[Index(key)]; }
  /// The pointers for UI events: one per touch, and the mouse on a desktop.
  std::vector<PointerSample> Pointers() const;

  void BeginFrame(World&) override { Latch(); }
  /// A held button or finger needs every frame (a drag follows it, a press may turn into one), and
  /// so do events that wait for the next frame.
  void ReportPending(const World& world, FrameSchedule& schedule) const override;
  /// Applies the events fed since the last frame (the frame loop does this in BeginFrame).
  void Latch();

 private:
  static constexpr int kButtons = 3;
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
  enum class Kind { Move, Button, Wheel, TouchDown, TouchMove, TouchUp, Key };
  struct Event {
    Kind kind;
    int code = 0;  // button, finger id or key
    bool down = false;
    Vec2 position;
    bool canceled = false;  // a lifted finger that the system took away
  };

  static bool ButtonFlag(int button, const std::array<bool, kButtons>& flags) {
    return button >= 0 && button < kButtons && flags[button];
  }
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key) % kKeys; }
  void Queue(Event e) { _queue.push_back(e); }
  /// False when the event undoes a change already made this frame; it then waits a frame.
  bool Apply(const Event& e);
  Touch* FindTouch(int fingerId);
  void SimulateMouseFromTouches();

  InputMode _mode;
  std::vector<Event> _queue;
  Vec2 _mousePosition;
  Vec2 _wheel;
  std::array<bool, kButtons> _buttonsDown{}, _buttonsHeld{}, _buttonsUp{};
  std::array<bool, kKeys> _keysDown{}, _keysHeld{}, _keysUp{};
  std::vector<Touch> _touches;
  std::vector<int> _touchesEndedThisFrame;
};

/// Game code reads the running world's input through these.
struct Input {
  static InputMode mode();
  static bool isTouchMode() { return mode() == InputMode::Touch; }
  static Vec2 mousePosition();
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mouseScrollDelta();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
};

}  // namespace engine
