#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The game's key-value settings: texts by key, kept in `settings.json` of a data folder as one
/// JSON object. Every change replaces the file atomically, so the file on disk is always a whole
/// earlier or a whole later state. A world service:
/// `world.Add(std::make_unique<SettingsStore>(f))`, found with `world.Get<SettingsStore>()`.
class SettingsStore {
 public:
  static constexpr std::string_view kFileName = "settings.json";

  /// Reads the file of the folder if there is one. A file that cannot be read or is not a JSON
  /// object is moved aside (renamed with a time suffix) with a warning, never overwritten; one
  /// that also holds values other than texts is copied aside and its texts are used.
  explicit SettingsStore(std::filesystem::path folder);
  /// Tries once more to write a change whose write failed.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  bool HasKey(std::string_view key) const;

  /// Sets the value and writes the file. False, with an error logged, when the file could not be
  /// written: the value is still held, the old file stays whole, and the next change writes
  /// everything again.
  bool SetString(std::string_view key, std::string_view value);
  /// Removes the key and writes the file; false as for SetString.
  bool DeleteKey(std::string_view key);

  const std::filesystem::path& filePath() const { return file_; }
  /// Files written so far by this store (diagnostics; a change of an unchanged value writes none).
  int writeCount() const { return writeCount_; }

 private:
  void Load();
  enum class AsideMode { Move, Copy };
  void SetAside(std::string_view reason, AsideMode mode);
  bool Commit();

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
  bool unsaved_ = false;  // the values differ from the file: a write failed
  bool writable_ = true;  // false when an unreadable file could not be moved out of the way
  int writeCount_ = 0;
};

}  // namespace engine
