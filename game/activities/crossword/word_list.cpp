#include "game/activities/crossword/word_list.h"

#include <cctype>
#include <iterator>

namespace game {
namespace {

// The list lives in words.txt beside this file, one word a line in level order, and is written
// in here when CMake configures; the art generator speaks each word from the same file.
constexpr std::string_view kWords[] = {
#include "crossword_words.inc"
};
static_assert(std::size(kWords) == 708, "words.txt holds the 708 words of the levels");

}  // namespace

// The array converts to a span that points into it, so no word is copied, and since the table and
// its literals have static storage the span may be kept for the whole run. Its size is the
// declared 708, not a count of the words written: adding a word without raising that number fails
// to compile, while removing one without lowering it compiles and leaves an empty view at the end.
// Indexing a span with [] is not bounds-checked, so callers must stay within 0 to 707. A search by
// text can match twice: "here" stands at 27 and again in the block from 150.
std::span<const std::string_view> CrosswordWords() {
  return kWords;
}

std::string LowerCase(std::string_view word) {
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace game
