#include "game/activities/crossword/crossword_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/particle_burst.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builders.h"
#include "game/activities/crossword/crossword_activity_data.h"
#include "game/activities/crossword/crossword_creator.h"
#include "game/activities/crossword/crossword_letter_handler.h"
#include "game/activities/crossword/html_color.h"
#include "game/activities/kit/wrong_move_cue.h"
#include "game/core/play/hint_manager.h"
#include "game/core/progress/game_data.h"
#include "game/core/sound/sounds_player.h"

namespace game {

namespace {

// Filler letters for the cells no word uses: "a" to "y".
constexpr int FIRST_FILLER = 'a';
constexpr int END_FILLER = 'z';  // excluded

// Kept in the world's run state under its own type, so the colour turn outlives a single manager.
struct PaletteCursor {
  int colorIndex = 0;
};

engine::Text* LabelText(const engine::GameObject& label) {
  if (label.transform().childCount() == 0) return nullptr;
  return label.transform().GetChild(0).gameObject().GetComponent<engine::Text>();
}

}  // namespace

std::string CrosswordManager::SpokenWordPath(std::string_view word) {
  return SPOKEN_WORDS_FOLDER + LowerCase(word);
}

std::string CrosswordManager::WordPicturePath(std::string_view word) {
  return WORD_PICTURES_FOLDER + LowerCase(word);
}

int& CrosswordManager::ColorPalette::colorIndex(engine::World& world) {
  return world.RunState<PaletteCursor>().colorIndex;
}

std::string_view CrosswordManager::ColorPalette::GetNextColor(engine::World& world) {
  int& index = colorIndex(world);
  const std::string_view color = colors[static_cast<std::size_t>(index) % colors.size()];
  index = (index + 1) % static_cast<int>(colors.size());
  return color;
}

void CrosswordManager::Start() {
  if (engine::GameObject* trail = world().FindWithTag(TRAIL_TAG)) _trailObject = trail;
  // Both are emptied before the base start, because that start builds the level and fills them
  // again. Clearing afterwards would lose the words just loaded.
  _wordObjectToColor.clear();
  _words.clear();
  ScaleCellsToScreen();
  // Finds the record owner and the hint hand, builds the level and starts the timer.
  ActivityManager::Start();
}

// Divides the present cell size in place, so a second call on the same grid would shrink the cells
// again.
void CrosswordManager::ScaleCellsToScreen() const {
  engine::GameObject* panel = crosswordPanel.Get();
  auto* grid = panel ? panel->GetComponent<engine::GridLayoutGroup>() : nullptr;
  if (!grid) return;
  // The screen height in the units the grid is laid out in. A canvas that scales with the
  // screen already keeps the grid's share of the screen, and dividing the cells again would
  // shrink them below a finger's size on a tall screen (where a canvas that fits the whole
  // reference grows taller than the reference).
  float height = engine::Screen::Size().y;
  if (engine::Canvas* canvas = panel->GetComponentInParent<engine::Canvas>()) {
    engine::Canvas* root = canvas->rootCanvas();
    if (root->scaleWithScreenSize) return;
    root->RefreshRootGeometry();
    if (const engine::RectTransform* rect = root->rectTransform()) height = rect->rect().height;
  }
  // Whole-number division: a height of 1535 gives 1 and changes nothing, 1536 gives 2 and halves
  // the cells, 2304 gives 3.
  const int quotient = static_cast<int>(height) / REFERENCE_SCREEN_HEIGHT;
  // A screen lower than the reference keeps the size set in the scene rather than dividing by 0.
  if (quotient <= 1) return;
  grid->cellSize = grid->cellSize / static_cast<float>(quotient);
}

CrosswordActivityData* CrosswordManager::Record() const {
  GameData* data = contract.data();
  return data ? &data->RecordOf<CrosswordActivityData>(ActivityID::CROSSWORD) : nullptr;
}

std::vector<CrosswordLetterHandler*> CrosswordManager::LetterCells() const {
  std::vector<CrosswordLetterHandler*> cells;
  const engine::GameObject* panel = crosswordPanel.Get();
  if (!panel) return cells;
  // Children without a letter handler take no index, so they do not shift the row and column of
  // the cells after them.
  for (const auto& child : panel->children())
    if (auto* cell = child->GetComponent<CrosswordLetterHandler>()) cells.push_back(cell);
  return cells;
}

void CrosswordManager::SetGame() {
  for (CrosswordLetterHandler* cell : LetterCells()) cell->gameObject().SetActive(true);
  if (CrosswordActivityData* record = Record()) _words = record->GetLevelWords();
  ResetGame();
  _hint.Arm(world());
}

void CrosswordManager::ResetGame() {
  if (engine::GameObject* panel = wordsPanel.Get()) {
    std::vector<engine::GameObject*> labels;
    for (const auto& child : panel->children()) labels.push_back(child.get());
    // At once, so a label of the old level can never be taken for one of the new.
    for (engine::GameObject* label : labels) world().DestroyImmediate(*label);
  }
  for (CrosswordLetterHandler* cell : LetterCells()) cell->UnCross();

  std::vector<std::string> toPlace;
  for (const std::string& word : _words) {
    toPlace.push_back(word);
    AddWordLabel(word);
  }
  const CrosswordCreator creator(world().random(), _dim, toPlace);
  LayLetters(creator.GetSolution());
  _wordEnds.clear();
  for (const CrosswordCreator::PlacedWord& placed : creator.GetPlacedWords()) {
    const Position& at = placed.position;
    const int last = static_cast<int>(placed.word.size()) - 1;
    const int step = at.dir == CrosswordCreator::HORIZONTAL ? 1 : _dim;
    const int start = at.row * _dim + at.col, end = start + last * step;
    // A flipped word is written last letter first: the child traces it from the far end.
    _wordEnds[placed.word] = at.flipped ? std::pair{end, start} : std::pair{start, end};
  }
  _letterPanelsTouched.clear();
}

void CrosswordManager::AddWordLabel(const std::string& word) {
  if (!_spokenWords.count(word))
    _spokenWords[word] = engine::AudioSystem::LoadClip(world(), SpokenWordPath(word));
  engine::Color color = engine::Color::White();
  TryParseHtmlColor(ColorPalette::GetNextColor(world()), color);
  _wordObjectToColor[word] = color;
  engine::GameObject* panel = wordsPanel.Get();
  if (!panel || !wordPanelTemplate) return;
  engine::GameObject& label = world().Instantiate(wordPanelTemplate, &panel->transform());
  engine::Text* text = LabelText(label);
  if (text) {
    text->text = word;
    text->color = color;
  }
  // A word that names a thing a child knows shows its picture at the card's left, the word
  // beside it.
  const std::string picture = WordPicturePath(word);
  const engine::RectTransform* card = engine::RectOf(label);
  if (!text || !card || !engine::Resources::Exists(world(), picture)) return;
  const float side = card->rect().height - 2 * WORD_PICTURE_MARGIN;
  engine::GameObject& holder = engine::ui_build::Box(
      world(), "WordPicture", label.transform(),
      {-card->rect().width / 2 + WORD_PICTURE_MARGIN + side / 2, 0}, {side, side});
  engine::ui_build::Picture(holder, picture.c_str()).raycastTarget = false;
  if (engine::RectTransform* words = engine::RectOf(text->gameObject()))
    words->SetOffsetMin({side + WORD_PICTURE_MARGIN, words->offsetMin().y});
}

void CrosswordManager::LayLetters(const std::vector<std::vector<char>>& grid) const {
  const std::vector<CrosswordLetterHandler*> cells = LetterCells();
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const std::size_t row = k / static_cast<std::size_t>(_dim);
    const std::size_t col = k % static_cast<std::size_t>(_dim);
    char letter = CrosswordCreator::EMPTY;
    if (row < grid.size() && col < grid[row].size()) letter = grid[row][col];
    if (letter == CrosswordCreator::EMPTY)
      letter = static_cast<char>(world().random().Range(FIRST_FILLER, END_FILLER));
    cells[k]->SetLetter(letter);
    cells[k]->SetEnabled(true);
  }
}

engine::Color CrosswordManager::ColorOfWord(const std::string& word) const {
  auto it = _wordObjectToColor.find(word);
  return it == _wordObjectToColor.end() ? engine::Color::White() : it->second;
}

void CrosswordManager::OnLetterTouched(CrosswordLetterHandler& letterPanel) {
  _hint.Touch(world());
  _letterPanelsTouched.emplace_back(letterPanel);
  PlayOnce(_motionSound);
}

void CrosswordManager::ReleaseSelection() {
  // Cells are taken out of the selection before anything else, so nothing below can judge it
  // twice.
  const std::vector<engine::Ref<CrosswordLetterHandler>> selection =
      std::exchange(_letterPanelsTouched, {});
  // The next hint waits a whole idle time from this act, found or not.
  _hint.Touch(world());
  _hint.Rearm();
  std::string traced;
  for (const auto& cell : selection)
    if (cell) traced += cell->Letter();

  const auto match = std::find(_words.begin(), _words.end(), traced);
  if (match == _words.end()) {
    for (const auto& cell : selection)
      if (cell) {
        cell->UpdateColor(false);
        WrongMoveCue::Wobble(cell->gameObject());
      }
    PlayOnce(_missSound);
    return;
  }
  const std::string word = *match;
  const engine::Color color = ColorOfWord(word);
  for (const auto& cell : selection)
    if (cell) cell->Cross(color);
  ++_wordsCompleted;
  PlayLikeParticles();
  SayWord(word);
  CrossWord(word);
  if (HintManager* hint = contract.hintManager()) hint->StopHint();
  if (!_words.empty()) {
    PlayOnce(_advanceSound);
    return;
  }
  ShowWinDialog();
  if (SoundsPlayer* sounds = SoundsPlayer::Find(world())) sounds->PlayWinSound();
}

// Removes one label and one list entry, so a word listed twice would have to be found twice.
void CrosswordManager::CrossWord(const std::string& word) {
  if (engine::GameObject* label = GetWordObject(word)) world().DestroyImmediate(*label);
  if (auto it = std::find(_words.begin(), _words.end(), word); it != _words.end()) _words.erase(it);
}

// Labels are recognised by their text alone, so that text must stay exactly the word.
engine::GameObject* CrosswordManager::GetWordObject(const std::string& word) const {
  const engine::GameObject* panel = wordsPanel.Get();
  if (!panel) return nullptr;
  for (const auto& child : panel->children())
    if (const engine::Text* text = LabelText(*child); text && text->text == word)
      return child.get();
  return nullptr;
}

void CrosswordManager::ShowWinDialog() {
  _hint.Disarm();
  for (CrosswordLetterHandler* cell : LetterCells()) cell->gameObject().SetActive(false);
  contract.ShowWin(WIN_DIALOG_DELAY);
}

void CrosswordManager::SayWord(const std::string& word) const {
  if (const auto found = _spokenWords.find(word); found != _spokenWords.end())
    PlayOnce(found->second);
}

void CrosswordManager::Update() {
  if (_hint.Due(world())) ShowHint();
}

void CrosswordManager::ShowHint() {
  _hint.Disarm();
  const std::vector<CrosswordLetterHandler*> cells = LetterCells();
  for (const std::string& word : _words) {
    const auto ends = _wordEnds.find(word);
    if (ends == _wordEnds.end()) continue;  // a word the grid had no room for
    const auto [first, last] = ends->second;
    if (first < 0 || last < 0 || static_cast<std::size_t>(std::max(first, last)) >= cells.size())
      continue;
    if (HintManager* hint = contract.hintManager())
      hint->PlayMoveHint(cells[static_cast<std::size_t>(first)]->transform().position().xy(),
                         cells[static_cast<std::size_t>(last)]->transform().position().xy(),
                         HINT_TRACE_SECONDS);
    SayWord(word);
    return;
  }
}

void CrosswordManager::PlayOnce(const engine::AudioClipPtr& clip) const {
  if (engine::AudioSource* source = _audioSource.Get()) source->PlayOneShot(clip);
}

void CrosswordManager::PlayLikeParticles() const {
  if (likeParticles.empty()) return;
  const int pick = world().random().Range(0, static_cast<int>(likeParticles.size()));
  if (engine::ParticleBurst* burst = likeParticles[static_cast<std::size_t>(pick)].Get())
    burst->Play();
}

void CrosswordManager::OnBeginDrag(const engine::PointerEventData& eventData) {
  // A new touch: the trail starts under the finger, with nothing left of the last one.
  MoveTrail(eventData.pressPosition);
  // Cleared after the jump to the press point, otherwise a streak from the previous touch would
  // remain. The move that follows then draws from the press point to the finger.
  if (engine::GameObject* trail = _trailObject.Get())
    if (auto* renderer = trail->GetComponent<engine::TrailRenderer>()) renderer->Clear();
  MoveTrail(eventData.position);
}

void CrosswordManager::OnDrag(const engine::PointerEventData& eventData) {
  MoveTrail(eventData.position);
}

// Ends drags that began on the panel itself; a press that began on a cell is judged through that
// cell's OnPointerUp.
void CrosswordManager::OnEndDrag(const engine::PointerEventData&) {
  ReleaseSelection();
}

void CrosswordManager::MoveTrail(engine::Vec2 screen) const {
  engine::GameObject* trail = _trailObject.Get();
  if (!trail) return;
  const float depth = trail->transform().position().z;
  if (const auto* canvas = trail->GetComponentInParent<engine::Canvas>()) {
    trail->transform().SetPosition(canvas->ScreenToWorldPoint(screen, depth));
  } else if (const engine::Camera* camera = engine::Camera::main(world())) {
    const engine::Vec3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    trail->transform().SetPosition({at.x, at.y, depth});
  }
}

}  // namespace game
