#pragma once

#include <string>

#include "tools/artgen/src/manifest.h"

namespace artgen {

struct GenerateResult {
  int filesWritten = 0;
  int failures = 0;  // files that could not be made or written
};

/// Renders every glyph the pictures need (one thread: the font libraries are not
/// thread-safe), then draws and writes the pictures and sounds on `threads` worker threads.
GenerateResult Generate(const Manifest& manifest, const std::string& outputFolder, int threads);

}  // namespace artgen
