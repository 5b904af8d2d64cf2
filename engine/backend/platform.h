#pragma once

#include <filesystem>
#include <optional>

#include "engine/io/window_placement.h"

namespace engine {

class World;
class RenderSystem;
class SdlEvents;
class SdlRenderBackend;

enum class DisplayMode {
  Window,     // a resizable window with vsync
  Headless,   // the same renderer on SDL's offscreen driver: screenshots and pixel checks
  Recording,  // no pixels at all: draw lists are only kept (logic tests, benchmarks)
};

struct PlatformOptions {
  DisplayMode display = DisplayMode::Window;
  int width = 1280;  // headless and recording; a window picks its own size unless asked
  int height = 768;
  bool windowSizeAsked = false;  // a window of width x height (shrunk to fit the display)
  bool vsync = true;
  std::optional<WindowPlacement> window;  // where the window was left in the last run
  std::filesystem::path resourceDir;      // empty: DefaultResourceFolder()
};

/// What SetUpPlatform made; the services themselves belong to the world.
struct Platform {
  RenderSystem* render = nullptr;
  SdlRenderBackend* sdl = nullptr;  // none when recording (asked for, or as the fallback)
  SdlEvents* events = nullptr;      // none when recording
  bool QuitRequested() const;
};

/// Sets a world up to run: the Screen, the image codec, Resources, the RenderSystem with its
/// backend and, with a window or headless, the SDL event pump. When no SDL renderer can
/// be made it logs an error and records instead.
///
/// Add the other engine systems after this call, in this order, so each frame sees the events
/// pumped here: input (InputState, fed by an SdlEvents listener), the UI event system, tweens,
/// layout, audio. The frame's hooks run in the order the systems were added.
Platform SetUpPlatform(World& world, const PlatformOptions& options);

}  // namespace engine
