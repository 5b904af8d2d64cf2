#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

/// How this machine's copy of the game was left, apart from the child's progress: the window's
/// size and place, whether the music plays. One JSON object in `preferences.json` of the data
/// folder, never in the progress record. A world service, found with `world.Get<Preferences>()`.
///
/// A damaged file never stops the game: a file that is no JSON object is replaced by the next
/// save (one warning; it holds nothing to keep), a value of the wrong type reads as absent, and
/// keys this version does not know are written back as they were.
class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  explicit Preferences(std::filesystem::path folder);
  /// Saves what is still unsaved.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  /// The value, when present with the right type (an integer within int's range for GetInt).
  std::optional<int> GetInt(std::string_view key) const;
  std::optional<bool> GetBool(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void SetBool(std::string_view key, bool value);

  /// Writes the file atomically when something changed since the last write. False, with one
  /// error line, when it cannot be written; the values stay and the next save tries again.
  bool Save();

  const std::filesystem::path& filePath() const { return _file; }

 private:
  void Set(std::string_view key, nlohmann::json value);

  std::filesystem::path _file;
  nlohmann::json _values = nlohmann::json::object();
  bool _unsaved = false;
};

}  // namespace engine
