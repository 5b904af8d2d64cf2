#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The folder that holds the user's own files (settings, saved pictures).
class DataFolder {
 public:
  /// The folder the game uses: `overridePath` when given (the `--data-dir` flag, tests), else
  /// $XDG_DATA_HOME/puzzle-garden, else $HOME/.local/share/puzzle-garden. A relative
  /// XDG_DATA_HOME is ignored, as the XDG rules ask.
  static std::filesystem::path Resolve(std::string_view overridePath = {});

  /// Creates the folder and its parents when missing; false when it cannot be made, with the
  /// cause in `error` when one is given, else in one error line.
  static bool Ensure(const std::filesystem::path& folder, std::string* error = nullptr);
};

}  // namespace engine
