#include "game/core/parent_page/parent_page.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/io/settings_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "game/core/menus/key_focus.h"
#include "game/core/parent_gate/parent_gate.h"
#include "game/core/parent_page/progress_summary.h"
#include "game/core/parent_page/volume_slider.h"
#include "game/core/progress/data_manager.h"

namespace game {

namespace {

constexpr engine::Color SWITCH_ON = engine::Color::Rgb(0x2E9E45);
constexpr engine::Color SWITCH_OFF = engine::Color::Rgb(0x90A4AE);
constexpr float SHOWN_ALPHA = 1;
constexpr float HIDDEN_ALPHA = 0.3f;

void ShowSwitch(const ParentPage::SwitchView& view, bool on) {
  if (engine::Image* back = view.back.Get()) back->color = on ? SWITCH_ON : SWITCH_OFF;
  if (engine::Text* label = view.label.Get()) label->text = on ? "On" : "Off";
}

}  // namespace

void ParentPage::Open() {
  _settings = ParentSettings::Of(world());
  _openedFrame = engine::Time::frameCount();
  gameObject().SetActive(true);
  if (KeyFocus* focus = keys.Get()) focus->Restart();
  Show();
}

void ParentPage::Close() {
  _closedFrame = engine::Time::frameCount();
  gameObject().SetActive(false);
}

bool ParentPage::IsOpen() const {
  return gameObject().activeInHierarchy();
}

bool ParentPage::OpenThisFrame() const {
  return IsOpen() || _closedFrame == engine::Time::frameCount();
}

void ParentPage::OnMusicVolume(int percent) {
  _settings.musicVolume = percent;
  Store();
}

void ParentPage::OnEffectsVolume(int percent) {
  _settings.effectsVolume = percent;
  Store();
}

void ParentPage::ToggleRelaxedMode() {
  _settings.relaxedMode = !_settings.relaxedMode;
  Store();
  Show();
}

void ParentPage::ToggleAds() {
  _settings.adsOn = !_settings.adsOn;
  Store();
  Show();
}

void ParentPage::ToggleActivity(ActivityID id) {
  auto& hidden = _settings.hiddenActivities;
  if (hidden.erase(id) == 0) {
    // A menu with no tile at all would leave a child nothing to play.
    int shown = 0;
    for (const ActivityView& view : activities) shown += _settings.Shows(view.id) ? 1 : 0;
    if (shown <= 1) return;
    hidden.insert(id);
  }
  Store();
  Show();
}

void ParentPage::AskStartOver() {
  if (ParentGate* g = gate.Get())
    g->Ask(engine::ui_build::Bind(*this, &ParentPage::StartOver), START_OVER_INSTRUCTION);
}

void ParentPage::StartOver() {
  if (DataManager* owner = DataManager::Find(world())) owner->StartOver();
  ShowProgress();
}

void ParentPage::Store() {
  if (engine::SettingsStore* store = world().Get<engine::SettingsStore>()) _settings.Write(*store);
  ApplyParentSettings(world(), _settings);
}

void ParentPage::Show() {
  if (VolumeSlider* s = musicSlider.Get()) s->SetValueWithoutNotify(_settings.musicVolume);
  if (VolumeSlider* s = effectsSlider.Get()) s->SetValueWithoutNotify(_settings.effectsVolume);
  ShowSwitch(relaxedSwitch, _settings.relaxedMode);
  ShowSwitch(adsSwitch, _settings.adsOn);
  for (const ActivityView& view : activities) {
    const float alpha = _settings.Shows(view.id) ? SHOWN_ALPHA : HIDDEN_ALPHA;
    if (engine::Image* picture = view.picture.Get()) picture->color.a = alpha;
    if (engine::Text* name = view.name.Get()) name->color.a = alpha;
  }
  ShowProgress();
}

void ParentPage::ShowProgress() {
  const DataManager* owner = DataManager::Find(world());
  for (const ActivityView& view : activities)
    if (engine::Text* line = view.progress.Get())
      line->text = owner ? ProgressLine(owner->data.GetActivityData(view.id)) : "";
}

void ParentPage::Update() {
  const ParentGate* g = gate.Get();
  if ((g && g->OpenThisFrame()) || engine::Time::frameCount() == _openedFrame) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

}  // namespace game
