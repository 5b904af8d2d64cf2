#include "game/activities/crossword/crossword_creator.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {
namespace {

int Length(const std::string& word) {
  return static_cast<int>(word.size());
}

char LetterAt(const std::string& word, int i, bool flipped) {
  return word[static_cast<std::size_t>(flipped ? Length(word) - 1 - i : i)];
}

}  // namespace

// The direction always points at one of the two constants, so a Position copies as plain data
// and never refers to the caller's text.
Position::Position(int atRow, int atCol, std::string_view direction, bool isFlipped, bool crosses)
    : row(atRow),
      col(atCol),
      dir(direction == CrosswordCreator::HORIZONTAL ? CrosswordCreator::HORIZONTAL
                                                    : CrosswordCreator::VERTICAL),
      flipped(isFlipped),
      intersects(crosses) {}

CrosswordCreator::CrosswordCreator(engine::Random& random, int dim,
                                   std::vector<std::string>& callerWords)
    : grid(static_cast<std::size_t>(std::max(dim, 0)),
           std::vector<char>(static_cast<std::size_t>(std::max(dim, 0)), EMPTY)),
      words(callerWords),
      _random(random),
      _dim(std::max(dim, 0)),
      _coverage(static_cast<std::size_t>(_dim * _dim), 0) {
  _placed.reserve(words.size());
  // The result is not needed here: a failed search leaves the grid empty and the unplaced
  // words in the list, which the caller can see for itself.
  SolvePuzzle();
}

bool CrosswordCreator::SolvePuzzle() {
  const auto longest = GetLongestWord();
  if (!longest) return true;
  const std::string word = *longest;
  words.erase(std::find(words.begin(), words.end(), word));

  for (const Position& candidate : GetAllValidPositions(word)) {
    if (!SetWordInPosition(word, candidate)) continue;
    if (SolvePuzzle()) return true;
    RemoveWordFromPosition(word, candidate);
  }
  words.push_back(word);
  return false;
}

std::optional<std::string> CrosswordCreator::GetLongestWord() const {
  const std::string* longest = nullptr;
  for (const std::string& word : words)
    if (longest == nullptr || word.size() > longest->size()) longest = &word;
  if (longest == nullptr) return std::nullopt;
  return *longest;
}

bool CrosswordCreator::Fits(const std::string& word, int row, int col, bool horizontal) const {
  const int lastRow = horizontal ? row : row + Length(word) - 1;
  const int lastCol = horizontal ? col + Length(word) - 1 : col;
  return row >= 0 && col >= 0 && lastRow < _dim && lastCol < _dim;
}

std::vector<Position> CrosswordCreator::GetAllValidPositions(const std::string& word) const {
  const int length = Length(word);
  std::vector<Position> positions;
  positions.reserve(static_cast<std::size_t>(2 * _dim * std::max(_dim - length + 1, 0)));
  for (const bool horizontal : {true, false}) {
    // Horizontal: line = row, start = column; vertical: line = column, start = row.
    for (int line = 0; line < _dim; ++line) {
      for (int start = 0; start + length <= _dim; ++start) {
        bool valid = true;
        bool intersects = false;
        for (int i = 0; i < length && valid; ++i) {
          const char cell = horizontal ? grid[line][start + i] : grid[start + i][line];
          if (cell == word[static_cast<std::size_t>(i)]) {
            intersects = true;
          } else if (cell != EMPTY) {
            valid = false;
          }
        }
        if (!valid) continue;
        if (horizontal) {
          positions.emplace_back(line, start, HORIZONTAL, false, intersects);
        } else {
          positions.emplace_back(start, line, VERTICAL, false, intersects);
        }
      }
    }
  }
  positions = OrderList(positions);
  TunePositions(positions);
  return positions;
}

void CrosswordCreator::Shuffle(std::vector<Position>& positions) const {
  // Each entry is exchanged with one strictly before it (the entry itself is never drawn).
  for (int i = static_cast<int>(positions.size()) - 1; i >= 1; --i) {
    std::swap(positions[static_cast<std::size_t>(i)],
              positions[static_cast<std::size_t>(_random.Range(0, i))]);
  }
}

std::vector<Position> CrosswordCreator::OrderList(const std::vector<Position>& positions) const {
  std::vector<Position> result;
  result.reserve(positions.size());
  std::copy_if(positions.begin(), positions.end(), std::back_inserter(result),
               [](const Position& pos) { return pos.intersects; });
  Shuffle(result);

  // The word being placed has already left the list, so this counts the words after it.
  const std::string_view preferred = words.size() % 2 == 1 ? HORIZONTAL : VERTICAL;
  const std::string_view other = preferred == HORIZONTAL ? VERTICAL : HORIZONTAL;
  for (const std::string_view dir : {preferred, other}) {
    std::copy_if(positions.begin(), positions.end(), std::back_inserter(result),
                 [dir](const Position& pos) { return !pos.intersects && pos.dir == dir; });
  }
  // Every candidate has one of the two directions, so nothing is left to shuffle and append.
  return result;
}

void CrosswordCreator::TunePositions(std::vector<Position>& positions) const {
  const int count = static_cast<int>(positions.size());
  for (int i = 0; i < count; ++i) {
    std::swap(positions[static_cast<std::size_t>(i)],
              positions[static_cast<std::size_t>(_random.Range(0, count))]);
  }
  // A stable partition: exchanging with a moving end index, as a plain loop would, can carry an
  // unflipped candidate past the flipped ones.
  std::stable_partition(positions.begin(), positions.end(),
                        [](const Position& pos) { return !pos.flipped; });
}

bool CrosswordCreator::SetWordInPosition(const std::string& word, const Position& pos) {
  const bool horizontal = pos.dir == HORIZONTAL;
  if (!Fits(word, pos.row, pos.col, horizontal)) return false;
  const int length = Length(word);
  auto cell = [&](int i) -> char& {
    return horizontal ? grid[pos.row][pos.col + i] : grid[pos.row + i][pos.col];
  };
  for (int i = 0; i < length; ++i) {
    const char current = cell(i);
    if (current != EMPTY && current != LetterAt(word, i, pos.flipped)) return false;
  }
  for (int i = 0; i < length; ++i) {
    cell(i) = LetterAt(word, i, pos.flipped);
    ++Coverage(horizontal ? pos.row : pos.row + i, horizontal ? pos.col + i : pos.col);
  }
  _placed.push_back({word, pos});
  return true;
}

void CrosswordCreator::RemoveWordFromPosition(const std::string& word, const Position& pos) {
  const bool horizontal = pos.dir == HORIZONTAL;
  const auto made = std::find_if(_placed.rbegin(), _placed.rend(), [&](const PlacedWord& p) {
    const Position& at = p.position;
    return p.word == word && at.row == pos.row && at.col == pos.col &&
           (at.dir == HORIZONTAL) == horizontal && at.flipped == pos.flipped;
  });
  if (made == _placed.rend()) return;
  _placed.erase(std::next(made).base());

  for (int i = 0; i < Length(word); ++i) {
    const int row = horizontal ? pos.row : pos.row + i;
    const int col = horizontal ? pos.col + i : pos.col;
    if (--Coverage(row, col) == 0) grid[row][col] = EMPTY;
  }
}

void CrosswordCreator::PrintPuzzle() const {
  for (const auto& row : grid) engine::Log::Info(std::string_view(row.data(), row.size()));
}

}  // namespace game
