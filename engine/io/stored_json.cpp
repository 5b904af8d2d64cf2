#include "engine/io/stored_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether `token` is a number as JSON writes one: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view token) {
  size_t i = 0;
  auto digits = [&] {
    const size_t start = i;
    while (i < token.size() && IsDigit(token[i])) ++i;
    return i > start;
  };
  if (i < token.size() && token[i] == '-') ++i;
  if (i < token.size() && token[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < token.size() && token[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == token.size();
}

bool FitsSixtyFourBits(std::string_view integer) {
  const char* end = integer.data() + integer.size();
  if (integer.front() == '-') {
    int64_t value = 0;
    return std::from_chars(integer.data(), end, value).ec == std::errc();
  }
  uint64_t value = 0;
  return std::from_chars(integer.data(), end, value).ec == std::errc();
}

// What a number the parser refused is rewritten to, or nothing when it stays as it is: a
// finite number (an integer beyond 64 bits) gains a fraction so it reads as a double, one
// beyond a double's range becomes null.
std::optional<std::string> Mended(std::string_view token) {
  if (!IsJsonNumber(token)) return std::nullopt;
  const std::string copy(token);
  const double value = std::strtod(copy.c_str(), nullptr);
  if (std::isinf(value)) return std::string("null");
  if (token.find_first_of(".eE") != std::string_view::npos || FitsSixtyFourBits(token))
    return std::nullopt;
  return copy + ".0";
}

// The text with every number the parser cannot hold rewritten; false when there was none.
// Strings are stepped over whole, escapes included, so digits inside texts are left alone.
bool MendNumbers(std::string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size() + 16);
  bool changed = false;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      size_t end = i + 1;
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      end = std::min(end + 1, text.size());
      out.append(text.substr(i, end - i));
      i = end;
    } else if (c == '-' || IsDigit(c)) {
      size_t end = i + 1;
      while (end < text.size() && (IsDigit(text[end]) || text[end] == '.' || text[end] == 'e' ||
                                   text[end] == 'E' || text[end] == '+' || text[end] == '-'))
        ++end;
      const std::string_view token = text.substr(i, end - i);
      if (const auto mended = Mended(token)) {
        out += *mended;
        changed = true;
      } else {
        out.append(token);
      }
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return changed;
}

bool IsNumberError(simdjson::error_code error) {
  return error == simdjson::NUMBER_ERROR || error == simdjson::NUMBER_OUT_OF_RANGE;
}

}  // namespace

bool StoredJson::Parse(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  // A NUL byte can stand nowhere inside a JSON value, so the text ends at the first one.
  text = text.substr(0, text.find('\0'));
  simdjson::error_code error = _parser.parse(text.data(), text.size()).get(_root);
  // The parser's own nesting limit (1,024) would refuse deep files a strict parser reads: such
  // a file is read again with room for every bracket to nest.
  if (error == simdjson::DEPTH_ERROR) {
    if (_parser.allocate(text.size(), text.size() / 2 + 2) != simdjson::SUCCESS) return false;
    error = _parser.parse(text.data(), text.size()).get(_root);
  }
  if (IsNumberError(error) && MendNumbers(text, _mended))
    error = _parser.parse(_mended.data(), _mended.size()).get(_root);
  return error == simdjson::SUCCESS;
}

std::optional<StoredJson::Element> StoredJson::Find(simdjson::dom::object object,
                                                    std::string_view key) {
  std::optional<Element> found;
  for (const auto field : object)
    if (field.key == key) found = field.value;
  return found;
}

const char* StoredJson::TypeName(Element value) {
  switch (value.type()) {
    case simdjson::dom::element_type::NULL_VALUE:
      return "null";
    case simdjson::dom::element_type::BOOL:
      return "boolean";
    case simdjson::dom::element_type::STRING:
      return "string";
    case simdjson::dom::element_type::ARRAY:
      return "array";
    case simdjson::dom::element_type::OBJECT:
      return "object";
    default:
      return "number";
  }
}

}  // namespace engine
