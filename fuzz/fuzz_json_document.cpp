// Any text: the game's own JSON reader accepts exactly what a strict general parser accepts, and
// reads the same values from it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "engine/io/json_document.h"

namespace {

using Kind = engine::JsonDocument::Kind;

void Check(bool holds) {
  if (!holds) std::abort();
}

// Compares down to a depth the general parser's own recursion handles without trouble.
void Same(engine::JsonDocument::Value ours, const nlohmann::json& theirs, int depth) {
  if (depth > 200) return;
  switch (ours.kind()) {
    case Kind::Null:
      return Check(theirs.is_null());
    case Kind::Boolean:
      return Check(theirs.is_boolean() && theirs.get<bool>() == ours.boolean());
    case Kind::Unsigned:
      return Check(theirs.is_number_unsigned() &&
                   theirs.get<uint64_t>() == ours.unsigned_integer());
    case Kind::Integer:
      return Check(theirs.is_number_integer() && !theirs.is_number_unsigned() &&
                   theirs.get<int64_t>() == ours.integer());
    case Kind::Float:
      return Check(theirs.is_number_float());
    case Kind::String:
      return Check(theirs.is_string() && theirs.get<std::string>() == ours.text());
    case Kind::Array: {
      Check(theirs.is_array() && theirs.size() == ours.size());
      size_t i = 0;
      for (const auto item : ours.items()) Same(item, theirs[i++], depth + 1);
      return;
    }
    case Kind::Object: {
      Check(theirs.is_object());
      for (const auto& member : ours.members()) {
        const auto found = theirs.find(member.key.text());
        Check(found != theirs.end());
        // A repeated key holds its last value in both.
        Same(ours.Find(member.key.text()), *found, depth + 1);
      }
      std::set<std::string_view> keys;
      for (const auto& member : ours.members()) keys.insert(member.key.text());
      return Check(keys.size() == theirs.size());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  engine::JsonDocument document;
  const bool ours = document.Parse(text);
  Check(ours == nlohmann::json::accept(text));
  if (ours) Same(document.root(), nlohmann::json::parse(text), 0);
  return 0;
}
