#include "scenes/drawing/drawing_game_scene.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/orientation_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/core/parent_gate/parent_gate_prefab.h"
#include "game/drawing/pictures/shapes_manager.h"
#include "game/drawing/saving/picture_saver.h"
#include "game/drawing/saving/saved_drawing.h"
#include "game/drawing/screens/animator_motion.h"
#include "game/drawing/screens/confirm_dialog.h"
#include "game/drawing/screens/drawing_screen_events.h"
#include "game/drawing/screens/game_manager.h"
#include "game/drawing/screens/web_print.h"
#include "game/drawing/screens/white_area.h"
#include "game/drawing/section/drawing_flags.h"
#include "game/drawing/tools/palette.h"
#include "game/drawing/tools/tool.h"
#include "game/drawing/tools/tool_list.h"
#include "scenes/drawing/drawing_camera_rig.h"
#include "scenes/drawing/drawing_game_layout.h"
#include "scenes/drawing/drawing_scene_parts.h"

namespace scenes {

namespace {

namespace ui = engine::ui_build;
namespace draw = game::drawing;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Feature = draw::Tool::ToolFeature;

namespace layout = drawing_layout;

constexpr Color WHITE_AREA_COLOR{1, 1, 1, 0.7f};  // dims the picture behind a dialog
constexpr float DIALOG_CLOSED_SCALE = 0.6f;       // a dialog grows from this as it opens
constexpr float THICKNESS[4] = {0.05f, 0.1f, 0.2f, 0.35f};
constexpr float CURSOR_SCALE = 0.5f;
constexpr int CURSOR_LAYER = 2;  // above the line art
constexpr Color BACKGROUND = Color::Rgb(0xEAF4FB);
constexpr Color SHADOW = Color::Rgb(0x000000, 0.25f);
constexpr std::uint32_t COLOURS[] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x8E24AA,
                                     0xF06292, 0x6D4C41, 0x212121, 0xFFFFFF, 0x00ACC1, 0xC0CA33};
static_assert(std::size(COLOURS) == draw::PALETTE_SIZE, "one colour for each colour button");
using Contents = draw::ToolLook::Contents;

// Places the named controls of the table, wherever they were built.
void PlaceNamed(engine::OrientationLayout& layout, engine::Transform& root) {
  std::vector<GameObject*> stack{&root.gameObject()};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (const layout::NamedPlacement* p = layout::Named(o->name))
      layout.Place(*o, p->wide, p->tall);
    for (const auto& child : o->children()) stack.push_back(child.get());
  }
}

engine::Button& TopButton(engine::World& world, engine::Transform& root, const char* name,
                          const char* picture, std::function<void()> onClick) {
  return ui::PictureButton(world, root, name, picture, {}, {}, std::move(onClick));
}

engine::GameObject& AddCursor(engine::World& world) {
  GameObject& cursor = world.CreateObject("Cursor");
  cursor.transform().localScale = {CURSOR_SCALE, CURSOR_SCALE, 1};
  auto& sprite = cursor.AddComponent<engine::SpriteRenderer>();
  sprite.sortingLayer = CURSOR_LAYER;
  sprite.sortingOrder = 1;
  GameObject& shadow = world.CreateObject("Shadow", &cursor.transform());
  shadow.transform().localPosition = {0.06f, -0.06f, 0};
  auto& shade = shadow.AddComponent<engine::SpriteRenderer>();
  shade.sortingLayer = CURSOR_LAYER;
  shade.color = SHADOW;
  return cursor;
}

void AddContents(engine::World& world, engine::Transform& panel, draw::Tool& tool,
                 const draw::ToolLook& look, draw::DrawingScreenEvents& events,
                 engine::OrientationLayout& places) {
  for (int k = 0; k < look.contentCount; ++k) {
    const std::string picture = look.contentPictures + std::to_string(k);
    auto& button = ui::PictureButton(world, panel, look.name + "_" + std::to_string(k),
                                     picture.c_str(), {}, {}, {});
    places.Place(button.gameObject(), layout::ContentPlace(k, false),
                 layout::ContentPlace(k, true));
    auto& content = button.gameObject().AddComponent<draw::ToolContent>();
    if (look.contents == Contents::Stamps) {
      content.applyColor = false;  // stamps keep their own colours
    } else {
      content.gradientColor = engine::Gradient::Solid(Color::Rgb(COLOURS[k % draw::PALETTE_SIZE]));
    }
    if (look.contents == Contents::Patterns) {
      // A pattern is a white picture the stroke tints: its button shows it in its colour.
      content.sprite = engine::Resources::LoadSprite(world, picture);
      button.gameObject().GetComponent<engine::Image>()->color = content.MainColor();
    }
    button.onClick.AddListener(ui::Bind(
        events, [&content](draw::DrawingScreenEvents& e) { e.ToolContentClickEvent(&content); }));
    tool.contents.emplace_back(button.gameObject());
  }
}

// A child of `holder` that `holder`'s animator shows and hides; the holder stays active so its
// animator keeps hearing while the child is hidden.
GameObject& AnimatedContent(engine::World& world, GameObject& holder, const char* openOn,
                            const char* closeOn, bool closeValue, float closedScale) {
  holder.AddComponent<engine::Animator>();
  GameObject& content = ui::Fill(world, "Content", holder.transform());
  auto& motion = holder.AddComponent<draw::AnimatorMotion>();
  motion.content = &content;
  motion.openOn = openOn;
  motion.closeOn = closeOn;
  motion.closeValue = closeValue;
  motion.closedScale = closedScale;
  content.SetActive(false);
  return content;
}

void AddTrashDialog(engine::World& world, engine::Transform& root,
                    draw::DrawingScreenEvents& events) {
  GameObject& backdrop = ui::Fill(world, "whiteArea", root);
  GameObject& white = AnimatedContent(world, backdrop, "Running", "Running", false, 1);
  white.AddComponent<engine::Image>().color = WHITE_AREA_COLOR;
  backdrop.AddComponent<draw::WhiteArea>();

  GameObject& dialog = ui::Fill(world, "TrashConfirmDialog", root);
  GameObject& window = AnimatedContent(world, dialog, "On", "Off", true, DIALOG_CLOSED_SCALE);
  ui::CatchPointer(window);
  ui::Picture(ui::Box(world, "Panel", window.transform(), {0, 0}, {420, 260}), "UI/dialog_frame",
              ui::Fit::Stretch);
  ui::Picture(ui::Box(world, "Trash", window.transform(), {0, 50}, {100, 100}), "Drawing/UI/trash");
  ui::PictureButton(
      world, window.transform(), "YesButton", "Drawing/UI/yes", {-90, -60}, {100, 100},
      ui::Bind(events, [](draw::DrawingScreenEvents& e) { e.TrashConfirmDialogEvent(true); }));
  ui::PictureButton(
      world, window.transform(), "NoButton", "Drawing/UI/no", {90, -60}, {100, 100},
      ui::Bind(events, [](draw::DrawingScreenEvents& e) { e.TrashConfirmDialogEvent(false); }));
  events.trashConfirmDialog = &dialog.AddComponent<draw::ConfirmDialog>();
}

GameObject& AddDrawArea(engine::World& world, engine::Transform& root,
                        draw::DrawingScreenEvents& events) {
  GameObject& area = ui::Box(world, "DrawArea", root, {}, {});
  ui::CatchPointer(area);
  auto& trigger = area.AddComponent<engine::EventTrigger>();
  const auto on = [&](engine::EventTriggerType type, void (draw::DrawingScreenEvents::*call)()) {
    auto bound = ui::Bind(events, call);
    trigger.AddListener(type, [bound](const engine::PointerEventData&) { bound(); });
  };
  on(engine::EventTriggerType::PointerEnter, &draw::DrawingScreenEvents::OnPointerEnterDrawArea);
  on(engine::EventTriggerType::PointerExit, &draw::DrawingScreenEvents::OnPointerExitDrawArea);
  on(engine::EventTriggerType::PointerDown, &draw::DrawingScreenEvents::OnDrawAreaClickDown);
  on(engine::EventTriggerType::PointerDown, &draw::DrawingScreenEvents::EnableGameManager);
  on(engine::EventTriggerType::PointerUp, &draw::DrawingScreenEvents::OnDrawAreaClickUp);
  return area;
}

// The zoomed and panned camera that draws the drawing, the magnifier and the page camera for
// the saved picture; zoom and pan listen only while the pointer is over the draw area.
void AddCameras(engine::World& world, engine::Transform& root, draw::GameManager& manager,
                draw::DrawingScreenEvents& events, GameObject& drawArea) {
  engine::Ref<draw::GameManager> gm(manager);
  DrawingCameraOptions options;
  options.cursor = manager.cursor.Get();
  options.drawArea = &drawArea;
  options.pointerInDrawArea = [&world] { return draw::DrawingFlags::Of(world).pointerInDrawArea; };
  options.handToolActive = [gm] {
    return gm && gm->currentTool && gm->currentTool->feature == Feature::Hand;
  };
  options.strokeUnderWay = [gm] { return gm && gm->CurrentLine(); };
  DrawingCameraRig rig = AddDrawingCameras(world, root, options);
  manager.drawCamera = rig.middleCamera;
  ui::PictureButton(world, root, "ResetZoomButton", "DrawingUI/button_zoom_reset", {}, {},
                    ui::Bind(events, &draw::DrawingScreenEvents::ResetZoom));
}

}  // namespace

void BuildDrawingGameScene(engine::World& world) {
  DrawingScene scene = BuildDrawingScene<draw::DrawingScreenEvents>(
      world, "GameManager", BACKGROUND, [](draw::DrawingScreenEvents& e) { e.LoadAlbumScene(); });
  engine::Transform& root = scene.root;
  GameObject& holder = scene.holder;
  auto& events = scene.events;
  auto& manager = holder.AddComponent<draw::GameManager>();
  events.gameManager = &manager;
  events.webPrint = &holder.AddComponent<draw::WebPrint>();
  events.parentGate = &game::BuildParentGate(world);
  events.webPrint->parentGate = events.parentGate;
  events.savedDrawing = &holder.AddComponent<draw::SavedDrawing>();
  events.pictureSaver = &holder.AddComponent<draw::PictureSaver>();
  events.pictureSaver->gameManager = &manager;
  manager.arrowSprite = engine::Resources::LoadSprite(world, "Drawing/UI/arrow");
  manager.cursor = &AddCursor(world);
  auto& places = holder.AddComponent<engine::OrientationLayout>();
  places.canvas = root.gameObject().GetComponent<engine::Canvas>();
  GameObject& drawArea = AddDrawArea(world, root, events);
  AddCameras(world, root, manager, events, drawArea);

  GameObject& tools = ui::Box(world, "Tools", root, {}, {});
  GameObject& contents = ui::Box(world, "ToolContents", root, {}, {});
  manager.toolsParent = &tools;
  manager.toolsContentsParent = &contents;
  std::vector<std::unique_ptr<draw::DrawingTool>> plugins = draw::DrawingTools();
  for (std::size_t i = 0; i < plugins.size(); ++i) {
    const draw::ToolLook look = plugins[i]->Look();
    auto& button =
        ui::PictureButton(world, tools.transform(), look.name, look.icon.c_str(), {}, {}, {});
    const int at = static_cast<int>(i);
    places.Place(button.gameObject(), layout::ToolPlace(at, false), layout::ToolPlace(at, true));
    auto& tool = button.gameObject().AddComponent<draw::Tool>();
    tool.useAsCursor = look.contents == Contents::None;
    tool.contentRotation = 0;
    tool.cursorRotation = 0;
    if (!look.sound.empty()) tool.audioClip = engine::AudioSystem::LoadClip(world, look.sound);
    plugins[i]->Configure(tool);
    tool.behaviour = std::move(plugins[i]);
    AddContents(world, contents.transform(), tool, look, events, places);
    button.onClick.AddListener(
        ui::Bind(events, [&tool](draw::DrawingScreenEvents& e) { e.ToolClickEvent(&tool); }));
    manager.tools.emplace_back(tool);
    if (i == 0) manager.currentTool = &tool;
  }
  for (std::size_t i = 0; i < std::size(THICKNESS); ++i) {
    auto& button =
        ui::PictureButton(world, tools.transform(), "Thickness_" + std::to_string(i),
                          ("Drawing/UI/thickness_" + std::to_string(i)).c_str(), {}, {}, {});
    const int at = static_cast<int>(i);
    places.Place(button.gameObject(), layout::ThicknessPlace(at, false),
                 layout::ThicknessPlace(at, true));
    auto& size = button.gameObject().AddComponent<draw::ThicknessSize>();
    size.value = THICKNESS[i];
    button.onClick.AddListener(
        ui::Bind(events, [&size](draw::DrawingScreenEvents& e) { e.ThicknessSizeEvent(&size); }));
    manager.thicknessSizeImages.emplace_back(button.gameObject().GetComponent<engine::Image>());
    if (i == 1) manager.currentThickness = &size;
  }

  TopButton(world, root, "AlbumButton", "DrawingUI/button_album",
            ui::Bind(events, &draw::DrawingScreenEvents::LoadAlbumScene));
  // Home saves the picture drawn on, as the album button does.
  TopButton(world, root, "HomeButton", "UI/button_menu",
            ui::Bind(events, &draw::DrawingScreenEvents::LoadFirstPageScene));
  TopButton(world, root, "UndoButton", "Drawing/UI/undo",
            ui::Bind(events, &draw::DrawingScreenEvents::UndoClickEvent));
  TopButton(world, root, "RedoButton", "Drawing/UI/redo",
            ui::Bind(events, &draw::DrawingScreenEvents::RedoClickEvent));
  TopButton(world, root, "PreviousButton", "Drawing/UI/previous",
            ui::Bind(events, &draw::DrawingScreenEvents::PreviousButtonClickEvent));
  TopButton(world, root, "NextButton", "Drawing/UI/next",
            ui::Bind(events, &draw::DrawingScreenEvents::NextButtonClickEvent));
  TopButton(world, root, "TrashButton", "Drawing/UI/trash",
            ui::Bind(events, &draw::DrawingScreenEvents::ShowTrashConfirmDialog));
  TopButton(world, root, "PrintButton", "DrawingUI/button_print",
            ui::Bind(events, &draw::DrawingScreenEvents::PrintClickEvent));
  GameObject& number = ui::Box(world, "ShapeOrder", root, {}, {});
  manager.shapeOrder = &ui::Label(number, 40, Color::Rgb(0x263238));
  PlaceNamed(places, root);
  AddTrashDialog(world, root, events);
}

}  // namespace scenes
