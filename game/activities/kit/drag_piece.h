#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/trigger_handler.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class World;
}

namespace game {

/// A piece the child drags with a finger: while held it follows the finger at its own depth in
/// canvas space, tells the activity when its collider starts touching another one, and
/// at the release asks the activity what lies under the finger. Unless the activity takes it,
/// it goes home: back to where the drag began.
///
/// One piece is held at a time: a second finger cannot pick up another piece, nor take over the
/// held one. A hold never outlives its finger: when the finger is gone without a release (it
/// left the window, the window lost the focus), when the panel is hidden (a dialog opens) or the
/// piece is switched off, the hold ends and the piece goes home.
class DragPiece : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::ITriggerHandler2D {
 public:
  /// Asked when a drag would begin; false refuses it (the piece stays put).
  std::function<bool(DragPiece&)> canBegin;
  std::function<void(DragPiece&)> onBegin;
  /// After each move while held.
  std::function<void(DragPiece&)> onMove;
  /// While held, the piece's collider started touching another collider.
  std::function<void(DragPiece&, engine::GameObject& other)> onContact;
  /// At the release: the objects under the finger (UI graphics and colliders, topmost first,
  /// the piece and its children left out). True when the activity took the piece, which then
  /// stays wherever the activity put it; false sends it home.
  std::function<bool(DragPiece&, const std::vector<engine::GameObject*>& under)> onDrop;
  /// Always, once the hold is over: after a drop, a return home or a cancelled hold.
  std::function<void(DragPiece&)> onEnd;

  /// 0: the piece jumps home; else it glides home in this time.
  float returnSeconds = 0;
  /// A release the activity did not take wobbles the piece on its way home: it was a wrong
  /// move. Off where every release lands somewhere (the strip puzzle judges the landing itself).
  bool wobbleWhenSentHome = true;
  /// While held, the piece's own canvas (when it has one) draws at this order, above the rest.
  int heldSortingOrder = 5;
  /// Where the piece goes back to: its position when the drag began.
  engine::Vec3 home;

  bool IsHeld() const { return _held; }
  /// Ends the hold now and sends the piece home (nothing when not held).
  void Cancel();
  /// The piece held in this world now, or null.
  static DragPiece* Held(engine::World& world);

  void OnBeginDrag(const engine::PointerEventData& eventData) override;
  void OnDrag(const engine::PointerEventData& eventData) override;
  void OnEndDrag(const engine::PointerEventData& eventData) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Update() override;
  void OnDisable() override;

 private:
  void FollowPointer(engine::Vec2 screen);
  std::vector<engine::GameObject*> ObjectsUnder(engine::Vec2 screen);
  void EndHold(bool taken);
  bool PointerStillDown() const;

  bool _held = false;
  int _pointerId = 0;
  // The piece's own canvas sorting before it was raised.
  bool _savedOverride = false;
  int _savedOrder = 0;
};

}  // namespace game
