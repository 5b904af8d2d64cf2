#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/pointer_events.h"
#include "game/activities/kit/feedback_bursts.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleBurst;
}  // namespace engine

namespace game {

/// The machine of image match: the child puts pictures in, two at a time. Half a second after
/// the second goes in it checks them: a pair opens the doors, the pictures shrink away and the
/// doors close with a splash; a mismatch shakes the machine and sends both back to where they
/// were picked up. A press on the machine with one picture inside takes that one back out.
class LoadPanelHandler : public engine::Component, public engine::IPointerDownHandler {
 public:
  /// A picture inside the machine and what it needs to go back to the pile.
  struct SittingObject {
    SittingObject(engine::GameObject& object, engine::Vec3 position, float width, float height,
                  std::string pictureName)
        : pictureObject(&object),
          initialPosition(position),
          initialWidth(width),
          initialHeight(height),
          name(std::move(pictureName)) {}

    engine::Ref<engine::GameObject> pictureObject;
    engine::Vec3 initialPosition;
    float initialWidth, initialHeight;
    std::string name;
  };

  static constexpr double CHECK_DELAY = 0.5;   // from the second picture in to the check
  static constexpr double RETURN_DELAY = 0.2;  // from a mismatch to the pictures coming out
  static constexpr float DOOR_SECONDS = 0.5f;
  static constexpr float SHRINK_SECONDS = 1.0f;
  static constexpr float SHAKE_SECONDS = 0.05f;
  static constexpr engine::Vec3 SHAKE{0.1f, 0.1f, 0};  // world units
  static constexpr int FIRST_RETURN_SORTING_ORDER = 1000;

  // Set in the scene.
  engine::Ref<engine::GameObject> objectsPanel;
  engine::Ref<engine::GameObject> door, leftDoor, rightDoor;
  /// Where the pictures inside sit, one place each (the machine's window).
  engine::Ref<engine::GameObject> leftPlace, rightPlace;
  engine::Ref<engine::ParticleBurst> waterSplash;
  FeedbackBursts likeParticles;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::AudioClipPtr _advanceSound, _missSound, _putSound, _motionSound;

  void SetOnObjectFinished(std::function<void()> onFinished) {
    _onObjectsFinished = std::move(onFinished);
  }
  void SetDisbaleObjectsDrag(std::function<void()> disable) {
    _disableObjectsDrag = std::move(disable);
  }
  void SetEnableObjectsDrag(std::function<void()> enable) {
    _enableObjectsDrag = std::move(enable);
  }

  void Awake() override;
  void OnPointerDown(const engine::PointerEventData& eventData) override;

  /// A picture let go over the machine: taken in while the doors are closed and a place is
  /// free, else sent back to where its drag began.
  void OnObjectDropped(engine::GameObject& picture);
  void CheckObjects();
  void OpenDoor();
  void CloseDoor();
  void ReturnObjects();
  void ReturnObject(const SittingObject& sittingObject);
  /// Empties the machine and shuts its doors at once, with nothing left waiting: for a level
  /// laid out afresh.
  void Clear();

  const std::vector<SittingObject>& objects() const { return _objects; }
  bool isDoorClosed() const { return _isDoorClosed; }
  /// A check, a shrink or a return is under way.
  bool IsWorking() const;

 private:
  void PlayOnce(const engine::AudioClipPtr& clip) const;
  void Place(engine::GameObject& picture, std::size_t place) const;
  engine::Routine CheckLater();
  engine::Routine ReturnLater();
  void SlideDoors(float by);

  bool _isDoorClosed = true;
  std::vector<SittingObject> _objects;
  std::function<void()> _onObjectsFinished, _disableObjectsDrag, _enableObjectsDrag;
  int _currSortingLayerIndex = FIRST_RETURN_SORTING_ORDER;
  engine::Vec3 _leftDoorClosed, _rightDoorClosed;
  engine::Vec3 _doorRest;
  engine::RoutineHandle _pending;
  bool _shrinking = false;
};

}  // namespace game
