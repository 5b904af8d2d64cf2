#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/feedback_bursts.h"
#include "game/activities/sums/sum_colors.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

/// Runs a level of picture sums: two squares, each showing some of the four quarters of a
/// picture, and answers below; the child taps the answer that puts the two together. A right
/// tap is shown for a moment, with every tap ignored, before the next sum; a wrong one wobbles.
/// After the level's last sum the win dialog opens.
class SumActivityManager : public ActivityManager {
 public:
  static constexpr int ANSWERS = 4;
  static constexpr double NEXT_SUM_SECONDS = 0.6;  // a right answer on show, taps ignored
  static constexpr float WIN_DIALOG_DELAY = 1.0f;

  SumActivityManager() : ActivityManager(ActivityID::SUM) {}

  // Set in the scene.
  /// The quiz: the left square is its child 0, the right square its child 2.
  engine::Ref<engine::GameObject> quizPanel;
  /// The answers, one square each; every square's four children are its quarters.
  engine::Ref<engine::GameObject> answersPanel;
  FeedbackBursts bursts;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::AudioClipPtr _advanceSound, _missSound;

  void BuildLevel() override;

  /// A tap on an answer square.
  void OnAnswerPanelClicked(engine::GameObject& answerPanel);

  // What the level is now, for the scene and its tests.
  const SumQuiz& quiz() const { return _quiz; }
  int stagesLeft() const { return _currStageNum; }
  /// Taps are ignored: a right answer is on show.
  bool gamePaused() const { return _gamePaused; }
  engine::GameObject* correctAnswer() const { return _correctAnswerPanel.Get(); }
  engine::GameObject* LeftSquare() const;
  engine::GameObject* RightSquare() const;

 private:
  void SetQuizColors();
  void SetAnswers();
  static void SetPuzzlePiece(engine::GameObject& square, int index, std::string_view name);
  static void ClearPuzzlePiece(engine::GameObject& square, int index);
  engine::Routine NextSumLater();
  engine::Routine PlayHint();
  void PlayClip(const engine::AudioClipPtr& clip) const;

  SumQuiz _quiz{};
  int _currStageNum = 0;
  bool _gamePaused = false;
  engine::Ref<engine::GameObject> _correctAnswerPanel;
  engine::RoutineHandle _nextSum;
};

}  // namespace game
