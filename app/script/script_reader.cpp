#include "app/script/script_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace app::script {

namespace {

// Serves both directions, name to key and key to name. Names must match in upper and lower case,
// and their order here is the order in which the error message lists them.
constexpr std::array<std::pair<std::string_view, ScriptKey>, 10> KEYS{{
    {"Escape", ScriptKey::Escape},
    {"Left", ScriptKey::Left},
    {"Right", ScriptKey::Right},
    {"Up", ScriptKey::Up},
    {"Down", ScriptKey::Down},
    {"Return", ScriptKey::Return},
    {"Space", ScriptKey::Space},
    {"Backspace", ScriptKey::Backspace},
    {"F11", ScriptKey::F11},
    {"F3", ScriptKey::F3},
}};

// A wait longer than a day of game time is a typing mistake, not a plan.
constexpr double MAX_SECONDS = 24 * 60 * 60;
// The same day counted at 60 frames a second: 5,184,000 frames, which fits an int.
constexpr int MAX_FRAMES = 24 * 60 * 60 * 60;

// The newline is missing because ReadScript has already cut the lines there. Counting the carriage
// return as space lets files with Windows line ends work.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Splits a line into words; a double-quoted word may hold spaces. False on an open quote.
bool SplitWords(std::string_view line, std::vector<std::string>& words) {
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    if (i == line.size()) return true;
    if (line[i] == '"') {
      // There is no escape for a quote inside quotes. An empty pair gives an empty word, which
      // still counts as an argument.
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      words.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      // Text right after the closing quote, as in "a"b, is refused instead of being split or
      // joined.
      if (i < line.size() && !IsSpace(line[i])) return false;
    } else {
      // A quote matters only at the start of a word; in a"b it is kept as a plain character.
      const std::size_t start = i;
      while (i < line.size() && !IsSpace(line[i])) ++i;
      words.emplace_back(line.substr(start, i - start));
    }
  }
}

// from_chars also accepts "inf" and "nan", so the finite test is needed to keep them out.
bool ReadNumber(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

class LineReader {
 public:
  LineReader(std::vector<std::string> words, int line, ScriptError& error)
      : _words(std::move(words)), _line(line), _error(error) {}

  std::optional<Command> Read() {
    const std::string& name = _words[0];
    Command c;
    c.line = _line;
    if (name == "wait") {
      c.kind = Command::Kind::Wait;
      if (!Arity(1, "SECONDS") || !Seconds(_words[1], c.seconds)) return std::nullopt;
    } else if (name == "frames") {
      c.kind = Command::Kind::Frames;
      if (!Arity(1, "N") || !Frames(_words[1], c.frames)) return std::nullopt;
    } else if (name == "tap") {
      c.kind = Command::Kind::Tap;
      if (!Arity(2, "X Y") || !Point(1, c.from)) return std::nullopt;
    } else if (name == "drag") {
      c.kind = Command::Kind::Drag;
      if (!Arity(5, "X1 Y1 X2 Y2 SECONDS") || !Point(1, c.from) || !Point(3, c.to) ||
          !Seconds(_words[5], c.seconds))
        return std::nullopt;
    } else if (name == "tap-object") {
      c.kind = Command::Kind::TapObject;
      if (!Arity(1, "NAME") || !Name(_words[1], c.object)) return std::nullopt;
    } else if (name == "drag-object") {
      c.kind = Command::Kind::DragObject;
      if (!Arity(3, "NAME1 NAME2 SECONDS") || !Name(_words[1], c.object) ||
          !Name(_words[2], c.target) || !Seconds(_words[3], c.seconds))
        return std::nullopt;
    } else if (name == "key") {
      c.kind = Command::Kind::Key;
      if (!Arity(1, "NAME") || !Key(_words[1], c.key)) return std::nullopt;
    } else if (name == "screenshot" || name == "dump-scene") {
      c.kind = name == "screenshot" ? Command::Kind::Screenshot : Command::Kind::DumpScene;
      if (!Arity(1, "PATH") || !Name(_words[1], c.path)) return std::nullopt;
    } else if (name == "expect-scene") {
      c.kind = Command::Kind::ExpectScene;
      if (!Arity(1, "NAME") || !Name(_words[1], c.object)) return std::nullopt;
    } else if (name == "quit") {
      c.kind = Command::Kind::Quit;
      if (!Arity(0, "")) return std::nullopt;
    } else {
      return Fail("unknown command \"" + name + "\"");
    }
    return c;
  }

 private:
  std::nullopt_t Fail(std::string reason) {
    _error = {_line, std::move(reason)};
    return std::nullopt;
  }

  bool Arity(std::size_t count, std::string_view usage) {
    if (_words.size() == count + 1) return true;
    std::string reason = _words[0];
    if (count == 0)
      reason += " takes nothing after it";
    else
      reason += " needs " + std::string(usage);
    Fail(reason);
    return false;
  }

  bool Seconds(const std::string& word, double& out) {
    if (ReadNumber(word, out) && out >= 0 && out <= MAX_SECONDS) return true;
    Fail("\"" + word + "\" is not a number of seconds from 0 to a day");
    return false;
  }

  bool Frames(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    if (ec == std::errc() && ptr == end && out >= 0 && out <= MAX_FRAMES) return true;
    Fail("\"" + word + "\" is not a whole number of frames");
    return false;
  }

  bool Point(std::size_t first, engine::Vec2& out) {
    double x = 0, y = 0;
    if (ReadNumber(_words[first], x) && ReadNumber(_words[first + 1], y) &&
        std::abs(x) < std::numeric_limits<float>::max() &&
        std::abs(y) < std::numeric_limits<float>::max()) {
      out = {static_cast<float>(x), static_cast<float>(y)};
      return true;
    }
    Fail("\"" + _words[first] + " " + _words[first + 1] + "\" is not a point X Y");
    return false;
  }

  bool Name(const std::string& word, std::string& out) {
    if (word.empty()) {
      Fail(_words[0] + " needs a name that is not empty");
      return false;
    }
    out = word;
    return true;
  }

  bool Key(const std::string& word, ScriptKey& out) {
    for (const auto& [keyName, key] : KEYS)
      if (keyName == word) {
        out = key;
        return true;
      }
    std::string known;
    for (const auto& entry : KEYS) known += (known.empty() ? "" : ", ") + std::string(entry.first);
    Fail("no key \"" + word + "\" (keys: " + known + ")");
    return false;
  }

  std::vector<std::string> _words;
  int _line;
  ScriptError& _error;
};

}  // namespace

std::string_view KeyName(ScriptKey key) {
  for (const auto& [name, k] : KEYS)
    if (k == key) return name;
  return "?";
}

std::optional<std::vector<Command>> ReadScript(std::string_view text, ScriptError& error) {
  std::vector<Command> commands;
  int lineNumber = 0;
  std::size_t start = 0;
  // The <= gives the text after the last newline its turn, even when it is empty. For "a\nb", of
  // size 3, the lines end at 1 and 3, start becomes 2 and then 4, and the loop stops.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // Tested before comments are skipped, so a zero byte in a comment line is an error too.
    if (line.find('\0') != std::string_view::npos) {
      error = {lineNumber, "the line holds a zero byte"};
      return std::nullopt;
    }
    const std::size_t first = line.find_first_not_of(" \t\r\v\f");
    // Only a # at the start of a line makes a comment; further on it is part of a word. Skipped
    // lines are still counted, so error numbers match the file.
    if (first == std::string_view::npos || line[first] == '#') continue;
    std::vector<std::string> words;
    if (!SplitWords(line, words)) {
      error = {lineNumber, "a quote is not closed (or runs into the next word)"};
      return std::nullopt;
    }
    std::optional<Command> command = LineReader(std::move(words), lineNumber, error).Read();
    if (!command) return std::nullopt;
    commands.push_back(std::move(*command));
  }
  return commands;
}

}  // namespace app::script
