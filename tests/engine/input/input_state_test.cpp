/*
 * Checks how raw input events become per-frame state. Events are queued as they arrive, and a
 * latch, done by the world's step or called directly, turns them into what that frame sees as
 * pressed, held or released. The tests put events in between latches and read the state after each
 * one, including quick taps, touches that stand in for the mouse, and a release of everything.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

using namespace engine;

TEST(InputState, KeysAndButtonsAreDownForOneFrameHeldAndUp) {
  World world;
  // The world takes ownership, and the static Input calls below read from this object. Events are
  // given to it directly, and each Step latches them.
  auto& input = world.Add(std::make_unique<InputState>());
  input.Key(KeyCode::Escape, true);
  input.MouseButton(1, true, {10, 20});
  world.Step(0.016f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
  world.Step(0.016f);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButton(1));
  input.Key(KeyCode::Escape, false);
  input.MouseWheel({0, 2});
  world.Step(0.016f);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 2}));
  // With no new wheel event, the scroll amount falls back to zero; it belongs to a single frame.
  world.Step(0.016f);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 0}));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(InputState, APressAndReleaseBetweenTwoFramesAreSeenInTwoFrames) {
  InputState input;
  input.MouseButton(0, true, {5, 5});
  input.MouseButton(0, false, {5, 5});
  input.Key(KeyCode::Space, true);
  input.Key(KeyCode::Space, false);
  // The release concerns a button already changed in this latch, so it is held back, and so are
  // the events behind it. The three latches give button down, then button up with key down, then
  // key up.
  input.Latch();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  input.Latch();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space)) << "events keep their order: the key waited too";
  input.Latch();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
}

TEST(InputState, TouchesGoThroughTheirPhases) {
  InputState input(InputMode::Touch);
  input.TouchDown(4, {100, 100});
  // Both events arrive before a latch, yet the tap is spread over two frames, Began then Ended,
  // and is gone in the third.
  input.TouchUp(4, {100, 100});  // a very quick tap
  input.Latch();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).fingerId, 4);
  input.Latch();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  input.Latch();
  EXPECT_EQ(input.touchCount(), 0);

  input.TouchDown(1, {0, 0});
  input.Latch();
  input.Latch();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  input.TouchMoved(1, {3, 4});
  // Two moves in one frame are joined: the delta is measured from the last latched place, (0, 0)
  // to (6, 8), and not from the move before.
  input.TouchMoved(1, {6, 8});
  input.Latch();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{6, 8}));
  EXPECT_EQ(input.GetTouch(5).fingerId, 0) << "out of range gives an empty touch";
}

TEST(InputState, TouchModePlaysTheMouseFromTheFirstFingerAndTheMouseAsAFinger) {
  InputState input(InputMode::Touch);
  // The finger has id 2 but is the first one down, so it acts as mouse button 0.
  input.TouchDown(2, {50, 60});
  input.Latch();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), (Vec2{50, 60}));
  input.TouchUp(2, {50, 60});
  input.MouseButton(0, true, {7, 7});  // a real mouse on a touch build
  // The finger's release and the mouse press both concern button 0, so this latch shows the
  // release and the next one brings the mouse in as a finger.
  input.Latch();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  input.Latch();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, kMouseFingerId);
  ASSERT_EQ(input.Pointers().size(), 1u) << "no separate mouse pointer in touch mode";
  EXPECT_TRUE(input.Pointers()[0].isTouch);
}

TEST(InputState, ReleaseAllLetsGoOfEverything) {
  InputState input;
  input.MouseButton(0, true, {1, 1});
  input.Key(KeyCode::LeftArrow, true);
  input.TouchDown(0, {1, 1});
  input.Latch();
  // Takes effect with the next latch, like other events. Buttons and keys report an ordinary
  // release, whereas touches end as Canceled so that they do not pass for a finished tap.
  input.ReleaseAll();
  input.Latch();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftArrow));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}
