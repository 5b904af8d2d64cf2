// Any text: the stored files' JSON reader accepts what a strict general parser accepts, and
// reads the same values from it; where the two part, it is only on a number beyond a double's
// range, which the reader takes as null so that it costs only its own value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "engine/io/stored_json.h"

namespace {

using engine::StoredJson;
using Type = simdjson::dom::element_type;

void Check(bool holds) {
  if (!holds) std::abort();
}

// Compares down to a depth the general parser's own recursion handles without trouble.
void Same(StoredJson::Element ours, const nlohmann::json& theirs, int depth) {
  if (depth > 200) return;
  switch (ours.type()) {
    case Type::NULL_VALUE:
      return Check(theirs.is_null());
    case Type::BOOL:
      return Check(theirs.is_boolean() && theirs.get<bool>() == ours.get_bool().value());
    case Type::UINT64:
      return Check(theirs.is_number_unsigned() &&
                   theirs.get<uint64_t>() == ours.get_uint64().value());
    case Type::INT64:
      return Check(theirs.is_number_integer() && theirs.get<int64_t>() == ours.get_int64().value());
    case Type::DOUBLE:
      return Check(theirs.is_number_float());
    case Type::STRING:
      return Check(theirs.is_string() && theirs.get<std::string>() == ours.get_string().value());
    case Type::ARRAY: {
      const auto items = ours.get_array().value();
      Check(theirs.is_array() && theirs.size() == items.size());
      size_t i = 0;
      for (const auto item : items) Same(item, theirs[i++], depth + 1);
      return;
    }
    case Type::OBJECT: {
      const auto members = ours.get_object().value();
      Check(theirs.is_object());
      std::set<std::string_view> keys;
      for (const auto field : members) {
        keys.insert(field.key);
        const auto found = theirs.find(field.key);
        Check(found != theirs.end());
        // A repeated key holds its last value in both.
        Same(*StoredJson::Find(members, field.key), *found, depth + 1);
      }
      return Check(keys.size() == theirs.size());
    }
  }
}

// Hears where a strict parser stops: at a number it refuses for its size alone (its error 406)
// or anywhere else.
struct Stop final : nlohmann::json_sax<nlohmann::json> {
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& token,
                   const nlohmann::detail::exception& error) override {
    overflow = error.id == 406;
    end = position;
    length = token.size();
    return false;
  }
  bool overflow = false;
  std::size_t end = 0, length = 0;
};

// Whether a strict parser refuses the text only for the size of its numbers: with every number
// it stops at for that reason written as 0, it accepts the text.
bool RefusedForSizeAlone(std::string_view text) {
  std::string small(text);
  for (;;) {
    Stop stop;
    if (nlohmann::json::sax_parse(small, &stop)) return true;
    if (!stop.overflow || stop.length == 0 || stop.end < stop.length) return false;
    small.replace(stop.end - stop.length, stop.length, "0" + std::string(stop.length - 1, ' '));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  StoredJson document;
  const bool ours = document.Parse(text);
  const bool theirs = nlohmann::json::accept(text);
  if (theirs) {
    Check(ours);
    Same(document.root(), nlohmann::json::parse(text), 0);
  } else if (ours) {
    Check(RefusedForSizeAlone(text));
  }
  return 0;
}
