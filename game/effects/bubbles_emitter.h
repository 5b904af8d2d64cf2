#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BubbleManager;
class SoundsPlayer;

/// Makes a stream of celebration bubbles inside the area marked by four points and keeps the
/// bubbles of its latest emission, so that it can remove them all.
class BubblesEmitter : public engine::Component {
 public:
  static constexpr double EMIT_INTERVAL = 0.5;  // seconds between two bubbles

  // Set in the scene. The bubbles use the x of left, right and down, the y of up and down, and
  // the depth of left, measured from the emitter.
  std::vector<engine::Prefab> bubbleTemplates;  // one is picked at random for each bubble
  engine::Ref<engine::Transform> left, right, up, down;
  engine::Ref<SoundsPlayer> soundsPlayer;

  /// Starts a new emission with a new, empty list. A stream still running goes on too, adding
  /// its bubbles to the new list.
  void EmitBubbles(bool loop);
  /// loop: bubbles drop in from the top and bob; else they rise from the bottom to the top.
  virtual engine::Routine Emit(bool loop);
  /// A tap on a bubble: pops it once, with a sound.
  void OnBubbleClicked(BubbleManager& bubbleManager);
  /// Removes the listed bubbles that still exist and stops every stream. Before any emission,
  /// nothing.
  void Clear();

  /// The bubbles of the latest emission (empty before any).
  std::vector<engine::GameObject*> Bubbles() const;
  bool stopped() const { return _stopped; }

 protected:
  /// Copies a random template under the emitter, lists it and wires its button.
  BubbleManager* SpawnBubble();
  /// The pause between two bubbles; goOn is false when the stream is to end.
  engine::Routine WaitForNextBubble(bool& goOn);
  bool MarkersExist() const;
  // The stream is laid out around the emitter, which sits at the centre of its area: a marker's
  // place relative to it, and back to the world. With the emitter at the world's origin these
  // are plain world positions.
  engine::Vec3 Local(const engine::Transform& marker) const;
  engine::Vec3 World(engine::Vec3 local) const;

  std::optional<std::vector<engine::Ref<engine::GameObject>>> _bubbles;
  bool _stopped = false;
};

}  // namespace game
