#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/progress/level_data.h"

namespace game {

class GameData;

/// Writes the record as its stored text: one JSON object on one line, no white space, stored
/// fields only, keys in declaration order. Runs every frame, so it writes straight into
/// `buffer`, which is scratch space: it only grows (its size may exceed the text), and a caller
/// that keeps it allocates nothing once it is big enough. The answer views the text inside it.
std::string_view WriteGameDataJson(const GameData& data, std::string& buffer);

/// The per-frame writer: the same text as WriteGameDataJson, kept cheap by remembering the text
/// of every list (level lists, name lists) with a copy of the list it was made from, and copying
/// that text again while the list is unchanged. Everything else is written afresh each time.
/// Nothing is allocated while the record stays the same.
class GameDataTextWriter {
 public:
  /// The record's text, valid until the next call.
  std::string_view Write(const GameData& data);

  /// A list as last written, and its text.
  template <class T>
  struct RememberedList {
    std::string_view key;
    std::vector<T> items;
    std::string text;
  };
  /// One entry per list of the record, in the order they are written.
  struct Lists {
    std::vector<RememberedList<std::string>> texts;
    std::vector<RememberedList<LevelData>> levels;
  };

 private:
  Lists _lists;
  std::string _buffer;
};

/// Reads a stored text: `data` becomes a fresh record, then every field the text holds
/// overwrites its constructor value (nested records likewise). Keys that name no field are
/// ignored; a value of the wrong JSON type leaves its field at the constructor value; values that
/// would index past a table are brought into range. Each such mend logs a warning, and
/// `repaired` (when given) tells whether there was any. False when the text is not a JSON
/// object: `data` is then a fresh record.
bool ReadGameDataJson(std::string_view text, GameData& data, bool* repaired = nullptr);

}  // namespace game
