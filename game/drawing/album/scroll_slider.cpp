#include "game/drawing/album/scroll_slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace game::drawing {

namespace {

// Objects with the tag, in name order ("Group-01", "Group-02", ...).
std::vector<engine::Ref<engine::GameObject>> SortedByName(engine::World& world, const char* tag) {
  std::vector<engine::GameObject*> found = world.FindGameObjectsWithTag(tag);
  std::sort(
      found.begin(), found.end(),
      [](const engine::GameObject* a, const engine::GameObject* b) { return a->name < b->name; });
  return {found.begin(), found.end()};
}

// The first snap after opening is at this speed: the album opens on its page, not gliding to it.
constexpr float kOpeningLerpSpeed = 256;

}  // namespace

void ScrollSlider::Start() {
  Init();
}

void ScrollSlider::Init() {
  engine::World& world = gameObject().world();
  pointers = SortedByName(world, "Pointer");
  groups = SortedByName(world, "Group");
  _scrollRect = gameObject().GetComponent<engine::ScrollRect>();
  _screenAtLayout = engine::Screen::Size();
  CalculateGridLayoutsValues();
  EnableLerping();
  if (groups.empty()) engine::Log::Warning("No groups found");
  SnapToGroup();
  GoToCurrentGroup();
  _tempLerpSpeed = kOpeningLerpSpeed;
}

void ScrollSlider::Update() {
  if (engine::Screen::Size() != _screenAtLayout) {
    CalculateGridLayoutsValues();
    _screenAtLayout = engine::Screen::Size();
    _targetPosition = CalcualteGroupAnchoredPosition(currentGroupIndex);
    EnableLerping();
  }
  if (_isLerping) SnapToGroup();
  if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow))
    NextGroup();
  else if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow))
    PreviousGroup();
  // The glide to a page goes on in the frames after this one.
  if (_isLerping) gameObject().world().frames().RequestFrame();
}

void ScrollSlider::EnableLerping() {
  _isLerping = true;
  gameObject().world().frames().RequestFrame();
}

void ScrollSlider::CalculateGridLayoutsValues() {
  const engine::RectTransform* own = engine::RectOf(gameObject());
  if (groupsGridLayout && own) {
    const engine::Rect r = own->rect();
    groupsGridLayout->spacing = {r.width * groupSpacingRatio, 0};
    groupsGridLayout->cellSize = {r.width * groupWidthRatio, r.height * groupHeightRatio};
  }
  if (pointersGridLayout) {
    if (const engine::RectTransform* dots = engine::RectOf(pointersGridLayout->gameObject())) {
      const engine::Rect p = dots->rect();
      pointersGridLayout->spacing = {p.width * pointersSpacingRatio, 0};
      pointersGridLayout->cellSize = {p.width * pointersWidthRatio, p.height * pointersHeightRatio};
    }
  }
}

float ScrollSlider::PageStep() const {
  return groupsGridLayout ? groupsGridLayout->cellSize.x + groupsGridLayout->spacing.x : 0;
}

engine::Vec2 ScrollSlider::CalcualteGroupAnchoredPosition(int group) const {
  // The content's left edge sits at the scroller's left edge when the first page is shown.
  return {-static_cast<float>(group) * PageStep(), 0};
}

void ScrollSlider::SnapToGroup() {
  if (groups.empty() || !scrollContent) return;
  engine::Canvas::ForceUpdateCanvases(gameObject().world());
  const engine::Vec2 at = scrollContent->anchoredPosition();
  const float factor = std::min(1.0f, _tempLerpSpeed * world().clock().deltaTime);
  const engine::Vec2 next{engine::Lerp(at.x, _targetPosition.x, factor), 0};
  scrollContent->SetAnchoredPosition(next);
  if (std::fabs(next.x - _targetPosition.x) <= SNAP_DISTANCE) _isLerping = false;
}

void ScrollSlider::GoToCurrentGroup() {
  if (groups.empty()) return;
  _tempLerpSpeed = lerpSpeed;
  DisableFarGroups(currentGroupIndex);
  const int last = static_cast<int>(groups.size()) - 1;
  SetButton(previousButton, currentGroupIndex > 0);
  SetButton(nextButton, currentGroupIndex < last);
  if (currentGroupText)
    currentGroupText->text =
        std::to_string(currentGroupIndex + 1) + "/" + std::to_string(groups.size());
  if (_scrollRect) _scrollRect->StopMovement();
  _targetPosition = CalcualteGroupAnchoredPosition(currentGroupIndex);
  EnableCurrentPointer();
  EnableLerping();
  if (changeGroupCallBack) changeGroupCallBack(currentGroupIndex);
}

void ScrollSlider::NextGroup() {
  if (groups.empty()) return;
  if (currentGroupIndex + 1 < static_cast<int>(groups.size())) {
    DisableCurrentPointer();
    ++currentGroupIndex;
  } else if (loop) {
    DisableCurrentPointer();
    currentGroupIndex = 0;
  }
  GoToCurrentGroup();
}

void ScrollSlider::PreviousGroup() {
  if (groups.empty()) return;
  if (currentGroupIndex > 0) {
    DisableCurrentPointer();
    --currentGroupIndex;
  } else if (loop) {
    DisableCurrentPointer();
    currentGroupIndex = static_cast<int>(groups.size()) - 1;
  }
  GoToCurrentGroup();
}

void ScrollSlider::OnBeginDrag(const engine::PointerEventData& /*eventData*/) {
  OnDragBegin();
}
void ScrollSlider::OnEndDrag(const engine::PointerEventData& /*eventData*/) {
  OnDragEnd();
}

void ScrollSlider::OnDragBegin() {
  _isLerping = false;
}

void ScrollSlider::OnDragEnd() {
  if (groups.empty()) return;
  const float v = _scrollRect ? _scrollRect->velocity().x : 0;
  if (v < -SWIPE_SPEED) return NextGroup();
  if (v > SWIPE_SPEED) return PreviousGroup();
  // A slow drag settles on the page nearest the middle.
  const float step = PageStep();
  const float x = scrollContent ? scrollContent->anchoredPosition().x : 0;
  const int nearest = step > 0 ? static_cast<int>(std::lround(-x / step)) : currentGroupIndex;
  DisableCurrentPointer();
  currentGroupIndex = std::clamp(nearest, 0, static_cast<int>(groups.size()) - 1);
  GoToCurrentGroup();
}

void ScrollSlider::DisableFarGroups(int groupIndex) {
  if (groupIndex < 0 || groupIndex >= static_cast<int>(groups.size())) return;
  for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
    engine::GameObject* page = groups[static_cast<std::size_t>(i)].Get();
    if (!page) continue;
    const bool near = std::abs(i - groupIndex) <= 1;
    for (const auto& child : page->children()) child->SetActive(near);
  }
}

void ScrollSlider::SetButton(const engine::Ref<engine::GameObject>& button, bool interactable) {
  if (!button) return;
  if (auto* b = button->GetComponent<engine::Button>()) b->interactable = interactable;
}

void ScrollSlider::SetCurrentPointer(float alpha, const engine::SpritePtr& sprite) {
  if (currentGroupIndex < 0 || currentGroupIndex >= static_cast<int>(pointers.size())) return;
  engine::GameObject* dot = pointers[static_cast<std::size_t>(currentGroupIndex)].Get();
  auto* image = dot ? dot->GetComponent<engine::Image>() : nullptr;
  if (!image) return;
  image->color.a = alpha;
  image->sprite = sprite;
}

void ScrollSlider::EnableCurrentPointer() {
  SetCurrentPointer(1, pointerEnabled);
}
void ScrollSlider::DisableCurrentPointer() {
  SetCurrentPointer(0.3f, pointerDisabled);
}

}  // namespace game::drawing
