#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CrosswordManager;

/// One letter cell of the crossword grid. Its own image is its background and its first child
/// the text label with its letter. The pointer passing over it during a press hands the cell to
/// the manager; a release of a press that began on it evaluates the selection.
class CrosswordLetterHandler : public engine::Component,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler {
 public:
  /// Set in the scene: the background of a cell that no found word uses.
  std::string nonCrossedColorStr = "#FFFFFF";

  engine::Ref<engine::GameObject> canvas;  // the object tagged "CrosswordCanvas"
  engine::Ref<CrosswordManager> manager;   // the manager on it
  int crossedNum = 0;                      // how many found words use this cell
  engine::Color nonCrossedColor = engine::Color::White();
  engine::Color crossedColor = engine::Color::White();  // the last found word through it

  /// Touched: fully transparent. Otherwise the colour of the last found word through it, or the
  /// plain colour when none.
  void UpdateColor(bool isTouched);
  bool IsCrossed() const { return crossedNum > 0; }
  /// A found word runs through the cell.
  void Cross(engine::Color color);
  /// Back to a cell no found word uses.
  void UnCross();

  /// The letter the cell shows ("" without a label).
  std::string Letter() const;
  void SetLetter(char letter);
  engine::Image* Background() const;
  engine::Text* Label() const;

  void Awake() override;
  void Start() override;

  void OnPointerEnter(const engine::PointerEventData& eventData) override;
  void OnPointerDown(const engine::PointerEventData& eventData) override;
  void OnPointerUp(const engine::PointerEventData& eventData) override;
  void OnBeginDrag(const engine::PointerEventData& eventData) override;
  void OnDrag(const engine::PointerEventData& eventData) override;

 private:
  void Touch();
};

}  // namespace game
