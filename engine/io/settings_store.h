#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "engine/io/kept_copies.h"

namespace engine {

class SettingsWriter;

/// The game's key-value settings: texts by key, kept in `settings.json` of a data folder as one
/// JSON object. Every change is handed to a writer thread that replaces the file atomically, so
/// the file on disk is always a whole earlier or a whole later state, and a frame never waits
/// for the disk. After each successful write the same text is also kept as
/// `settings.json.last-good`, which the next start reads when `settings.json` cannot be read.
/// A world service and system: `world.Add(std::make_unique<SettingsStore>(f))`, found with
/// `world.Get<SettingsStore>()`; at the start of each frame it logs writes that failed.
class SettingsStore : public System {
 public:
  static constexpr std::string_view kFileName = "settings.json";
  static constexpr std::string_view kLastGoodName = "settings.json.last-good";
  /// Settings are a few kilobytes; a file far larger is damage, not settings, and is never
  /// read into memory.
  static constexpr std::size_t kMaxFileBytes = std::size_t{8} << 20;
  /// Files kept aside, of each kind, before the oldest is removed.
  static constexpr int kKeptCopies = KeptCopies::kKeepPerKind;

  /// Removes temporary files a killed write left behind, then reads the file of the folder if
  /// there is one. A file that cannot be read (not a regular file, too large, not a JSON object
  /// of texts) is moved aside (renamed with a time suffix) with a warning, never overwritten,
  /// and the last-good copy is read instead; one that also holds values other than texts is
  /// copied aside and its texts are used.
  explicit SettingsStore(std::filesystem::path folder);
  /// Waits for the writer; tries once more to write a change whose write failed.
  ~SettingsStore() override;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  bool HasKey(std::string_view key) const;
  /// The keys that start with `prefix`, in order.
  std::vector<std::string> KeysStartingWith(std::string_view prefix) const;

  /// Sets the value and hands the settings to the writer. A write that fails is logged at the
  /// start of a later frame (or by Flush); the value is still held, the old file stays whole,
  /// and the next change writes everything again.
  void SetString(std::string_view key, std::string_view value);
  /// Removes the key and hands the settings to the writer, as for SetString.
  void DeleteKey(std::string_view key);

  /// Waits until everything handed over is written (or failed) and logs the failures; true when
  /// the file holds the newest settings.
  bool Flush();

  /// Keeps the settings file as it now stands aside under a name of its own
  /// ("settings.json.<kind>-<UTC time>", the newest few of each kind), after everything handed
  /// over is written: a whole change (starting the progress over) keeps what it replaces. The
  /// copy's path; nothing, with the reason in `error`, when the file holds older values than
  /// these settings or the copy could not be made.
  std::optional<std::filesystem::path> KeepCopy(std::string_view kind, std::string* error);

  /// The value the last-good copy holds for `key`, if that copy can be read and has the key.
  std::optional<std::string> GetLastGoodString(std::string_view key) const;

  const std::filesystem::path& filePath() const { return _file; }
  /// Writes handed to the writer so far (a change of an unchanged value hands over none).
  int writeCount() const { return _writeCount; }

  void BeginFrame(World&) override { Report(); }

 private:
  enum class LoadOutcome { Missing, Loaded, Unreadable };
  LoadOutcome Load(const std::filesystem::path& file, bool primary);
  enum class AsideMode { Move, Copy };
  void SetAside(std::string_view reason, AsideMode mode, std::string_view bytes);
  void Commit();
  void Report();

  using Values = std::map<std::string, std::string, std::less<>>;

  std::filesystem::path _folder;
  std::filesystem::path _file;
  std::filesystem::path _lastGood;
  Values _values;
  bool _unsaved = false;  // the values differ from the file: a write failed
  bool _writable = true;  // false when an unreadable file could not be moved out of the way
  int _writeCount = 0;
  std::string _lastError;  // the failure last logged, while writes keep failing
  std::unique_ptr<SettingsWriter> _writer;
};

}  // namespace engine
