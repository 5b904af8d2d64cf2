// Any text given to --script: reading never crashes, a read script's commands keep their lines in
// order with finite numbers in range, and a refused one names a line of the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/script/script_reader.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  int lines = 1;
  for (char c : text) lines += c == '\n';

  app::script::ScriptError error;
  const auto commands = app::script::ReadScript(text, error);
  if (!commands) {
    Check(error.line >= 1 && error.line <= lines && !error.reason.empty());
    return 0;
  }
  int previous = 0;
  for (const app::script::Command& c : *commands) {
    Check(c.line > previous && c.line <= lines);
    previous = c.line;
    Check(std::isfinite(c.seconds) && c.seconds >= 0);
    Check(c.frames >= 0);
    Check(std::isfinite(c.from.x) && std::isfinite(c.from.y) && std::isfinite(c.to.x) &&
          std::isfinite(c.to.y));
  }
  return 0;
}
