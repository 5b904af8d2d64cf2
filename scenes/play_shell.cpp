#include "scenes/play_shell.h"

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/particle_burst.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/play/dialog_manager.h"
#include "game/core/play/hint_manager.h"
#include "game/core/play/pause_dialog_manager.h"
#include "game/core/play/pick_star.h"
#include "game/core/play/play_manager.h"
#include "game/core/play/stars_manager.h"
#include "game/core/play/win_dialog_manager.h"
#include "game/core/sound/sounds_player.h"
#include "game/effects/bubble_prefab.h"
#include "game/effects/bubbles_emittor.h"
#include "game/services/ads/interstetial_ads.h"
#include "game/services/review/app_review_manager.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;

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
constexpr engine::Color DIALOG_SHADE{0.1f, 0.12f, 0.2f, 0.45f};
// Where the bubbles run: a little beyond the screen's edges, so they enter and leave unseen.
constexpr Vec2 BUBBLE_LEFT{-560, 0}, BUBBLE_RIGHT{560, 0}, BUBBLE_UP{0, 470}, BUBBLE_DOWN{0, -470};
constexpr const char* WIN_STAR_SOUND = "Sounds/gain";

GameObject& Ui(engine::World& world, const std::string& name, engine::Transform& parent, Vec2 at,
               Vec2 size) {
  GameObject& o = engine::CreateUIObject(world, name, &parent);
  engine::RectOf(o)->SetSizeDelta(size);
  engine::RectOf(o)->SetAnchoredPosition(at);
  return o;
}

GameObject& Stretched(engine::World& world, const std::string& name, engine::Transform& parent) {
  GameObject& o = engine::CreateUIObject(world, name, &parent);
  engine::RectOf(o)->SetAnchors({0, 0}, {1, 1});
  engine::RectOf(o)->Stretch();
  return o;
}

engine::Image& Picture(GameObject& o, const char* path) {
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = engine::Resources::LoadSprite(path);
  image.preserveAspect = true;
  return image;
}

engine::Button& MakeButton(engine::World& world, engine::Transform& parent, const std::string& name,
                           const char* picture, Vec2 at, std::function<void()> onClick) {
  GameObject& o = Ui(world, name, parent, at, {BUTTON_SIZE, BUTTON_SIZE});
  Picture(o, picture);
  auto& button = o.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  return button;
}

engine::Canvas& MakeCanvas(engine::World& world, const std::string& name,
                           const PlayShellOptions& options, int sortingOrder) {
  GameObject& o = engine::CreateUIObject(world, name);
  auto& canvas = o.AddComponent<engine::Canvas>();
  if (options.camera) {
    canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = options.camera;
  }
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

// Calls the member (of the component's class or a base of it) while the component exists.
template <class T, class Base>
std::function<void()> Bind(T& component, void (Base::*method)()) {
  return [target = engine::Ref<T>(component), method] {
    if (target) (target.Get()->*method)();
  };
}

engine::AudioClipPtr Clip(const char* path) {
  return engine::AudioSystem::LoadClip(path);
}

game::StarsManager& BuildStarBar(engine::World& world, engine::Transform& parent) {
  GameObject& bar = Ui(world, "StarBar", parent, {0, -BAR_TOP_MARGIN}, BAR_SIZE);
  engine::RectOf(bar)->SetAnchors({0.5f, 1}, {0.5f, 1});
  engine::RectOf(bar)->SetAnchoredPosition({0, -BAR_TOP_MARGIN});
  auto& timer = bar.AddComponent<game::StarsManager>();
  engine::Image& back = Picture(Stretched(world, "BarBack", bar.transform()), "Feedback/bar_back");
  back.preserveAspect = false;
  engine::Image& fill = Picture(Stretched(world, "BarFill", bar.transform()), "Feedback/bar_fill");
  fill.preserveAspect = false;
  fill.type = engine::Image::Type::Filled;
  timer.fillImage = &fill;
  for (std::size_t i = 0; i < timer.stars.size(); ++i) {
    const float x = (BAR_STAR_MARKS[i] - 0.5f) * BAR_SIZE.x;
    GameObject& slot = Ui(world, "StarSlot" + std::to_string(i), bar.transform(), {x, 0},
                          {BAR_STAR_SIZE, BAR_STAR_SIZE});
    Picture(slot, "Feedback/star_empty");
    engine::Image& star = Picture(Stretched(world, "Star", slot.transform()), "Feedback/star");
    star.type = engine::Image::Type::Filled;
    timer.stars[i] = &star;
  }
  return timer;
}

game::PickStar& BuildPickStar(engine::World& world, engine::Transform& parent, int index, float x,
                              int particleOrder) {
  GameObject& slot = Ui(world, "PickStar" + std::to_string(index), parent, {x, 70},
                        {DIALOG_STAR_SLOT, DIALOG_STAR_SLOT});
  auto& pick = slot.AddComponent<game::PickStar>();
  GameObject& empty = Stretched(world, "EmptyStar", slot.transform());
  Picture(empty, "Feedback/star_empty");
  GameObject& star =
      Ui(world, "Star", slot.transform(), {0, 0}, {DIALOG_STAR_PICTURE, DIALOG_STAR_PICTURE});
  engine::Image& picture = Picture(star, game::PickStar::STAR_PICTURE);
  picture.raycastTarget = false;
  star.transform().localScale = {0, 0, 0};
  auto& burst = star.AddComponent<engine::ParticleBurst>();
  burst.sprite = engine::Resources::LoadSprite(game::PickStar::STAR_PICTURE);
  burst.count = 16;
  burst.sortingOrder = particleOrder;
  pick.star = &picture;
  pick.emptyStar = &empty;
  pick.particles = &burst;
  return pick;
}

GameObject& DialogFrame(engine::World& world, GameObject& dialog, Vec2 size, bool shaded) {
  // The shade also keeps taps from reaching what lies behind.
  if (shaded) dialog.AddComponent<engine::Image>().color = DIALOG_SHADE;
  GameObject& frame = Ui(world, "Frame", dialog.transform(), {0, 0}, size);
  engine::Image& picture = Picture(frame, "UI/dialog_frame");
  picture.type = engine::Image::Type::Sliced;
  picture.preserveAspect = false;
  return frame;
}

void BuildWinDialog(engine::World& world, engine::Transform& parent, PlayShell& shell,
                    int particleOrder) {
  GameObject& dialog = Stretched(world, "WinDialog", parent);
  auto& win = dialog.AddComponent<game::WinDialogManager>();
  // No shade: the activity is hidden behind it anyway, and the bubbles around the frame stay
  // within reach of a tap.
  GameObject& frame = DialogFrame(world, dialog, WIN_FRAME_SIZE, false);
  for (int i = 0; i < 3; ++i)
    win.stars[static_cast<std::size_t>(i)] =
        &BuildPickStar(world, frame.transform(), i, static_cast<float>(i - 1) * DIALOG_STAR_SPACING,
                       particleOrder);
  win.audioSource = &dialog.AddComponent<engine::AudioSource>();
  win.starSound = Clip(WIN_STAR_SOUND);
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

void BuildPauseDialog(engine::World& world, engine::Transform& parent, PlayShell& shell) {
  GameObject& dialog = Stretched(world, "PauseDialog", parent);
  auto& pause = dialog.AddComponent<game::PauseDialogManager>();
  GameObject& frame = DialogFrame(world, dialog, PAUSE_FRAME_SIZE, true);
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

game::BubblesEmittor& BuildBubbles(engine::World& world, engine::Transform& parent) {
  GameObject& area = Stretched(world, "Bubbles", parent);
  auto& emittor = area.AddComponent<game::BubblesEmittor>();
  emittor.bubbleTemplates = game::BubbleTemplates();
  auto marker = [&](const char* name, Vec2 at) -> engine::Transform* {
    return &Ui(world, name, area.transform(), at, {0, 0}).transform();
  };
  emittor.left = marker("Left", BUBBLE_LEFT);
  emittor.right = marker("Right", BUBBLE_RIGHT);
  emittor.up = marker("Up", BUBBLE_UP);
  emittor.down = marker("Down", BUBBLE_DOWN);
  return emittor;
}

game::HintManager& BuildHintHand(engine::World& world, const PlayShellOptions& options) {
  engine::Canvas& canvas =
      MakeCanvas(world, "HintCanvas", options, game::HintManager::HIDDEN_SORTING_ORDER);
  GameObject& holder = canvas.gameObject();
  holder.tag = game::HintManager::TAG;
  auto& hint = holder.AddComponent<game::HintManager>();
  GameObject& hand = Ui(world, "Hand", holder.transform(), {0, 0}, {HAND_SIZE, HAND_SIZE});
  engine::Image& picture = Picture(hand, "Feedback/hand");
  picture.raycastTarget = false;  // the hand shows the move; it must never take the tap
  hint.canvas = &canvas;
  hint.handImage = &picture;
  return hint;
}

game::SoundsPlayer& BuildSoundsPlayer(engine::World& world) {
  GameObject& holder = world.CreateObject("SoundsPlayer");
  holder.tag = game::SoundsPlayer::TAG;
  auto& sounds = holder.AddComponent<game::SoundsPlayer>();
  sounds.oneShotAudioSource = &holder.AddComponent<engine::AudioSource>();
  sounds.clickHeavyClip = Clip("Sounds/click_heavy");
  sounds.winSoundEffect = Clip("Sounds/win_effect");
  sounds.winVoice = Clip("Sounds/win_voice");
  sounds.starsAdded = Clip("Sounds/stars_added");
  sounds.balloonPop = Clip("Sounds/balloon_pop");
  sounds.loseStar = Clip("Sounds/lose_star");
  sounds.flipCard = Clip("Sounds/flip_card");
  sounds.gainSound = Clip("Sounds/gain");
  sounds.woodSound = Clip("Sounds/wood");
  return sounds;
}

}  // namespace

PlayShell BuildPlayShell(engine::World& world, const PlayShellOptions& options) {
  PlayShell shell;
  engine::Canvas& canvas = MakeCanvas(world, "PlayShell", options, options.sortingOrder);
  engine::Transform& root = canvas.transform();
  shell.canvas = &canvas;
  shell.playManager = &world.CreateObject("PlayManager").AddComponent<game::PlayManager>();
  shell.starsManager = &BuildStarBar(world, root);

  auto& dialogs = canvas.gameObject().AddComponent<game::DialogManager>();
  shell.dialogManager = &dialogs;
  shell.interstetialAds = &canvas.gameObject().AddComponent<game::InterstetialAds>();
  GameObject& pauseButton = Ui(world, "PauseButton", root, {0, 0}, {BUTTON_SIZE, BUTTON_SIZE});
  engine::RectOf(pauseButton)->SetAnchors({1, 1}, {1, 1});
  engine::RectOf(pauseButton)->SetAnchoredPosition({-BUTTON_SIZE * 0.65f, -BUTTON_SIZE * 0.65f});
  Picture(pauseButton, "UI/button_pause");
  shell.pauseButton = &pauseButton.AddComponent<engine::Button>();
  shell.pauseButton->onClick.AddListener(Bind(dialogs, &game::DialogManager::ShowPauseDialog));

  BuildPauseDialog(world, root, shell);
  // The bubbles rise behind the win dialog's frame, so they never cover its buttons.
  shell.bubbles = &BuildBubbles(world, root);
  BuildWinDialog(world, root, shell, options.sortingOrder + 1);
  shell.hintManager = &BuildHintHand(world, options);
  shell.soundsPlayer = &BuildSoundsPlayer(world);
  shell.bubbles->soundsPlayer = shell.soundsPlayer;

  for (auto* dialog : {static_cast<game::SingleDialogManager*>(shell.winDialog.Get()),
                       static_cast<game::SingleDialogManager*>(shell.pauseDialog.Get())})
    dialog->interstetialAds = shell.interstetialAds;
  shell.winDialog->playManager = shell.playManager;
  shell.pauseDialog->playManager = shell.playManager;
  dialogs.winDialog = shell.winDialog;
  dialogs.pauseDialog = shell.pauseDialog;
  dialogs.hintManager = shell.hintManager;
  dialogs.bubblesEmittor = shell.bubbles;

  if (!world.FindWithTag(game::AppReviewManager::TAG)) {
    GameObject& review = world.CreateObject("AppReviewManager");
    review.tag = game::AppReviewManager::TAG;
    review.AddComponent<game::AppReviewManager>();
  }
  return shell;
}

}  // namespace scenes
