#include "scenes/puzzle/play_shell.h"

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/particle_burst.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/cover_screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "game/core/parent_page/parent_settings.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/pick_star.h"
#include "game/core/play/play_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/sound/sounds_player.h"
#include "game/effects/bubbles_emitter.h"
#include "game/services/ads/interstitial_ads.h"
#include "scenes/puzzle/dialog_shade.h"
#include "scenes/puzzle/first_page_scene.h"
#include "scenes/scene_parts.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui_build;  // the shared UI builders

// Layout on the 1280 x 768 reference screen, in canvas units.
constexpr float BUTTON_SIZE = 136;  // big enough for a small finger
constexpr Vec2 BAR_SIZE{520, 64};
constexpr float BAR_TOP_MARGIN = 54;
constexpr float BAR_STAR_SIZE = 84;
// Each star of the bar sits where the draining bar passes it when it goes out.
constexpr float BAR_STAR_MARKS[] = {0.01f, 0.4f, 0.77f};
constexpr Vec2 WIN_FRAME_SIZE{760, 540};
constexpr Vec2 PAUSE_FRAME_SIZE{720, 340};
constexpr float DIALOG_STAR_SLOT = 170;
constexpr float DIALOG_STAR_PICTURE = 400;  // grown to 0.4 of this when earned
constexpr float DIALOG_STAR_SPACING = 200;
constexpr float DIALOG_BUTTON_SPACING = 210;
constexpr float HAND_SIZE = 160;
// Where the fingertip lies in "Feedback/hand", as a fraction of the picture from its lower left.
// The hand turns about it and is placed by it, so the hand points at a spot from below-right
// and leaves the spot itself in view.
constexpr Vec2 HAND_FINGERTIP{0.41f, 0.925f};
constexpr engine::Color DIALOG_SHADE{0.1f, 0.12f, 0.2f, 0.45f};
constexpr const char* WIN_STAR_SOUND = "Sounds/gain";

// A dialog's button: a finger-sized picture.
engine::Button& MakeButton(engine::World& world, engine::Transform& parent, const std::string& name,
                           const char* picture, Vec2 at, std::function<void()> onClick) {
  return PictureButton(world, parent, name, picture, at, {BUTTON_SIZE, BUTTON_SIZE},
                       std::move(onClick));
}

game::StarsManager& BuildStarBar(engine::World& world, engine::Transform& parent) {
  GameObject& bar = Box(world, "StarBar", parent, {0, -BAR_TOP_MARGIN}, BAR_SIZE);
  engine::RectOf(bar)->SetAnchors({0.5f, 1}, {0.5f, 1});
  engine::RectOf(bar)->SetAnchoredPosition({0, -BAR_TOP_MARGIN});
  auto& timer = bar.AddComponent<game::StarsManager>();
  Picture(Fill(world, "BarBack", bar.transform()), "Feedback/bar_back", Fit::Stretch);
  engine::Image& fill =
      Picture(Fill(world, "BarFill", bar.transform()), "Feedback/bar_fill", Fit::Stretch);
  fill.type = engine::Image::Type::Filled;
  timer.fillImage = &fill;
  for (std::size_t i = 0; i < timer.stars.size(); ++i) {
    const float x = (BAR_STAR_MARKS[i] - 0.5f) * BAR_SIZE.x;
    GameObject& slot = Box(world, "StarSlot" + std::to_string(i), bar.transform(), {x, 0},
                           {BAR_STAR_SIZE, BAR_STAR_SIZE});
    Picture(slot, "Feedback/star_empty");
    engine::Image& star = Picture(Fill(world, "Star", slot.transform()), "Feedback/star");
    star.type = engine::Image::Type::Filled;
    timer.stars[i] = &star;
  }
  // Relaxed mode has no clock: the bar is not there to see, and a timer that never runs keeps
  // its three stars lit for every win.
  if (game::ParentSettings::Of(world).relaxedMode) bar.SetActive(false);
  return timer;
}

game::PickStar& BuildPickStar(engine::World& world, engine::Transform& parent, int index, float x,
                              int particleOrder) {
  GameObject& slot = Box(world, "PickStar" + std::to_string(index), parent, {x, 70},
                         {DIALOG_STAR_SLOT, DIALOG_STAR_SLOT});
  auto& pick = slot.AddComponent<game::PickStar>();
  GameObject& empty = Fill(world, "EmptyStar", slot.transform());
  Picture(empty, "Feedback/star_empty");
  GameObject& star =
      Box(world, "Star", slot.transform(), {0, 0}, {DIALOG_STAR_PICTURE, DIALOG_STAR_PICTURE});
  engine::Image& picture = Picture(star, game::PickStar::STAR_PICTURE);
  picture.raycastTarget = false;
  star.transform().localScale = {0, 0, 0};
  auto& burst = star.AddComponent<engine::ParticleBurst>();
  burst.sprite = engine::Resources::LoadSprite(world, game::PickStar::STAR_PICTURE);
  burst.count = 16;
  burst.sortingOrder = particleOrder;
  pick.star = &picture;
  pick.emptyStar = &empty;
  pick.particles = &burst;
  return pick;
}

// The shade under an open dialog: it dims the whole screen (the pause button, the star bar and
// a tall screen's letterbox bars too) and keeps taps from reaching what lies behind. The dialogs
// share it, each showing it while open.
GameObject& BuildDialogShade(engine::World& world, engine::Transform& parent) {
  GameObject& shade = Fill(world, "DialogShade", parent);
  shade.AddComponent<engine::CoverScreen>();
  shade.AddComponent<engine::Image>().color = DIALOG_SHADE;
  shade.SetActive(false);
  return shade;
}

// A dialog's frame, over the shared shade while the dialog is open.
GameObject& DialogFrame(engine::World& world, GameObject& dialog, GameObject& shade, Vec2 size) {
  dialog.AddComponent<ShadeWhileOpen>().shade = &shade;
  GameObject& frame = Box(world, "Frame", dialog.transform(), {0, 0}, size);
  Picture(frame, "UI/dialog_frame", Fit::Stretch).type = engine::Image::Type::Sliced;
  return frame;
}

void BuildWinDialog(engine::World& world, engine::Transform& parent, GameObject& shade,
                    PlayShell& shell, int particleOrder) {
  GameObject& dialog = Fill(world, "WinDialog", parent);
  auto& win = dialog.AddComponent<game::WinDialogManager>();
  GameObject& frame = DialogFrame(world, dialog, shade, WIN_FRAME_SIZE);
  for (int i = 0; i < 3; ++i)
    win.stars[static_cast<std::size_t>(i)] =
        &BuildPickStar(world, frame.transform(), i, static_cast<float>(i - 1) * DIALOG_STAR_SPACING,
                       particleOrder);
  win.audioSource = &dialog.AddComponent<engine::AudioSource>();
  win.starSound = engine::AudioSystem::LoadClip(world, WIN_STAR_SOUND);
  const float y = -WIN_FRAME_SIZE.y / 2 + BUTTON_SIZE * 0.8f;
  shell.winReplayButton =
      &MakeButton(world, frame.transform(), "ReplayButton", "UI/button_replay",
                  {-DIALOG_BUTTON_SPACING, y}, Bind(win, &game::WinDialogManager::OnReplayClicked));
  shell.winMenuButton =
      &MakeButton(world, frame.transform(), "MenuButton", "UI/button_menu", {0, y},
                  Bind(win, &game::WinDialogManager::OnMenuButtonClicked));
  shell.nextButton =
      &MakeButton(world, frame.transform(), "NextButton", "UI/button_next",
                  {DIALOG_BUTTON_SPACING, y}, Bind(win, &game::WinDialogManager::OnNextClicked));
  win.nextButton = shell.nextButton;
  shell.winDialog = &win;
  dialog.SetActive(false);
}

void BuildPauseDialog(engine::World& world, engine::Transform& parent, GameObject& shade,
                      PlayShell& shell) {
  GameObject& dialog = Fill(world, "PauseDialog", parent);
  auto& pause = dialog.AddComponent<game::PauseDialogManager>();
  GameObject& frame = DialogFrame(world, dialog, shade, PAUSE_FRAME_SIZE);
  shell.playButton = &MakeButton(world, frame.transform(), "PlayButton", "UI/button_play",
                                 {-DIALOG_BUTTON_SPACING, 0},
                                 Bind(pause, &game::PauseDialogManager::OnPlayButtonClicked));
  shell.pauseReplayButton =
      &MakeButton(world, frame.transform(), "ReplayButton", "UI/button_replay", {0, 0},
                  Bind(pause, &game::PauseDialogManager::OnReplayButtonClicked));
  shell.pauseMenuButton = &MakeButton(world, frame.transform(), "MenuButton", "UI/button_menu",
                                      {DIALOG_BUTTON_SPACING, 0},
                                      Bind(pause, &game::PauseDialogManager::OnMenuButtonClicked));
  shell.pauseDialog = &pause;
  dialog.SetActive(false);
}

game::HintManager& BuildHintHand(engine::World& world, const PlayShellOptions& options) {
  engine::Canvas& canvas =
      AddPlayCanvas(world, "HintCanvas", game::HintManager::HIDDEN_SORTING_ORDER, options.camera);
  GameObject& holder = canvas.gameObject();
  holder.tag = game::HintManager::TAG;
  auto& hint = holder.AddComponent<game::HintManager>();
  GameObject& hand = Box(world, "Hand", holder.transform(), {0, 0}, {HAND_SIZE, HAND_SIZE});
  engine::RectOf(hand)->SetPivot(HAND_FINGERTIP);
  engine::Image& picture = Picture(hand, "Feedback/hand");
  picture.raycastTarget = false;  // the hand shows the move; it must never take the tap
  hint.canvas = &canvas;
  hint.handImage = &picture;
  return hint;
}

}  // namespace

engine::Canvas& AddPlayCanvas(engine::World& world, const char* name, int sortingOrder,
                              engine::Camera* camera) {
  return AddCanvas(world, name, sortingOrder, camera);
}

PlayShell BuildPlayShell(engine::World& world, const PlayShellOptions& options) {
  PlayShell shell;
  engine::Canvas& canvas = AddPlayCanvas(world, "PlayShell", options.sortingOrder, options.camera);
  engine::Transform& root = canvas.transform();
  shell.canvas = &canvas;
  shell.playManager = &world.CreateObject("PlayManager").AddComponent<game::PlayManager>();
  shell.starsManager = &BuildStarBar(world, root);

  auto& dialogs = canvas.gameObject().AddComponent<game::DialogManager>();
  shell.dialogManager = &dialogs;
  shell.interstitialAds = &canvas.gameObject().AddComponent<game::InterstitialAds>();
  shell.pauseButton = &MakeButton(world, root, "PauseButton", "UI/button_pause", {0, 0},
                                  Bind(dialogs, &game::DialogManager::ShowPauseDialog));
  engine::RectTransform& pauseCorner = *engine::RectOf(shell.pauseButton->gameObject());
  pauseCorner.SetAnchors({1, 1}, {1, 1});
  pauseCorner.SetAnchoredPosition({-BUTTON_SIZE * 0.65f, -BUTTON_SIZE * 0.65f});

  GameObject& shade = BuildDialogShade(world, root);
  BuildPauseDialog(world, root, shade, shell);
  // The bubbles rise above the shade but behind the win dialog's frame, so they never cover
  // its buttons: a child's tap on next is never taken by a bubble drifting past.
  shell.bubbles = &AddBubbles(world, Fill(world, "Bubbles", root));
  BuildWinDialog(world, root, shade, shell, options.sortingOrder + 1);
  shell.hintManager = &BuildHintHand(world, options);
  shell.soundsPlayer = BuildKeptObjects(world).soundsPlayer;
  shell.bubbles->soundsPlayer = shell.soundsPlayer;

  for (auto* dialog : {static_cast<game::SingleDialogManager*>(shell.winDialog.Get()),
                       static_cast<game::SingleDialogManager*>(shell.pauseDialog.Get())})
    dialog->interstitialAds = shell.interstitialAds;
  shell.winDialog->playManager = shell.playManager;
  shell.pauseDialog->playManager = shell.playManager;
  dialogs.winDialog = shell.winDialog;
  dialogs.pauseDialog = shell.pauseDialog;
  dialogs.hintManager = shell.hintManager;
  dialogs.bubblesEmitter = shell.bubbles;
  return shell;
}

}  // namespace scenes
