#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/kit/idle_hint.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class FindTheOddData;
class FindTheOddManager;
class ImageData;

/// The panel of find the odd one: shows a group of pictures that are all alike but one, takes
/// the taps, moves on to the next group after a right one and opens the win dialog after the
/// last group of the level. Its children are the pictures of the group on show.
class PlayPanelManager : public engine::Component {
 public:
  static constexpr double HINT_IDLE_SECONDS = 4;  // from a group shown to the hint hand
  static constexpr float PULSE_SCALE = 1.2f;      // a right picture swells to this
  static constexpr float PULSE_LEG_SECONDS = 0.2f;
  static constexpr double NEXT_GROUP_DELAY = 1.0;  // from the pulse's end to the next group
  static constexpr double WIN_DELAY = 1.0;         // from the pulse's end to the win dialog
  static constexpr float WIN_DIALOG_DELAY = 0;

  // Set in the scene.
  /// A picture: UI image, button and ImageData.
  engine::Prefab imageTemplate;
  /// The activity object: the record, the hint hand and the win dialog.
  engine::Ref<FindTheOddManager> activity;
  FeedbackBursts bursts;
  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClipPtr advanceSound, missSound;

  /// A level from its first group.
  void StartPuzzle();
  /// The next family of the record as a new group, its odd picture at a random place.
  void SetNextPuzzle();
  void OnImageClicked(engine::Image& image, bool isOdd);
  /// After a right picture's pulse: the next group a second later, or the win.
  void NextPuzzle();
  void ClearImages();
  void ShowWinDialog();

  void Update() override;

  /// The pictures of the group on show, in their places.
  std::vector<ImageData*> Images() const;
  int currPuzzleInLevel() const { return _currPuzzleInLevel; }
  int numPuzzleInLevel() const { return _numPuzzleInLevel; }
  /// The family on show ("" before the first group).
  const std::string& currFamily() const { return _family; }
  /// Taps are ignored: a right answer is being shown.
  bool gamePaused() const { return _gamePaused; }

 private:
  FindTheOddData* Record() const;
  void PlayOnce(const engine::AudioClipPtr& clip) const;
  engine::Routine NextGroupLater();
  engine::Routine WinLater();

  int _currPuzzleInLevel = 0;
  int _numPuzzleInLevel = 0;
  std::string _family;
  /// Counts from the moment a group is shown; a tap does not restart it.
  IdleHint _noClick{HINT_IDLE_SECONDS};
  bool _showHint = true;
  bool _gamePaused = false;
  /// The next group or the win, waiting its second.
  engine::RoutineHandle _pending;
};

}  // namespace game
