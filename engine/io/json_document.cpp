#include "engine/io/json_document.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/io/json_text_scan.h"

namespace engine {

// Reads one value at a time with an explicit stack of open arrays and objects, so a deeply
// nested text cannot overflow the program's stack.
class JsonDocument::Reader {
 public:
  Reader(JsonDocument& doc, std::string_view text) : doc_(doc), text_(text) {}

  bool Read() {
    // A byte-order mark may open the text.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    if (!Value()) return false;
    while (!open_.empty()) {
      Node& container = doc_.nodes_[open_.back()];
      const bool isObject = container.kind == Kind::Object;
      SkipSpace();
      const char closer = isObject ? '}' : ']';
      if (Peek() == closer) {
        ++at_;
        container.end = Count();
        open_.pop_back();
        continue;
      }
      if (container.count > 0 && !Take(',')) return false;
      ++container.count;  // `container` may move when the next value grows the list
      SkipSpace();
      if (isObject) {
        if (Peek() != '"' || !String()) return false;
        SkipSpace();
        if (!Take(':')) return false;
        SkipSpace();
      }
      if (!Value()) return false;
    }
    SkipSpace();
    // A NUL byte after the value ends the text: a file that a crash left padded with zeros
    // still reads, as it always has.
    return at_ == text_.size() || text_[at_] == '\0';
  }

 private:
  uint32_t Count() const { return static_cast<uint32_t>(doc_.nodes_.size()); }
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  void SkipSpace() {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
      ++at_;
    }
  }
  Node& Add(Kind kind) {
    Node& node = doc_.nodes_.emplace_back();
    node.kind = kind;
    node.end = Count();
    return node;
  }

  // One value; an array or object is opened and filled by the loop in Read.
  bool Value() {
    SkipSpace();
    switch (Peek()) {
      case '{':
      case '[': {
        open_.push_back(Count());
        Add(text_[at_] == '{' ? Kind::Object : Kind::Array).count = 0;
        ++at_;
        return true;
      }
      case '"':
        return String();
      case 't':
        return Literal("true", Kind::Boolean, true);
      case 'f':
        return Literal("false", Kind::Boolean, false);
      case 'n':
        return Literal("null", Kind::Null, false);
      default:
        return Number();
    }
  }

  bool Literal(std::string_view word, Kind kind, bool value) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    Add(kind).boolean = value;
    return true;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?  An integer that fits 64 bits is kept as
  // one; anything else must be a finite double.
  bool Number() {
    const size_t start = at_;
    const bool negative = Peek() == '-';
    if (negative) ++at_;
    if (!IsDigit(Peek())) return false;
    uint64_t magnitude = 0;
    bool fits = true;
    if (Peek() == '0') {
      ++at_;
    } else {
      while (IsDigit(Peek())) {
        const auto digit = static_cast<uint64_t>(text_[at_++] - '0');
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) fits = false;
        if (fits) magnitude = magnitude * 10 + digit;
      }
    }
    bool isInteger = true;
    if (Peek() == '.') {
      ++at_;
      if (!Digits()) return false;
      isInteger = false;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at_;
      if (Peek() == '+' || Peek() == '-') ++at_;
      if (!Digits()) return false;
      isInteger = false;
    }
    constexpr uint64_t kLowestMagnitude = uint64_t{1} << 63;  // of INT64_MIN
    if (isInteger && fits && !negative) {
      Add(Kind::Unsigned).unsignedInteger = magnitude;
      return true;
    }
    if (isInteger && fits && magnitude <= kLowestMagnitude) {
      Add(Kind::Integer).integer = magnitude == kLowestMagnitude
                                       ? std::numeric_limits<int64_t>::min()
                                       : -static_cast<int64_t>(magnitude);
      return true;
    }
    if (!IsFiniteDouble(text_.substr(start, at_ - start))) return false;
    Add(Kind::Float);
    return true;
  }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  bool Digits() {
    if (!IsDigit(Peek())) return false;
    while (IsDigit(Peek())) ++at_;
    return true;
  }
  // Whether the number, read as a double in the C locale, stays finite (1e400 does not).
  static bool IsFiniteDouble(std::string_view number) {
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string copy(number);
    return std::isfinite(::strtod_l(copy.c_str(), nullptr, cLocale));
  }

  // A text from the opening quote: a run without escapes stays in the source; one with escapes
  // is decoded into the document's buffer.
  bool String() {
    ++at_;  // the opening quote
    const size_t start = at_;
    bool decoding = false;
    size_t decodedStart = 0;
    for (;;) {
      const size_t plainEnd = NextJsonSpecial(text_, at_, /*stopAtMultiByte=*/true);
      if (plainEnd >= text_.size()) return false;  // no closing quote
      if (decoding) doc_.decoded_.append(text_.substr(at_, plainEnd - at_));
      at_ = plainEnd;
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') break;
      if (c < 0x20) return false;  // control characters must be escaped
      if (c >= 0x80) {
        const size_t length = Utf8Length(at_);
        if (length == 0) return false;
        if (decoding) doc_.decoded_.append(text_.substr(at_, length));
        at_ += length;
        continue;
      }
      // A backslash.
      if (!decoding) {
        decoding = true;
        decodedStart = doc_.decoded_.size();
        doc_.decoded_.append(text_.substr(start, at_ - start));
      }
      if (!Escape()) return false;
    }
    Node& node = Add(Kind::String);
    node.decoded = decoding;
    const size_t offset = decoding ? decodedStart : start;
    const size_t length = decoding ? doc_.decoded_.size() - decodedStart : at_ - start;
    node.span = {static_cast<uint32_t>(offset), static_cast<uint32_t>(length)};
    ++at_;  // the closing quote
    return true;
  }

  // The length of the well-formed UTF-8 character at `at` (no overlong forms, no surrogates,
  // nothing past U+10FFFF), or 0.
  size_t Utf8Length(size_t at) const {
    const auto byte = [&](size_t i) {
      return at + i < text_.size() ? static_cast<unsigned char>(text_[at + i]) : 0u;
    };
    const auto within = [](unsigned b, unsigned low, unsigned high) {
      return b >= low && b <= high;
    };
    const unsigned lead = byte(0);
    size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (within(lead, 0xC2, 0xDF)) {
      length = 2;
    } else if (within(lead, 0xE0, 0xEF)) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (within(lead, 0xF0, 0xF4)) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return 0;
    }
    if (!within(byte(1), low, high)) return 0;
    for (size_t i = 2; i < length; ++i)
      if (!within(byte(i), 0x80, 0xBF)) return 0;
    return length;
  }

  // The escape at the backslash, appended decoded.
  bool Escape() {
    ++at_;
    std::string& out = doc_.decoded_;
    const char c = Peek();
    if (at_ >= text_.size()) return false;
    ++at_;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out += c;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    int32_t code = Hex4();
    if (code < 0) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a second half without its first
    if (code >= 0xD800 && code <= 0xDBFF) {
      if (text_.substr(at_, 2) != "\\u") return false;
      at_ += 2;
      const int32_t low = Hex4();
      if (low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, static_cast<uint32_t>(code));
    return true;
  }
  int32_t Hex4() {
    if (at_ + 4 > text_.size()) return -1;
    int32_t code = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[at_++];
      int digit = -1;
      if (IsDigit(h)) digit = h - '0';
      if (h >= 'a' && h <= 'f') digit = h - 'a' + 10;
      if (h >= 'A' && h <= 'F') digit = h - 'A' + 10;
      if (digit < 0) return -1;
      code = code * 16 + digit;
    }
    return code;
  }
  static void AppendUtf8(std::string& out, uint32_t code) {
    const auto put = [&](uint32_t b) { out += static_cast<char>(b); };
    if (code < 0x80) {
      put(code);
    } else if (code < 0x800) {
      put(0xC0 | (code >> 6));
      put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      put(0xE0 | (code >> 12));
      put(0x80 | ((code >> 6) & 0x3F));
      put(0x80 | (code & 0x3F));
    } else {
      put(0xF0 | (code >> 18));
      put(0x80 | ((code >> 12) & 0x3F));
      put(0x80 | ((code >> 6) & 0x3F));
      put(0x80 | (code & 0x3F));
    }
  }

  JsonDocument& doc_;
  std::string_view text_;
  size_t at_ = 0;
  std::vector<uint32_t> open_;  // the arrays and objects not closed yet, innermost last
};

bool JsonDocument::Parse(std::string_view text) {
  source_ = text;
  decoded_.clear();
  nodes_.clear();
  // Texts of the game's files hold about one value in every twenty bytes or more.
  nodes_.reserve(text.size() / 16 + 1);
  if (text.size() >= std::numeric_limits<uint32_t>::max() || !Reader(*this, text).Read()) {
    nodes_.clear();
    decoded_.clear();
    return false;
  }
  return true;
}

const char* JsonDocument::Value::type_name() const {
  switch (kind()) {
    case Kind::Null:
      return "null";
    case Kind::Boolean:
      return "boolean";
    case Kind::Integer:
    case Kind::Unsigned:
    case Kind::Float:
      return "number";
    case Kind::String:
      return "string";
    case Kind::Array:
      return "array";
    case Kind::Object:
      return "object";
  }
  return "null";
}

std::string_view JsonDocument::Value::text() const {
  const Node& node = At();
  if (node.kind != Kind::String) return {};
  const std::string_view from = node.decoded ? std::string_view(doc_->decoded_) : doc_->source_;
  return from.substr(node.span.offset, node.span.length);
}

JsonDocument::Value JsonDocument::Value::Find(std::string_view key) const {
  Value found;
  if (!is_object()) return found;
  for (const Member& m : members())
    if (m.key.text() == key) found = m.value;
  return found;
}

}  // namespace engine
