#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game::drawing {

/// The album's paged scroller: the pages lie side by side in a scroll view, a swipe or the
/// next and previous buttons (and the arrow keys) move one page, a slow drag settles on the
/// nearest page, and the content eases onto the chosen page. It sits on the scroll view's
/// object, after the scroll view, so it hears the same drag.
class ScrollSlider : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler {
 public:
  engine::Ref<engine::GridLayoutGroup> groupsGridLayout;
  engine::Ref<engine::RectTransform> scrollContent;
  engine::Ref<engine::GridLayoutGroup> pointersGridLayout;
  engine::Ref<engine::GameObject> nextButton, previousButton;
  engine::Ref<engine::Text> currentGroupText;
  engine::SpritePtr pointerEnabled, pointerDisabled;
  float lerpSpeed = 8;
  float groupWidthRatio = 1, groupHeightRatio = 1;
  float groupSpacingRatio = 0.3f;
  float pointersWidthRatio = 0.036f, pointersHeightRatio = 1;
  float pointersSpacingRatio = 0.002f;
  bool loop = true;
  std::vector<engine::Ref<engine::GameObject>> groups, pointers;
  /// Told the page index whenever the page changes.
  std::function<void(int)> changeGroupCallBack;
  int currentGroupIndex = 0;

  /// A swipe faster than this (canvas units a second) moves one page whatever its length.
  static constexpr float SWIPE_SPEED = 350;
  /// Close enough to the page to stop easing, in canvas units.
  static constexpr float SNAP_DISTANCE = 5;

  void Start() override;
  void Update() override;
  void OnBeginDrag(const engine::PointerEventData& eventData) override;
  void OnEndDrag(const engine::PointerEventData& eventData) override;

  void Init();
  void NextGroup();
  void PreviousGroup();
  void GoToCurrentGroup();
  void SnapToGroup();
  void OnDragBegin();
  void OnDragEnd();
  void EnableLerping();
  void DisableLerping() { _isLerping = false; }
  bool isLerping() const { return _isLerping; }
  void EnableCurrentPointer();
  void DisableCurrentPointer();
  void DisableFarGroups(int groupIndex);
  void CalculateGridLayoutsValues();
  /// Where the content stands when `group` is in the middle of the scroller.
  engine::Vec2 CalcualteGroupAnchoredPosition(int group) const;

 private:
  void SetButton(const engine::Ref<engine::GameObject>& button, bool interactable);
  void SetCurrentPointer(float alpha, const engine::SpritePtr& sprite);
  float PageStep() const;

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Vec2 _targetPosition;
  bool _isLerping = false;
  engine::Vec2 _screenAtLayout;
  float _tempLerpSpeed = 8;
};

}  // namespace game::drawing
