#include "scenes/puzzle/parent_page_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "game/core/menus/key_focus.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/core/parent_page/activity_titles.h"
#include "game/core/parent_page/parent_page.h"
#include "game/core/parent_page/volume_slider.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vec2;
using game::ParentPage;
using namespace engine::ui_build;  // the shared UI builders

// On the 1280 x 768 reference, in canvas units; the card's centre is the origin.
constexpr int SORTING_ORDER = 19000;  // above the game, below the parent's gate
constexpr Vec2 CARD_SIZE{1240, 740};
constexpr float CLOSE_BUTTON = 110;
constexpr Vec2 CLOSE_AT{CARD_SIZE.x / 2 - CLOSE_BUTTON / 2 - 20,
                        CARD_SIZE.y / 2 - CLOSE_BUTTON / 2 - 20};
// The settings on the left, the activities on the right.
constexpr float LEFT_X = -330;
constexpr Vec2 TITLE_AT{LEFT_X, 290}, TITLE_SIZE{500, 70};
constexpr float TITLE_FONT = 52;
constexpr float ROW_LABEL_X = -445, ROW_CONTROL_X = -215;
constexpr Vec2 ROW_LABEL_SIZE{220, 56};
constexpr float ROW_FONT = 34;
constexpr float FIRST_ROW_Y = 170, ROW_GAP = 92;
constexpr Vec2 SLIDER_SIZE{250, 64};
constexpr float SLIDER_BAR = 20, KNOB = 52;
constexpr Vec2 SWITCH_SIZE{150, 64};
constexpr Vec2 START_OVER_AT{LEFT_X, -205}, START_OVER_SIZE{380, 90};
constexpr Vec2 START_OVER_NOTE_AT{LEFT_X, -290}, START_OVER_NOTE_SIZE{460, 44};
constexpr float START_OVER_NOTE_FONT = 26;
constexpr float START_OVER_FONT = 38;

constexpr Vec2 ACTIVITIES_TITLE_AT{200, 290}, ACTIVITIES_TITLE_SIZE{420, 60};
constexpr float ACTIVITIES_TITLE_FONT = 40;
constexpr int COLUMNS = 2;
constexpr Vec2 CELL_SIZE{290, 80};
constexpr Vec2 FIRST_CELL_AT{95, 196};
constexpr float CELL_STEP_X = 305, CELL_STEP_Y = 82;
constexpr float TILE = 72;
constexpr float NAME_FONT = 26, PROGRESS_FONT = 22;

constexpr engine::Color SHADE{0.1f, 0.12f, 0.2f, 0.6f};
constexpr engine::Color INK = engine::Color::Rgb(0x3B3B58);
constexpr engine::Color SOFT_INK = engine::Color::Rgb(0x5F6B7A);
constexpr engine::Color TRACK = engine::Color::Rgb(0xD7DEE2);
constexpr engine::Color TRACK_FILL = engine::Color::Rgb(0xFFA000);
constexpr engine::Color RING = engine::Color::Rgb(0x1E88E5);
constexpr engine::Color START_OVER_BACK = engine::Color::Rgb(0xE53935);
constexpr engine::Color LIGHT_INK = engine::Color::Rgb(0xFFFFFF);

engine::Text& AddText(engine::World& world, engine::Transform& parent, const std::string& name,
                      const std::string& text, Vec2 at, Vec2 size, float font, engine::Color ink,
                      engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  engine::Text& label = Label(Box(world, name, parent, at, size), font, ink);
  label.text = text;
  label.alignment = align;
  return label;
}

engine::Image& Plain(GameObject& object, engine::Color color, bool takesPointer) {
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = takesPointer;
  return image;
}

float RowY(int row) {
  return FIRST_ROW_Y - static_cast<float>(row) * ROW_GAP;
}

void AddRowLabel(engine::World& world, GameObject& card, const char* name, const char* text,
                 int row) {
  AddText(world, card.transform(), name, text, {ROW_LABEL_X, RowY(row)}, ROW_LABEL_SIZE, ROW_FONT,
          INK, engine::TextAlign::MiddleLeft);
}

game::VolumeSlider& AddSlider(engine::World& world, GameObject& card, const char* name, int row,
                              ParentPage& page) {
  GameObject& track = Box(world, name, card.transform(), {ROW_CONTROL_X, RowY(row)}, SLIDER_SIZE);
  CatchPointer(track);  // the whole height takes a finger, not only the thin bar
  auto& slider = track.AddComponent<game::VolumeSlider>();
  GameObject& bar = Box(world, "Bar", track.transform(), {0, 0}, {SLIDER_SIZE.x, SLIDER_BAR});
  Plain(bar, TRACK, false);
  engine::Image& fill = Plain(Fill(world, "Fill", bar.transform()), TRACK_FILL, false);
  fill.type = engine::Image::Type::Filled;
  slider.fill = &fill;
  GameObject& knob = Box(world, "Knob", track.transform(), {SLIDER_SIZE.x / 2, 0}, {KNOB, KNOB});
  Picture(knob, "UI/page_dot_active").raycastTarget = false;
  slider.knob = engine::RectOf(knob);
  page.keys->focusables.push_back({engine::RectOf(track), nullptr,
                                   [target = engine::Ref<game::VolumeSlider>(slider)](int side) {
                                     if (target) target->Step(side * game::VolumeSlider::KEY_STEP);
                                   }});
  return slider;
}

ParentPage::SwitchView AddSwitch(engine::World& world, GameObject& card, const char* name, int row,
                                 ParentPage& page, void (ParentPage::*flip)()) {
  GameObject& holder =
      Box(world, name, card.transform(),
          {ROW_CONTROL_X - SLIDER_SIZE.x / 2 + SWITCH_SIZE.x / 2, RowY(row)}, SWITCH_SIZE);
  ParentPage::SwitchView view;
  view.back = &Plain(holder, engine::Color::Rgb(0x90A4AE), true);
  view.label =
      &AddText(world, holder.transform(), "Label", "", {0, 0}, SWITCH_SIZE, ROW_FONT, LIGHT_INK);
  auto& button = holder.AddComponent<engine::Button>();
  button.onClick.AddListener(Bind(page, flip));
  page.keys->focusables.push_back({engine::RectOf(holder), Bind(page, flip), nullptr});
  return view;
}

void AddStartOver(engine::World& world, GameObject& card, ParentPage& page) {
  GameObject& holder =
      Box(world, "StartOverButton", card.transform(), START_OVER_AT, START_OVER_SIZE);
  Plain(holder, START_OVER_BACK, true);
  AddText(world, holder.transform(), "Label", "Start over", {0, 0}, START_OVER_SIZE,
          START_OVER_FONT, LIGHT_INK);
  const auto ask = Bind(page, &ParentPage::AskStartOver);
  holder.AddComponent<engine::Button>().onClick.AddListener(ask);
  page.keys->focusables.push_back({engine::RectOf(holder), ask, nullptr});
  AddText(world, card.transform(), "StartOverNote", "Every level and star goes back",
          START_OVER_NOTE_AT, START_OVER_NOTE_SIZE, START_OVER_NOTE_FONT, SOFT_INK);
}

void AddActivity(engine::World& world, GameObject& card, ParentPage& page,
                 const game::ActivityDescriptor& entry, int index) {
  const Vec2 at{FIRST_CELL_AT.x + static_cast<float>(index % COLUMNS) * CELL_STEP_X,
                FIRST_CELL_AT.y - static_cast<float>(index / COLUMNS) * CELL_STEP_Y};
  const std::string name(game::ActivityIDName(entry.id));
  GameObject& cell = Box(world, "Show_" + name, card.transform(), at, CELL_SIZE);
  CatchPointer(cell);
  const std::string tile(entry.tilePicture);
  engine::Image& picture =
      Picture(Box(world, "Tile", cell.transform(), {-CELL_SIZE.x / 2 + TILE / 2, 0}, {TILE, TILE}),
              tile.c_str());
  picture.raycastTarget = false;
  const float textX = TILE / 2 + 6;
  const Vec2 textSize{CELL_SIZE.x - TILE - 12, CELL_SIZE.y / 2};
  engine::Text& title =
      AddText(world, cell.transform(), "Name", std::string(game::ActivityTitle(entry.id)),
              {textX, CELL_SIZE.y / 4}, textSize, NAME_FONT, INK, engine::TextAlign::MiddleLeft);
  title.shrinkToFit = true;
  engine::Text& progress =
      AddText(world, cell.transform(), "Progress", "", {textX, -CELL_SIZE.y / 4}, textSize,
              PROGRESS_FONT, SOFT_INK, engine::TextAlign::MiddleLeft);
  progress.shrinkToFit = true;
  const game::ActivityID id = entry.id;
  const auto flip = Bind(page, [id](ParentPage& p) { p.ToggleActivity(id); });
  cell.AddComponent<engine::Button>().onClick.AddListener(flip);
  page.activities.push_back({id, &picture, &title, &progress});
  page.keys->focusables.push_back({engine::RectOf(cell), flip, nullptr});
}

}  // namespace

game::ParentPage& BuildParentPage(engine::World& world, game::ParentGate& gate,
                                  std::span<const game::ActivityDescriptor> activities) {
  engine::Canvas& canvas = AddCanvas(world, "ParentPage", SORTING_ORDER);
  canvas.fitLayoutArea = false;  // the shade covers every pixel, bars and strips included
  GameObject& root = canvas.gameObject();
  auto& page = root.AddComponent<ParentPage>();
  page.gate = &gate;
  auto& keys = root.AddComponent<game::KeyFocus>();
  page.keys = &keys;
  keys.keysElsewhere = [g = engine::Ref<game::ParentGate>(gate)] {
    return g && g->OpenThisFrame();
  };

  Fill(world, "PageShade", root.transform()).AddComponent<engine::Image>().color = SHADE;
  GameObject& card = Box(world, "PageCard", root.transform(), {0, 0}, CARD_SIZE);
  Picture(card, "UI/dialog_frame", Fit::Stretch).type = engine::Image::Type::Sliced;
  // The ring is drawn first, so it shows as a frame around the control it lies under.
  GameObject& ring = Box(world, "FocusRing", card.transform(), {0, 0}, {0, 0});
  Plain(ring, RING, false);
  keys.focusRing = engine::RectOf(ring);

  AddText(world, card.transform(), "PageTitle", "For grown-ups", TITLE_AT, TITLE_SIZE, TITLE_FONT,
          INK);
  AddRowLabel(world, card, "MusicLabel", "Music", 0);
  page.musicSlider = &AddSlider(world, card, "MusicVolume", 0, page);
  page.musicSlider->onChanged = [target = engine::Ref<ParentPage>(page)](int v) {
    if (target) target->OnMusicVolume(v);
  };
  AddRowLabel(world, card, "EffectsLabel", "Sounds", 1);
  page.effectsSlider = &AddSlider(world, card, "EffectsVolume", 1, page);
  page.effectsSlider->onChanged = [target = engine::Ref<ParentPage>(page)](int v) {
    if (target) target->OnEffectsVolume(v);
  };
  AddRowLabel(world, card, "RelaxedLabel", "No clock", 2);
  page.relaxedSwitch =
      AddSwitch(world, card, "RelaxedSwitch", 2, page, &ParentPage::ToggleRelaxedMode);
  AddRowLabel(world, card, "AdsLabel", "Ads", 3);
  page.adsSwitch = AddSwitch(world, card, "AdsSwitch", 3, page, &ParentPage::ToggleAds);
  AddStartOver(world, card, page);

  AddText(world, card.transform(), "ActivitiesTitle", "On the menu", ACTIVITIES_TITLE_AT,
          ACTIVITIES_TITLE_SIZE, ACTIVITIES_TITLE_FONT, INK);
  for (std::size_t i = 0; i < activities.size(); ++i)
    AddActivity(world, card, page, activities[i], static_cast<int>(i));

  const auto close = Bind(page, &ParentPage::Close);
  engine::Button& closeButton =
      PictureButton(world, card.transform(), "PageCloseButton", "UI/button_close", CLOSE_AT,
                    {CLOSE_BUTTON, CLOSE_BUTTON}, close);
  page.keys->focusables.push_back({engine::RectOf(closeButton.gameObject()), close, nullptr});
  root.SetActive(false);
  return page;
}

}  // namespace scenes
