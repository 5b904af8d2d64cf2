#include "game/core/progress/game_data_json.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/stored_json.h"
#include "game/core/progress/game_data.h"
#include "game/core/progress/record_repair.h"

namespace game {
namespace {

// --- writing ---------------------------------------------------------------------------------

// Writes through a raw cursor into the caller's buffer: every piece first makes sure there is
// room for itself, so the hot path is plain stores and small copies with no per-character
// bookkeeping. Keys are the field names and need no escaping. With remembered lists, a list
// equal to the one written last time is copied from its remembered text.
class JsonTextWriter final : public RecordWriter {
 public:
  JsonTextWriter(std::string& buffer, GameDataTextWriter::Lists* remembered)
      : _buffer(buffer), _remembered(remembered) {
    if (_buffer.size() < kInitialSize) _buffer.resize(kInitialSize);
    _cursor = _buffer.data();
    _end = _cursor + _buffer.size();
  }

  std::string_view Root(const GameData& data) {
    Open();
    GameData::VisitFields(data, *this);
    Close();
    return {_buffer.data(), static_cast<size_t>(_cursor - _buffer.data())};
  }

  [[gnu::always_inline]] void Int(std::string_view key, int32_t value) override {
    Key(key, kMaxDigits);
    Number(value);
  }
  [[gnu::always_inline]] void Bool(std::string_view key, bool value) {
    Key(key, 5);
    Put(value ? std::string_view("true") : std::string_view("false"));
  }
  void Id(std::string_view key, ActivityID value) { Int(key, static_cast<int32_t>(value)); }
  void Texts(std::string_view key, const std::vector<std::string>& texts) override {
    Key(key, 0);
    Remembered(_remembered ? &_remembered->texts : nullptr, _textsWritten++, key, texts,
               [&] { WriteTexts(texts); });
  }
  void Levels(std::string_view key, const LevelsData& levels) override {
    Key(key, 0);
    Remembered(_remembered ? &_remembered->levels : nullptr, _levelsWritten++, key,
               levels.levelsData, [&] { Fields(levels); });
  }
  void Record(std::string_view key, const ActivityData& record) {
    Key(key, 0);
    Open();
    record.Write(*this);
    Close();
  }
  template <class T>
  void Fields(const T& value) {
    Open();
    T::VisitFields(value, *this);
    Close();
  }
  template <class T>
  void List(std::string_view key, const std::vector<T>& items) {
    Key(key, 1);
    Put('[');
    for (size_t i = 0; i < items.size(); ++i) {
      if (i) {
        Room(1);
        Put(',');
      }
      Fields(items[i]);
    }
    Room(1);
    Put(']');
  }

 private:
  void WriteTexts(const std::vector<std::string>& texts) {
    Room(1);
    Put('[');
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i) {
        Room(1);
        Put(',');
      }
      String(texts[i]);
    }
    Room(1);
    Put(']');
  }

  // Copies the remembered text of the n-th list of its kind when the list is as it was, else
  // writes it and remembers it (the only allocations, and only when the list changed).
  template <class T, class WriteList>
  void Remembered(std::vector<GameDataTextWriter::RememberedList<T>>* lists, size_t n,
                  std::string_view key, const std::vector<T>& items, WriteList write) {
    if (!lists) return write();
    if (n == lists->size()) lists->emplace_back();
    auto& last = (*lists)[n];
    if (last.key == key && last.items == items) {
      Room(last.text.size());
      Put(last.text);
      return;
    }
    const auto start = static_cast<size_t>(_cursor - _buffer.data());
    write();
    last.key = key;
    last.items = items;
    last.text.assign(_buffer.data() + start, _cursor);
  }

  static constexpr size_t kInitialSize = 8192;
  static constexpr size_t kMaxDigits = 11;  // "-2147483648"

  [[gnu::always_inline]] void Room(size_t bytes) {
    if (static_cast<size_t>(_end - _cursor) < bytes) Grow(bytes);
  }
  void Grow(size_t bytes) {
    const auto used = static_cast<size_t>(_cursor - _buffer.data());
    _buffer.resize(std::max(_buffer.size() * 2, used + bytes));
    _cursor = _buffer.data() + used;
    _end = _buffer.data() + _buffer.size();
  }
  // Callers have made room. The small pieces are inlined into the field lists, where keys have
  // constant lengths and so compile to a few moves instead of library calls.
  [[gnu::always_inline]] void Put(char c) { *_cursor++ = c; }
  [[gnu::always_inline]] void Put(std::string_view text) {
    std::memcpy(_cursor, text.data(), text.size());
    _cursor += text.size();
  }
  [[gnu::always_inline]] void Number(int32_t value) {
    if (value >= 0 && value < 10) {
      Put(static_cast<char>('0' + value));
    } else {
      _cursor = std::to_chars(_cursor, _cursor + kMaxDigits, value).ptr;
    }
  }

  [[gnu::always_inline]] void Open() {
    Room(1);
    Put('{');
    _first = true;
  }
  [[gnu::always_inline]] void Close() {
    Room(1);
    Put('}');
    _first = false;
  }
  // The key with its separator, and room for `valueBytes` after it.
  [[gnu::always_inline]] void Key(std::string_view key, size_t valueBytes) {
    Room(key.size() + 4 + valueBytes);
    if (!_first) Put(',');
    _first = false;
    Put('"');
    Put(key);
    Put('"');
    Put(':');
  }
  // Text in JSON form: quotes, backslashes and control characters escaped, everything else
  // (UTF-8 included) as it is, copied in runs.
  void String(std::string_view text) {
    Room(2 + 6 * text.size());  // the longest escape is six bytes
    Put('"');
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c >= 0x20 && c != '"' && c != '\\') continue;
      Put(text.substr(plain, i - plain));
      Escape(c);
      plain = i + 1;
    }
    Put(text.substr(plain));
    Put('"');
  }
  void Escape(unsigned char c) {
    switch (c) {
      case '"':
        return Put("\\\"");
      case '\\':
        return Put("\\\\");
      case '\n':
        return Put("\\n");
      case '\t':
        return Put("\\t");
      case '\r':
        return Put("\\r");
      default: {
        constexpr char hex[] = "0123456789abcdef";
        const char code[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
        Put(std::string_view(code, sizeof code));
      }
    }
  }

  std::string& _buffer;
  GameDataTextWriter::Lists* _remembered;
  size_t _textsWritten = 0;
  size_t _levelsWritten = 0;
  char* _cursor = nullptr;
  char* _end = nullptr;
  bool _first = true;
};

// --- reading ---------------------------------------------------------------------------------

using Json = engine::StoredJson::Element;
using engine::StoredJson;

// Reads the fields of one stored object. A field absent from the text is left alone; one of the
// wrong type is left alone with a warning.
class JsonTextReader final : public RecordReader {
 public:
  JsonTextReader(simdjson::dom::object object, std::string path)
      : _object(object), _path(std::move(path)) {}
  /// Entry `index` of the list at `listPath`.
  JsonTextReader(simdjson::dom::object object, const std::string& listPath, size_t index)
      : _object(object), _listPath(&listPath), _index(index) {}

  void Int(std::string_view key, int32_t& value) override {
    const std::optional<Json> found = StoredJson::Find(_object, key);
    if (!found) return;
    int64_t number = 0;
    uint64_t u = 0;
    if (found->is_int64()) {
      number = found->get_int64().value_unsafe();
    } else if (found->get(u) == simdjson::SUCCESS) {
      number = u > uint64_t{INT32_MAX} ? int64_t{INT32_MAX} + 1 : static_cast<int64_t>(u);
    } else {
      return WrongType(key, *found);
    }
    if (number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max())
      return WarnReplaced(Path(key), "is outside the 32-bit range");
    value = static_cast<int32_t>(number);
  }
  void Bool(std::string_view key, bool& value) {
    const std::optional<Json> found = StoredJson::Find(_object, key);
    if (!found) return;
    bool read = false;
    if (found->get(read) != simdjson::SUCCESS) return WrongType(key, *found);
    value = read;
  }
  void Id(std::string_view key, ActivityID& value) {
    auto raw = static_cast<int32_t>(value);
    Int(key, raw);
    value = static_cast<ActivityID>(raw);
  }
  void Texts(std::string_view key, std::vector<std::string>& texts) override {
    simdjson::dom::array list;
    if (!Found(key, list)) return;
    std::vector<std::string> read;
    read.reserve(list.size());
    for (const Json item : list) {
      std::string_view text;
      if (item.get(text) != simdjson::SUCCESS) return WrongType(key, item);
      read.emplace_back(text);
    }
    texts = std::move(read);
  }
  void Levels(std::string_view key, LevelsData& levels) override { Object(key, levels); }
  void Record(std::string_view key, ActivityData& record) {
    simdjson::dom::object inner;
    if (!Found(key, inner)) return;
    JsonTextReader reader(inner, Path(key));
    record.Read(reader);
  }
  template <class T>
  void Object(std::string_view key, T& value) {
    simdjson::dom::object inner;
    if (!Found(key, inner)) return;
    JsonTextReader reader(inner, Path(key));
    T::VisitFields(value, reader);
  }
  template <class T>
  void List(std::string_view key, std::vector<T>& items) {
    simdjson::dom::array list;
    if (!Found(key, list)) return;
    std::vector<T> read(list.size());
    const std::string path = Path(key);
    size_t i = 0;
    for (const Json item : list) {
      // A broken entry still takes its place: entry i belongs to level i.
      simdjson::dom::object entry;
      if (item.get(entry) != simdjson::SUCCESS) {
        WarnReplaced(path + "[" + std::to_string(i) + "]",
                     "is not an object, read as a fresh entry");
      } else {
        // The entry's own name is made only when one of its values needs a warning.
        JsonTextReader reader(entry, path, i);
        T::VisitFields(read[i], reader);
      }
      ++i;
    }
    items = std::move(read);
  }

 private:
  // The value of `key` as an array or object; false when it is absent or (with a warning) of
  // another kind.
  template <class Container>
  bool Found(std::string_view key, Container& container) const {
    const std::optional<Json> found = StoredJson::Find(_object, key);
    if (!found) return false;
    if (found->get(container) == simdjson::SUCCESS) return true;
    WrongType(key, *found);
    return false;
  }
  std::string Path(std::string_view key) const {
    const std::string own = _listPath ? *_listPath + "[" + std::to_string(_index) + "]" : _path;
    return own.empty() ? std::string(key) : own + "." + std::string(key);
  }
  void WrongType(std::string_view key, Json value) const {
    WarnReplaced(Path(key),
                 std::string("has the wrong kind of value (") + StoredJson::TypeName(value) + ")");
  }

  simdjson::dom::object _object;
  std::string _path;
  const std::string* _listPath = nullptr;  // set for a list entry, whose path is made on demand
  size_t _index = 0;
};

}  // namespace

std::string_view WriteGameDataJson(const GameData& data, std::string& buffer) {
  return JsonTextWriter(buffer, nullptr).Root(data);
}

std::string_view GameDataTextWriter::Write(const GameData& data) {
  return JsonTextWriter(_buffer, &_lists).Root(data);
}

bool ReadGameDataJson(std::string_view text, GameData& data, bool* repaired) {
  data = GameData();
  if (repaired) *repaired = false;
  StoredJson document;
  simdjson::dom::object root;
  if (!document.Parse(text) || document.root().get(root) != simdjson::SUCCESS) return false;
  RepairTally mends;
  JsonTextReader reader(root, "");
  GameData::VisitFields(data, reader);
  RepairStoredValues(data);
  if (repaired) *repaired = mends.count() > 0;
  return true;
}

}  // namespace game
