#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_events.h"
#include "game/activities/kit/activity_manager.h"
#include "game/activities/kit/idle_hint.h"

namespace engine {
class AudioSource;
class ParticleBurst;
}  // namespace engine

namespace game {

class CrosswordActivityData;
class CrosswordLetterHandler;

/// Runs a crossword (word search) level: lays the level's words into the 6 x 6 letter grid,
/// shows one coloured label per word, and judges each traced selection of letters when the
/// finger is lifted. Lives on the panel object tagged "CrosswordCanvas", where it also hears
/// drags that begin on it.
class CrosswordManager : public ActivityManager,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
 public:
  static constexpr const char* TAG = "CrosswordCanvas";
  static constexpr const char* TRAIL_TAG = "TrailObject";
  static constexpr float WIN_DIALOG_DELAY = 1;  // seconds from the last word to the dialog
  /// An idle child is shown the next word to find: the hand traces it and the word is said.
  static constexpr double HINT_IDLE_SECONDS = 6;     // from the level's start or the last act
  static constexpr float HINT_TRACE_SECONDS = 1.2f;  // the hand's trace over the word
  /// The spoken words, one sound per word of the list named after it in lower case.
  static constexpr const char* SPOKEN_WORDS_FOLDER = "Crossword/words/";
  /// Pictures for the words that name a thing a child knows (not every word has one).
  static constexpr const char* WORD_PICTURES_FOLDER = "Crossword/word_pictures/";
  static constexpr float WORD_PICTURE_MARGIN = 10;  // around a word's picture on its card
  /// Where a word's sound and its picture would be, whatever its case.
  static std::string SpokenWordPath(std::string_view word);
  static std::string WordPicturePath(std::string_view word);
  /// The cells keep the size set in the scene up to this screen height (in the units of their
  /// canvas); each further multiple of it divides their size once more.
  static constexpr int REFERENCE_SCREEN_HEIGHT = 768;

  /// The label colours, handed out in turn. The turn runs on across levels and replays for the
  /// whole run of the game.
  struct ColorPalette {
    static constexpr std::string_view color_0 = "#ee4035";
    static constexpr std::string_view color_1 = "#f37736";
    static constexpr std::string_view color_2 = "#EE98FD";
    static constexpr std::string_view color_3 = "#7bc043";
    static constexpr std::string_view color_4 = "#0392cf";
    static constexpr std::array<std::string_view, 5> colors = {color_0, color_1, color_2, color_3,
                                                               color_4};
    /// The index of the next colour in this run of the game, 0 when it starts.
    static int& colorIndex(engine::World& world);
    static std::string_view GetNextColor(engine::World& world);
  };

  // Set in the scene.
  engine::Ref<engine::GameObject> crosswordPanel;  // the letter cells, laid out row by row
  engine::Ref<engine::GameObject> wordsPanel;      // the word labels
  engine::Prefab wordPanelTemplate;                // one word label; its first child holds the text
  std::vector<engine::Ref<engine::ParticleBurst>> likeParticles;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::AudioClipPtr _advanceSound;  // a word found, not the last
  engine::AudioClipPtr _motionSound;   // a letter entered
  engine::AudioClipPtr _missSound;     // a selection that spells no word
  CrosswordManager() : ActivityManager(ActivityID::CROSSWORD) {}

  void Start() override;
  void Update() override;
  void BuildLevel() override { SetGame(); }

  /// Says the word aloud on the activity's effects source (nothing for a word without a sound).
  void SayWord(const std::string& word) const;

  /// A cell the pressed pointer entered joins the selection (again, if it is already there).
  void OnLetterTouched(CrosswordLetterHandler& letterPanel);
  /// Judges the selection: a remaining word spelled in touch order is found; anything else is
  /// a miss.
  void ReleaseSelection();
  /// Removes the found word's label and the word from those to find.
  void CrossWord(const std::string& word);
  /// The first label under `wordsPanel` that reads the word, or null.
  engine::GameObject* GetWordObject(const std::string& word) const;
  /// Hides the letters and hands the won level to the win dialog.
  void ShowWinDialog();
  /// Shows the letters and builds the level `currentLevel` anew.
  void SetGame();
  /// Builds the labels and the grid for the words to find.
  void ResetGame();

  void OnBeginDrag(const engine::PointerEventData& eventData) override;
  void OnDrag(const engine::PointerEventData& eventData) override;
  void OnEndDrag(const engine::PointerEventData& eventData) override;

  /// The letter cells in grid order, shown or not.
  std::vector<CrosswordLetterHandler*> LetterCells() const;
  const std::vector<std::string>& words() const { return _words; }
  const std::vector<engine::Ref<CrosswordLetterHandler>>& letterPanelsTouched() const {
    return _letterPanelsTouched;
  }
  /// The colour of the word's label (white for a word not on this level).
  engine::Color ColorOfWord(const std::string& word) const;
  int wordsCompleted() const { return _wordsCompleted; }
  int dim() const { return _dim; }

 private:
  CrosswordActivityData* Record() const;
  void ScaleCellsToScreen() const;
  void LayLetters(const std::vector<std::vector<char>>& grid) const;
  void AddWordLabel(const std::string& word);
  void PlayOnce(const engine::AudioClipPtr& clip) const;
  void PlayLikeParticles() const;
  /// Traces the first word still to find that lies in the grid, and says it.
  void ShowHint();
  /// Puts the finger trail under the screen point, in the trail's own canvas.
  void MoveTrail(engine::Vec2 screen) const;

  std::vector<std::string> _words;
  std::vector<engine::Ref<CrosswordLetterHandler>> _letterPanelsTouched;
  int _wordsCompleted = 0;
  std::map<std::string, engine::Color, std::less<>> _wordObjectToColor;
  std::map<std::string, engine::AudioClipPtr, std::less<>> _spokenWords;
  /// The grid cells of each placed word's first and last letter, in reading order.
  std::map<std::string, std::pair<int, int>, std::less<>> _wordEnds;
  IdleHint _hint{HINT_IDLE_SECONDS};
  engine::Ref<engine::GameObject> _trailObject;
  const int _dim = 6;
};

}  // namespace game
