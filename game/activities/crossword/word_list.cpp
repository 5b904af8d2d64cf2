/*
 * Holds the crossword's vocabulary as one constant table and hands out a read-only view of it. An
 * entry's position is its number: 0 is "all", 49 is "rat" and 50 is "red". Inserting or removing a
 * word in the middle therefore renumbers every later entry, while replacing one in place moves
 * nothing. Entries are plain letters, three to six of them, so the longest just fits along one
 * side of the six-by-six letter grid; a longer word would not fit in a straight row or column.
 * There are no apostrophes, which is why forms such as "didn" and "wasn" appear.
 */
#include "game/activities/crossword/word_list.h"

#include <array>

namespace game {
namespace {

// Fifty words to a block, numbered as the levels count them.
// clang-format off
constexpr std::array<std::string_view, 708> kWords = {
    // 0 to 49
    "all", "ball", "can", "bed", "big", "book", "box", "boy", "car", "cat", "but", "come",
    "cow", "dad", "day", "dog", "fat", "came", "for", "fun", "get", "good", "got", "had", "hat",
    "did", "hen", "here", "him", "his", "home", "hot", "into", "its", "let", "like", "look",
    "man", "may", "mom", "not", "old", "one", "out", "pan", "pet", "pig", "play", "ran", "rat",
    // 50 to 99
    "red", "ride", "run", "sat", "see", "she", "sit", "six", "stop", "sun", "ten", "the",
    "this", "top", "toy", "two", "was", "will", "yes", "you", "about", "add", "after", "ago",
    "any", "apple", "are", "ask", "ate", "away", "baby", "back", "bad", "bag", "base", "bat",
    "bee", "been", "before", "being", "best", "bike", "bill", "bird", "black", "blue", "boat",
    "both", "bring", "brown",
    // 100 to 149
    "bus", "buy", "cake", "call", "candy", "change", "child", "city", "clean", "club", "coat",
    "cold", "coming", "corn", "could", "cry", "cup", "cut", "daddy", "dear", "deep", "deer",
    "doing", "doll", "door", "down", "dress", "drive", "drop", "dry", "duck", "each", "eat",
    "eating", "egg", "end", "fall", "far", "farm", "fast", "father", "feed", "feel", "feet",
    "fell", "find", "fine", "fire", "first", "fish",
    // 150 to 199
    "five", "fix", "flag", "floor", "fly", "food", "foot", "four", "fox", "from", "full",
    "funny", "game", "gas", "gave", "girl", "give", "glad", "goat", "goes", "going", "gold",
    "gone", "grade", "grass", "green", "grow", "hand", "happy", "hard", "has", "have", "hear",
    "help", "here", "hill", "hit", "hold", "hole", "hop", "hope", "horse", "house", "how",
    "ice", "inch", "inside", "job", "jump", "just",
    // 200 to 249
    "keep", "king", "know", "lake", "land", "last", "late", "lay", "left", "leg", "light",
    "line", "little", "live", "lives", "long", "lost", "lot", "love", "mad", "made", "make",
    "many", "meat", "men", "met", "mile", "milk", "mine", "miss", "moon", "more", "most",
    "mother", "move", "much", "must", "myself", "nail", "name", "need", "new", "next", "nice",
    "night", "nine", "north", "now", "nut", "off",
    // 250 to 299
    "only", "open", "other", "our", "over", "page", "park", "part", "pay", "pick", "plant",
    "pony", "post", "pull", "put", "rabbit", "rain", "read", "rest", "riding", "road", "rock",
    "room", "said", "same", "sang", "saw", "say", "school", "sea", "seat", "seem", "seen",
    "send", "set", "seven", "sheep", "ship", "shoe", "show", "sick", "side", "sing", "sky",
    "sleep", "small", "snow", "some", "soon", "spell",
    // 300 to 349
    "start", "stay", "still", "store", "story", "take", "talk", "tall", "teach", "tell", "than",
    "thank", "that", "them", "then", "there", "they", "thing", "think", "three", "time",
    "today", "told", "too", "took", "train", "tree", "truck", "try", "use", "very", "walk",
    "want", "warm", "wash", "way", "week", "well", "went", "were", "wet", "what", "when",
    "while", "white", "who", "why", "wind", "wish", "with",
    // 350 to 399
    "woke", "wood", "work", "yellow", "yet", "your", "zoo", "able", "above", "afraid", "again",
    "age", "air", "almost", "alone", "along", "also", "always", "animal", "around", "art",
    "aunt", "bark", "barn", "basket", "beach", "bear", "become", "began", "begin", "behind",
    "below", "belt", "better", "body", "bones", "born", "bought", "bread", "bright", "broke",
    "busy", "cabin", "cage", "camp", "can", "care", "carry", "catch", "cattle",
    // 400 to 449
    "cave", "class", "close", "cloth", "coal", "color", "corner", "cotton", "cover", "dark",
    "desert", "didn", "dinner", "dishes", "does", "done", "don", "dragon", "draw", "dream",
    "drink", "early", "earth", "east", "eight", "even", "ever", "every", "eyes", "face",
    "family", "felt", "few", "fight", "flower", "flying", "follow", "forest", "forgot", "form",
    "found", "fourth", "free", "Friday", "friend", "front", "given", "great", "grew", "ground",
    // 450 to 499
    "guess", "hair", "half", "having", "head", "heard", "heat", "hello", "high", "hour",
    "hurry", "hurt", "inches", "isn", "kept", "kids", "kind", "kitten", "knew", "knife", "lady",
    "large", "later", "learn", "leave", "let", "letter", "life", "list", "living", "lovely",
    "loving", "lunch", "mail", "making", "maybe", "mean", "merry", "might", "mind", "money",
    "month", "mouse", "mouth", "Mrs", "music", "near", "nearly", "never", "news",
    // 500 to 549
    "noise", "number", "clock", "often", "oil", "once", "orange", "order", "own", "pair",
    "paint", "paper", "party", "pass", "past", "penny", "people", "person", "place", "plan",
    "plane", "please", "pocket", "point", "poor", "race", "reach", "ready", "real", "rich",
    "right", "river", "rocket", "rode", "round", "rule", "salt", "says", "sent", "sew", "shall",
    "short", "shot", "should", "sight", "sister", "sixth", "sled", "smoke", "soap",
    // 550 to 599
    "song", "sorry", "sound", "south", "space", "spent", "sport", "spring", "stairs", "stand",
    "state", "step", "stick", "stood", "stove", "street", "strong", "study", "such", "sugar",
    "summer", "Sunday", "supper", "table", "taken", "taking", "team", "teeth", "tenth", "that",
    "their", "these", "third", "those", "throw", "trade", "trick", "trip", "trying", "turn",
    "twelve", "twenty", "uncle", "under", "upon", "wagon", "wait", "wasn", "watch", "water",
    // 600 to 649
    "west", "wheat", "where", "which", "wife", "wild", "win", "window", "winter", "woman",
    "won", "won", "wool", "word", "world", "would", "write", "wrong", "yard", "year", "you",
    "across", "answer", "awhile", "board", "bottom", "broken", "build", "built", "caught",
    "charge", "circus", "cities", "couldn", "doctor", "doesn", "dollar", "during", "eighth",
    "else", "enjoy", "enough", "except", "excuse", "field", "fifth", "finish", "good", "group",
    "harden",
    // 650 to 699
    "haven", "heavy", "held", "idea", "known", "laugh", "middle", "minute", "ninth", "ocean",
    "office", "parent", "peanut", "pencil", "picnic", "police", "pretty", "prize", "quite",
    "radio", "raise", "really", "reason", "return", "scare", "second", "since", "slowly",
    "sudden", "suit", "sure", "though", "threw", "tired", "toward", "tried", "truly", "turtle",
    "until", "visit", "wear", "whole", "whose", "women", "wouldn", "wrote", "yell", "young",
    "among", "arrive",
    // 700 to 707
    "course", "cousin", "decide", "future", "piece", "planet", "surely", "they",
};
// clang-format on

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

}  // namespace game
