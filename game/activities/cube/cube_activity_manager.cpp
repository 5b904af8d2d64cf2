#include "game/activities/cube/cube_activity_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/io/resources.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "game/activities/cube/cube_solution_image_handler.h"
#include "game/core/play/hint_manager.h"
#include "game/core/sound/sounds_player.h"

namespace game {

// The faces are cached before the base class starts, so a level built from there already finds
// them. With fewer than three children, the remaining faces stay null and FaceImage answers null
// for them.
void CubeActivityManager::Start() {
  if (engine::GameObject* body = cube.Get())
    for (int i = 0; i < 3 && i < body->transform().childCount(); ++i)
      _faces[static_cast<std::size_t>(i)] =
          body->transform().GetChild(i).gameObject().GetComponent<engine::Image>();
  ActivityManager::Start();
}

engine::Image* CubeActivityManager::FaceImage(CubeFace face) const {
  return _faces[static_cast<std::size_t>(face)].Get();
}

// Tiles without a child, or whose first child is no piece, are left out. The result can then be
// shorter than the row, and its indexes no longer match the tile numbers.
std::vector<CubeSolutionImageHandler*> CubeActivityManager::Pieces() const {
  std::vector<CubeSolutionImageHandler*> pieces;
  if (const engine::GameObject* panel = _solutionsPanel.Get())
    for (const auto& tile : panel->children())
      if (tile->transform().childCount() > 0)
        if (auto* piece =
                tile->transform().GetChild(0).gameObject().GetComponent<CubeSolutionImageHandler>())
          pieces.push_back(piece);
  return pieces;
}

void CubeActivityManager::SetNextCube() {
  _currSolvedFacesNum = 0;
  _deal = TakeCubeDeal(world(), Level());
  for (const CubeFace face : {CubeFace::Left, CubeFace::Top, CubeFace::Right}) {
    engine::Image* image = FaceImage(face);
    if (!image) continue;
    image->sprite =
        engine::Resources::LoadSprite(world(), CubeOutlinePath(face, _deal.PictureOf(face)));
    // The face is found by its painted shape, which every picture of the face shares.
    if (auto* shape = image->gameObject().GetComponent<engine::ShapeCollider2D>())
      shape->sprite = image->sprite;
  }
  if (engine::GameObject* panel = _solutionsPanel.Get())
    if (auto* layout = panel->GetComponent<engine::LayoutGroup>()) layout->Rebuild();

  const std::vector<CubeSolutionImageHandler*> pieces = Pieces();
  for (std::size_t tile = 0; tile < pieces.size() && tile < _deal.tiles.size(); ++tile) {
    CubeSolutionImageHandler& piece = *pieces[tile];
    const CubeFace face = _deal.tiles[tile];
    const int picture = _deal.PictureOf(face);
    piece.manager = this;
    piece.face = face;
    piece._shadowImage = FaceImage(face);
    piece._cubeImagePath = CubeFinishedPath(face, picture);
    if (auto* image = piece.gameObject().GetComponent<engine::Image>())
      image->sprite = engine::Resources::LoadSprite(world(), CubeObjectPath(face, picture));
    piece.Reset();
  }

  // The first cube a child meets shows the first move: from the first tile to its face.
  HintManager* hint = contract.hintManager();
  if (Level() == 0 && hint && !pieces.empty())
    if (const engine::Image* target = pieces.front()->_shadowImage.Get())
      hint->PlayMoveHint(pieces.front()->transform().parent()->position().xy(),
                         target->transform().position().xy(), HINT_TWEEN_SECONDS);
}

void CubeActivityManager::OnFaceSolved(const engine::Transform& face) {
  ++_currSolvedFacesNum;
  bursts.PlayLike(face);
  PlayOnce(_advanceSound);
  if (_currSolvedFacesNum == 3) {
    contract.ShowWin(WIN_DIALOG_DELAY);
    _currSolvedFacesNum = 0;
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
  }
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
}

void CubeActivityManager::PlayOnce(const engine::AudioClipPtr& clip) const {
  if (engine::AudioSource* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

}  // namespace game
