#pragma once

#include <simdjson.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The JSON text of a file the game stored (the settings file, the progress record inside it),
/// read with simdjson's document parser: one pass, values in one flat tape, texts without a
/// tree of allocated nodes, so a record of 100,000 levels starts fast.
///
/// It accepts the texts a strict JSON parser accepts, with the leniencies the game's own files
/// need: an optional byte-order mark may open the text, a NUL byte after the value ends it (a
/// file a crash padded with zeros still reads), nesting is as deep as the text, and a number
/// beyond a double's range (`1e400`) reads as null, so that one bad value costs only itself and
/// not the whole file. An integer too large for 64 bits reads as a floating-point number.
class StoredJson {
 public:
  using Element = simdjson::dom::element;

  /// Reads `text`; false when it is not one whole JSON value. The document's values stay valid
  /// until the next Parse.
  bool Parse(std::string_view text);
  /// The value the text holds; only meaningful after a Parse that succeeded.
  Element root() const { return _root; }

  /// The member of an object with that key, the last one when the key repeats (as the general
  /// parser the writers use keeps it), or nothing.
  static std::optional<Element> Find(simdjson::dom::object object, std::string_view key);
  /// "null", "boolean", "number", "string", "array" or "object", for warnings.
  static const char* TypeName(Element value);

 private:
  simdjson::dom::parser _parser;
  std::string _mended;  // the text with its out-of-range numbers rewritten, when it had any
  Element _root;
};

}  // namespace engine
