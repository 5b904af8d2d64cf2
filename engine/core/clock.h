#pragma once

namespace engine {

/// Game time of one World. Seconds everywhere.
struct Clock {
  double time = 0;           // game time at the start of this frame
  float deltaTime = 0;       // length of this frame (the fixed step inside FixedUpdate)
  float frameDeltaTime = 0;  // length of this frame, also inside FixedUpdate
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;         // game time of the fixed steps taken so far
  double fixedAccumulator = 0;  // frame time not yet spent on fixed steps
  int frameCount = 0;
  int fixedStepCount = 0;
  bool inFixedStep = false;
};

/// Game code reads the running world's clock through these.
struct Time {
  static float deltaTime();
  static double time();
  static float fixedDeltaTime();
  static int frameCount();
};

}  // namespace engine
