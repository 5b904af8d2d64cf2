#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

namespace game {

/// One candidate placement of a word in the crossword grid.
class Position {
 public:
  /// Any `dir` other than "horiz" means vertical, as it does when the word is written.
  Position(int row, int col, std::string_view dir, bool flipped, bool intersects);

  int row;               ///< row of the first letter, 0 = top
  int col;               ///< column of the first letter, 0 = left
  std::string_view dir;  ///< "horiz" (letters run right) or "verti" (letters run down)
  bool flipped;          ///< the word is written last letter first
  bool intersects;       ///< at least one cell already held the same letter
};

/// Lays a level's words into a square letter grid by a randomised backtracking search. All the
/// work happens in the constructor; read the result with GetSolution().
class CrosswordCreator {
 public:
  static constexpr std::string_view HORIZONTAL = "horiz";
  static constexpr std::string_view VERTICAL = "verti";
  static constexpr char EMPTY = '-';

  using Grid = std::vector<std::vector<char>>;

  /// A word laid into the grid.
  struct PlacedWord {
    std::string word;
    Position position;
  };

  /// Builds a dim x dim grid of '-' and places the words at once. `words` is the caller's list
  /// and is changed in place: it is empty afterwards when every word found a place. The list
  /// must outlive the creator.
  CrosswordCreator(engine::Random& random, int dim, std::vector<std::string>& words);

  const Grid& GetSolution() const { return grid; }
  /// The words in the grid, in the order they were placed.
  const std::vector<PlacedWord>& GetPlacedWords() const { return _placed; }

  /// Places the longest waiting word on each of its candidates in turn and recurses; true when
  /// every word is placed. On failure the word goes back to the end of `words`.
  bool SolvePuzzle();
  /// The first word that is longer than every word before it; none when no word waits.
  std::optional<std::string> GetLongestWord() const;
  /// Every placement where each letter lands on an empty cell or on the same letter, ordered
  /// and shuffled.
  std::vector<Position> GetAllValidPositions(const std::string& word) const;
  /// Crossing candidates first (shuffled), then the preferred direction, then the other one.
  std::vector<Position> OrderList(const std::vector<Position>& positions) const;
  /// Shuffles the whole list and moves flipped candidates to its end.
  void TunePositions(std::vector<Position>& positions) const;
  /// Writes the word's letters from pos. Refuses (false, grid unchanged) a placement that leaves
  /// the grid or lands on a different letter, since it could not be undone exactly.
  bool SetWordInPosition(const std::string& word, const Position& pos);
  /// Undoes a placement made by SetWordInPosition: the cells it filled go back to '-', cells
  /// still used by any other placed word keep their letter. Ignored for a placement not made.
  void RemoveWordFromPosition(const std::string& word, const Position& pos);
  /// Writes each row of the grid as one line to the developer log.
  void PrintPuzzle() const;

  Grid grid;
  std::vector<std::string>& words;

 private:
  bool Fits(const std::string& word, int row, int col, bool horizontal) const;
  /// How many placed words use each cell, so an undo clears only cells no other word needs.
  int& Coverage(int row, int col) { return _coverage[static_cast<std::size_t>(row * _dim + col)]; }
  void Shuffle(std::vector<Position>& positions) const;

  engine::Random& _random;  // the search's draws
  int _dim;
  std::vector<int> _coverage;
  std::vector<PlacedWord> _placed;
};

}  // namespace game
