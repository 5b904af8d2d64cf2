#include "game/activities/sums/sum_activity_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/ui/image.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/activities/sums/sum_activity_data.h"
#include "game/core/play/hint_manager.h"
#include "game/core/sound/sounds_player.h"
#include "game/effects/tween_utils.h"

namespace game {

namespace {

engine::Image* QuarterImage(engine::GameObject& square, int index) {
  if (index < 0 || index >= square.transform().childCount()) return nullptr;
  return square.transform().GetChild(index).gameObject().GetComponent<engine::Image>();
}

engine::GameObject* ChildAt(const engine::Ref<engine::GameObject>& parent, int index) {
  engine::GameObject* p = parent.Get();
  if (!p || index < 0 || index >= p->transform().childCount()) return nullptr;
  return &p->transform().GetChild(index).gameObject();
}

}  // namespace

engine::GameObject* SumActivityManager::LeftSquare() const {
  return ChildAt(quizPanel, 0);
}
engine::GameObject* SumActivityManager::RightSquare() const {
  return ChildAt(quizPanel, 2);
}

void SumActivityManager::BuildLevel() {
  StopCoroutine(_nextSum);  // a sum still on its way belongs to the level before
  const auto* record = Record<SumActivityData>();
  _currStageNum = record ? record->GetStagesInLevel() : SumActivityData().GetStagesInLevel();
  SetQuizColors();
  SetAnswers();
  _gamePaused = false;
  // The first level shows the way on every deal, a replay's included.
  if (Level() == 0) StartCoroutine(PlayHint());
}

void SumActivityManager::SetQuizColors() {
  _quiz = DealSumQuiz(world().random());
  engine::GameObject* left = LeftSquare();
  engine::GameObject* right = RightSquare();
  if (!left || !right) return;
  for (const int quarter : {TOP_LEFT, BOTTOM_LEFT, TOP_RIGHT, BOTTOM_RIGHT}) {
    const std::size_t q = static_cast<std::size_t>(quarter);
    engine::GameObject& shown = _quiz.onLeft[q] ? *left : *right;
    engine::GameObject& blank = _quiz.onLeft[q] ? *right : *left;
    SetPuzzlePiece(shown, quarter, _quiz.names[q]);
    ClearPuzzlePiece(blank, quarter);
  }
}

void SumActivityManager::SetAnswers() {
  engine::GameObject* answers = answersPanel.Get();
  _correctAnswerPanel = nullptr;
  if (!answers) return;
  const int count = answers->transform().childCount();
  const int right = world().random().Range(0, count);
  for (int i = 0; i < count; ++i) {
    engine::GameObject& answer = answers->transform().GetChild(i).gameObject();
    if (i == right) _correctAnswerPanel = &answer;
    for (int quarter = 0; quarter < 4; ++quarter) {
      const std::string_view own = _quiz.names[static_cast<std::size_t>(quarter)];
      const std::string_view name =
          i == right
              ? own
              : SumColors::GetDifferentColor(world().random(), own, SumQuarterNames(quarter));
      SetPuzzlePiece(answer, quarter, name);
      TweenUtils::TweenImageAlpha(QuarterImage(answer, quarter));
    }
  }
}

void SumActivityManager::SetPuzzlePiece(engine::GameObject& square, int index,
                                        std::string_view name) {
  if (engine::Image* image = QuarterImage(square, index)) {
    image->sprite = engine::Resources::LoadSprite(square.world(), SumPicturePath(name));
    image->color = engine::Color::White();
  }
}

void SumActivityManager::ClearPuzzlePiece(engine::GameObject& square, int index) {
  if (engine::Image* image = QuarterImage(square, index)) {
    image->sprite = nullptr;
    image->color = {1, 1, 1, 0};
  }
}

void SumActivityManager::OnAnswerPanelClicked(engine::GameObject& answerPanel) {
  if (_gamePaused) return;  // the right answer is on show, the next sum not yet
  if (&answerPanel != _correctAnswerPanel.Get()) {
    PlayClip(_missSound);
    WrongMoveCue::Wobble(answerPanel);
    return;
  }
  _gamePaused = true;
  --_currStageNum;
  bursts.PlayLike(answerPanel.transform());
  if (_currStageNum > 0) {
    _nextSum = StartCoroutine(NextSumLater());
  } else {
    contract.ShowWin(WIN_DIALOG_DELAY);
    if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
  }
  PlayClip(_advanceSound);
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
}

engine::Routine SumActivityManager::NextSumLater() {
  co_await engine::Wait(NEXT_SUM_SECONDS);
  _nextSum = {};
  SetQuizColors();
  SetAnswers();
  _gamePaused = false;
  if (Level() == 0) StartCoroutine(PlayHint());
}

engine::Routine SumActivityManager::PlayHint() {
  co_await engine::NextFrame();
  const engine::GameObject* right = _correctAnswerPanel.Get();
  if (HintManager* hint = contract.hintManager(); hint && right)
    hint->PlayClickHint(right->transform().position().xy());
}

void SumActivityManager::PlayClip(const engine::AudioClipPtr& clip) const {
  if (engine::AudioSource* source = _audioSource.Get()) source->PlayOneShot(clip);
}

}  // namespace game
