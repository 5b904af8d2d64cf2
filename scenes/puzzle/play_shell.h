#pragma once

#include "engine/core/object.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class World;
}  // namespace engine

namespace game {
class BubblesEmitter;
class DialogManager;
class HintManager;
class InterstitialAds;
class PauseDialogManager;
class PlayManager;
class SoundsPlayer;
class StarsManager;
class WinDialogManager;
}  // namespace game

namespace scenes {

/// Where the shell goes.
struct PlayShellOptions {
  /// The play scene's camera: the shell's canvases then lie in its space, as the activity
  /// panels do. None: screen overlays.
  engine::Camera* camera = nullptr;
  /// The sorting order of the shell's canvas: above the activity panels.
  int sortingOrder = 10;
};

/// What the play scene keeps around its activity panels, as built into a scene.
struct PlayShell {
  engine::Ref<game::PlayManager> playManager;  // `_activities` is the caller's to fill
  engine::Ref<game::DialogManager> dialogManager;
  engine::Ref<game::WinDialogManager> winDialog;
  engine::Ref<game::PauseDialogManager> pauseDialog;
  engine::Ref<game::InterstitialAds> interstitialAds;
  engine::Ref<game::HintManager> hintManager;    // tagged "HintManager"
  engine::Ref<game::SoundsPlayer> soundsPlayer;  // tagged "SoundsPlayer", kept for the run
  engine::Ref<game::BubblesEmitter> bubbles;
  engine::Ref<game::StarsManager> starsManager;  // the star bar
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::Canvas> canvas;
  // The dialogs' buttons.
  engine::Ref<engine::Button> nextButton, winReplayButton, winMenuButton;
  engine::Ref<engine::Button> playButton, pauseReplayButton, pauseMenuButton;
};

/// A root canvas of the play scene in the camera's space (an overlay without one). It fits the
/// whole 1280 x 768 reference on any screen, so the play layout never runs off a narrow one.
engine::Canvas& AddPlayCanvas(engine::World& world, const char* name, int sortingOrder,
                              engine::Camera* camera);

/// Adds the play shell to the scene being built: the star bar, the pause button, the win and
/// pause dialogs with their coordinator and the visit's interstitial, the hint hand, the
/// celebration bubbles and the PlayManager, and the run's kept objects (BuildKeptObjects): the
/// shell plays through the kept sound player, so a win voice outlives the scene, and the win
/// dialog asks the kept review manager. Laid out for the 1280 x 768 reference screen.
PlayShell BuildPlayShell(engine::World& world, const PlayShellOptions& options = {});

}  // namespace scenes
