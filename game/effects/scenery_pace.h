#pragma once

namespace engine {
class World;
}

namespace game {

/// Speeds of the scenery are world units per frame of a 60-frames-a-second screen; they are
/// applied in proportion to the frame's time, so the scenery keeps its pace when the game draws
/// fewer frames (a still screen, a slow machine) or more.
inline constexpr float SCENERY_FRAMES_PER_SECOND = 60;

/// Frames a second the never-ending decoration (gliding hills, drifting clouds) asks for when
/// nothing else on the screen moves. It moves a few pixels a second, so a low rate looks the
/// same to a child and lets the game sleep between frames instead of drawing at the display's
/// rate for ever; anything else that moves still brings full-rate frames.
inline constexpr double SCENERY_DRAW_RATE = 20;

/// Asks for the next frame of the decoration, at its own rate.
void WakeForScenery(engine::World& world);

}  // namespace game
