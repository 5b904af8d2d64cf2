#include "scenes/drawing/drawing_album_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "game/drawing/album/album.h"
#include "game/drawing/album/album_events.h"
#include "game/drawing/album/scroll_slider.h"
#include "scenes/drawing/drawing_scene_parts.h"

namespace scenes {

namespace {

namespace ui = engine::ui_build;
namespace draw = game::drawing;
using engine::GameObject;
using engine::Vec2;

constexpr engine::Color BACKGROUND = engine::Color::Rgb(0xE8F5E9);
constexpr engine::Color TEXT = engine::Color::Rgb(0x263238);
// The top strip is left to the banner.
constexpr Vec2 SCROLLER_AT{0, -40}, SCROLLER_SIZE{1000, 520};
constexpr Vec2 CELL_SIZE{180, 120}, CELL_SPACING{30, 8};
constexpr Vec2 DOTS_AT{0, -318}, DOTS_SIZE{600, 24};
constexpr Vec2 PAGE_TEXT_AT{0, -356}, PAGE_TEXT_SIZE{160, 40};
constexpr float SIDE_BUTTON_X = 570, SIDE_BUTTON = 110;
constexpr Vec2 BACK_AT{-580, 320}, BACK_SIZE{100, 100};
constexpr float CELL_PADDING = 8;  // the frame around a cell's picture

GameObject& CellTemplate(engine::World& world) {
  GameObject& cell = engine::CreateUIObject(world, "Shape");
  ui::Picture(cell, "UI/dialog_frame", ui::Fit::Stretch).type = engine::Image::Type::Sliced;
  cell.AddComponent<engine::Button>();
  GameObject& content = engine::CreateUIObject(world, "Content", &cell.transform());
  engine::RectOf(content)->Stretch({CELL_PADDING, CELL_PADDING}, {-CELL_PADDING, -CELL_PADDING});
  auto& image = content.AddComponent<engine::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  return cell;
}

GameObject& PageTemplate(engine::World& world) {
  GameObject& page = engine::CreateUIObject(world, "Group");
  page.AddComponent<draw::Group>();
  auto& grid = page.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = CELL_SIZE;
  grid.spacing = CELL_SPACING;
  grid.childAlignment = engine::TextAnchor::MiddleCenter;
  return page;
}

GameObject& DotTemplate(engine::World& world) {
  GameObject& dot = engine::CreateUIObject(world, "Pointer");
  auto& image = ui::Picture(dot, "UI/page_dot");
  image.color.a = 0.3f;
  dot.AddComponent<engine::Button>();
  dot.AddComponent<draw::Pointer>();
  return dot;
}

}  // namespace

void BuildDrawingAlbumScene(engine::World& world) {
  DrawingScene scene = BuildDrawingScene<draw::AlbumEvents>(
      world, "UIEvents", BACKGROUND, [](draw::AlbumEvents& e) { e.LoadFirstPageScene(); });
  draw::AlbumEvents& events = scene.events;
  ui::PictureButton(world, scene.root, "BackButton", "UI/button_back", BACK_AT, BACK_SIZE,
                    ui::Bind(events, &draw::UIEvents::LoadFirstPageScene));

  // The scroller: a scroll view over a strip of pages laid out side by side.
  GameObject& scroller = ui::Box(world, "Scroller", scene.root, SCROLLER_AT, SCROLLER_SIZE);
  ui::CatchPointer(scroller);
  scroller.AddComponent<engine::RectMask2D>();  // the neighbouring pages wait out of sight
  auto& scroll = scroller.AddComponent<engine::ScrollRect>();
  scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
  GameObject& strip = engine::CreateUIObject(world, "Groups", &scroller.transform());
  engine::RectTransform& stripRect = *engine::RectOf(strip);
  stripRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  stripRect.SetPivot({0, 0.5f});
  stripRect.SetSizeDelta({SCROLLER_SIZE.x, SCROLLER_SIZE.y});
  stripRect.SetAnchoredPosition({0, 0});
  auto& pages = strip.AddComponent<engine::GridLayoutGroup>();
  pages.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
  pages.constraintCount = 1;
  scroll.content = stripRect;

  GameObject& dots = ui::Box(world, "Pointers", scene.root, DOTS_AT, DOTS_SIZE);
  auto& dotsGrid = dots.AddComponent<engine::GridLayoutGroup>();
  dotsGrid.childAlignment = engine::TextAnchor::MiddleCenter;

  auto& slider = scroller.AddComponent<draw::ScrollSlider>();
  slider.groupsGridLayout = pages;
  slider.scrollContent = stripRect;
  slider.pointersGridLayout = dotsGrid;
  slider.pointerEnabled = engine::Resources::LoadSprite(world, "UI/page_dot_active");
  slider.pointerDisabled = engine::Resources::LoadSprite(world, "UI/page_dot");
  slider.nextButton = ui::PictureButton(world, scene.root, "NextButton", "UI/button_next",
                                        {SIDE_BUTTON_X, SCROLLER_AT.y}, {SIDE_BUTTON, SIDE_BUTTON},
                                        ui::Bind(slider, &draw::ScrollSlider::NextGroup))
                          .gameObject();
  slider.previousButton =
      ui::PictureButton(world, scene.root, "PreviousButton", "UI/button_back",
                        {-SIDE_BUTTON_X, SCROLLER_AT.y}, {SIDE_BUTTON, SIDE_BUTTON},
                        ui::Bind(slider, &draw::ScrollSlider::PreviousGroup))
          .gameObject();
  slider.currentGroupText =
      ui::Label(ui::Box(world, "PageNumber", scene.root, PAGE_TEXT_AT, PAGE_TEXT_SIZE), 30, TEXT);
  events.scrollSlider = slider;

  auto& table = scene.holder.AddComponent<draw::ShapesTable>();
  table.groupsParent = strip;
  table.pointersParent = dots;
  table.shapeTemplate = [&world]() -> GameObject& { return CellTemplate(world); };
  table.shapesGroupTemplate = [&world]() -> GameObject& { return PageTemplate(world); };
  table.pointerTemplate = [&world]() -> GameObject& { return DotTemplate(world); };
  table.events = events;
  table.cellPictureSize = CELL_SIZE - Vec2{2 * CELL_PADDING, 2 * CELL_PADDING};
  engine::Ref<draw::ScrollSlider> pagesOf(slider);
  table.setOpeningGroup = [pagesOf](int group) {
    if (pagesOf) pagesOf->currentGroupIndex = group;
  };
  engine::Ref<draw::ShapesTable> tableRef(table);
  slider.changeGroupCallBack = [tableRef](int group) {
    if (tableRef) tableRef->OnChangeGroup(group);
  };
}

}  // namespace scenes
