#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "game/activities/memory/memory_layout.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class MemoryGameManager;
class SoundsPlayer;

/// One memory card. Its first child is the face-down side, its second the picture side, whose
/// first child is the picture. A turn swings the card edge-on, swaps the sides there and swings
/// it back, so the child sees it flip over. Clicks go to the manager before the card turns.
class MemoryCardHandler : public engine::Component, public engine::IPointerClickHandler {
 public:
  /// Each half of a turn, seconds.
  static constexpr float FLIP_TIME = 0.3f;
  /// The card's rotation at the middle of a turn: edge-on to the child.
  static constexpr engine::Vec3 EDGE_ON{0, -90, 0};

  /// The pair id: the index of the card's picture in the level's list.
  int name = NO_PAIR;
  engine::Ref<MemoryGameManager> memoryGameManager;

  void Start() override;
  void OnPointerClick(const engine::PointerEventData& eventData) override;

  /// Turns the card over: edge-on, swap the sides, back.
  void Flip();
  void OnFirstRotationDone();
  /// Shows the side that was hidden and hides the one that was shown.
  void Swap();
  /// Shows the picture at the resource path on the picture side and lays the card face down.
  void Set(const std::string& imagePath);
  /// Ends whatever the card was doing and puts it back square, full size and face down, for a
  /// new deal.
  void ResetPose();
  /// Takes both sides away once the card has shrunk to nothing, so it can no longer be seen
  /// or touched. Set() brings the face-down side back.
  void Vanish();

  bool IsFaceUp() const;
  /// The face-down side (first child) and the picture side (second child); null when the card
  /// was built without them.
  engine::GameObject* Front() const;
  engine::GameObject* Back() const;
  /// The picture shown on the picture side (empty when it could not be loaded).
  engine::Image* PictureImage() const;

 private:
  /// A turning card is edge-on for a moment; its sides take no touches until it is square to
  /// the child again, so a tap meant for a neighbour cannot land on it.
  void SetTouchable(bool touchable) const;

  engine::Ref<SoundsPlayer> _soundsPlayer;
};

}  // namespace game
