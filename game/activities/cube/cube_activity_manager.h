#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "game/activities/cube/cube_deal.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/feedback_bursts.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class CubeSolutionImageHandler;

/// Runs a level of cube faces: a cube seen from its corner shows the dark outlines of three
/// pictures on its left, top and right faces, and three tiles below hold the loose pieces in a
/// random order. Each piece dropped on its own face finishes that face; three finished faces
/// win the level. On the first level a hint hand shows the first move of every cube dealt.
class CubeActivityManager : public ActivityManager {
 public:
  CubeActivityManager() : ActivityManager(ActivityID::CUBE) {}

  static constexpr float HINT_TWEEN_SECONDS = 2;
  static constexpr float WIN_DIALOG_DELAY = 1;
  /// While held, a piece draws above the cube.
  static constexpr int HELD_SORTING_ORDER = 3;

  // Set in the scene.
  /// The cube: its children 0, 1 and 2 are the left, top and right faces.
  engine::Ref<engine::GameObject> cube;
  /// The three tiles, placed by a layout; each tile's first child is its piece.
  engine::Ref<engine::GameObject> _solutionsPanel;
  FeedbackBursts bursts;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::AudioClipPtr _advanceSound;

  void Start() override;
  void BuildLevel() override { SetNextCube(); }

  /// Deals a fresh cube: new pictures on the faces, the pieces shuffled onto the tiles.
  void SetNextCube();
  /// A piece reports its face finished.
  void OnFaceSolved(const engine::Transform& face);

  int currSolvedFacesNum() const { return _currSolvedFacesNum; }
  const CubeDeal& deal() const { return _deal; }
  /// The face images, left, top, right.
  engine::Image* FaceImage(CubeFace face) const;
  /// The pieces of the tiles, in tile order.
  std::vector<CubeSolutionImageHandler*> Pieces() const;

 private:
  void PlayOnce(const engine::AudioClipPtr& clip) const;

  std::array<engine::Ref<engine::Image>, 3> _faces;  // leftImage, topImage, rightImage
  CubeDeal _deal;
  int _currSolvedFacesNum = 0;
};

}  // namespace game
