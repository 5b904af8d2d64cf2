#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <SDL2/SDL_events.h>

#include "engine/core/system.h"

namespace engine {

class SdlRenderBackend;
class RenderSystem;

/// Pumps the window's events at the start of every frame: closing the window asks to quit, F11
/// toggles fullscreen, F3 the frame-time readout, and the Screen service follows the window's
/// size. A hidden, minimised or wholly covered window tells the frame schedule that nothing is
/// seen, so the game draws nothing until it shows again. Every event also goes to the listeners
/// (the input layer).
class SdlEvents : public System {
 public:
  using Listener = std::function<void(const SDL_Event&)>;

  SdlEvents(SdlRenderBackend& backend, RenderSystem& render);

  void BeginFrame(World& world) override;
  void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
  bool quitRequested() const { return _quit; }
  /// Makes the Screen service match the renderer's output size now.
  void UpdateScreen(World& world) const;
  /// Whether the screen is seen after a window event of this kind; none when it does not say.
  static std::optional<bool> ShownAfter(std::uint8_t windowEvent);

 private:
  SdlRenderBackend& _backend;
  RenderSystem& _render;
  std::vector<Listener> _listeners;
  bool _quit = false;
  bool _hidden = false;   // hidden or minimised
  bool _covered = false;  // wholly under other windows
};

}  // namespace engine
