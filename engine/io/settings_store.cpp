#include "engine/io/settings_store.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/kept_copies.h"
#include "engine/io/regular_file.h"
#include "engine/io/settings_writer.h"
#include "engine/io/stored_json.h"

namespace engine {
namespace {

constexpr std::string_view kAsideKind = "unreadable";

struct ParsedSettings {
  std::map<std::string, std::string, std::less<>> values;
  std::vector<std::string> foreignKeys;  // keys whose values are not texts
  std::string problem;                   // why the file is unusable, or empty
};

ParsedSettings Parse(const FileRead& read) {
  ParsedSettings parsed;
  if (read.outcome == FileRead::Outcome::Unreadable) {
    parsed.problem = read.reason;
    return parsed;
  }
  StoredJson document;
  simdjson::dom::object root;
  if (!document.Parse(read.bytes) || document.root().get(root) != simdjson::SUCCESS) {
    parsed.problem = "it is not a JSON object";
    return parsed;
  }
  // A key that appears twice holds its last value.
  std::map<std::string_view, StoredJson::Element> last;
  for (const auto field : root) last[field.key] = field.value;
  for (const auto& [key, value] : last) {
    std::string_view text;
    if (value.get(text) == simdjson::SUCCESS)
      parsed.values.emplace(key, text);
    else
      parsed.foreignKeys.emplace_back(key);
  }
  return parsed;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path folder)
    : _folder(std::move(folder)),
      _file(_folder / kFileName),
      _lastGood(_folder / kLastGoodName),
      _writer(std::make_unique<SettingsWriter>(_file, _lastGood)) {
  // No other copy of the game writes here (the data folder is locked), so a temporary file is
  // what a killed write left behind.
  if (const int removed = RemoveStaleTemporaries(_folder, kFileName))
    Log::Info("settings: removed " + std::to_string(removed) +
              " temporary file(s) left by an interrupted write");
  const FileRead read = ReadRegularFile(_file, kMaxFileBytes);
  if (read.outcome == FileRead::Outcome::Missing) return;
  ParsedSettings parsed = Parse(read);
  if (parsed.problem.empty()) {
    _values = std::move(parsed.values);
    for (const std::string& key : parsed.foreignKeys)
      Log::Warning("settings: value of \"" + key + "\" is not a text and is left out");
    // Only texts are ever written, so the next write would lose the others: keep a copy first.
    if (!parsed.foreignKeys.empty())
      SetAside("it holds values that are not texts", AsideMode::Copy, read.bytes);
    return;
  }
  SetAside(parsed.problem, AsideMode::Move, read.bytes);
}

SettingsStore::~SettingsStore() {
  Flush();
  if (_unsaved) {
    Commit();
    Flush();
  }
}

void SettingsStore::SetAside(std::string_view reason, AsideMode mode, std::string_view bytes) {
  std::string error;
  const std::optional<std::filesystem::path> aside =
      mode == AsideMode::Move ? KeptCopies::Move(_file, kAsideKind, &error)
                              : KeptCopies::Write(_file, kAsideKind, bytes, &error);
  const std::string what =
      "settings: " + _file.string() + " is unusable (" + std::string(reason) + ")";
  if (!aside) {
    // Writing now would destroy the only copy: keep the settings in memory only.
    _writable = false;
    Log::Error(what + " and cannot be kept aside (" + error + "); changes will not be saved");
    return;
  }
  std::string outcome;
  if (mode == AsideMode::Move) {
    // A damaged file costs at most the last change: the copy of the last good write is read.
    ParsedSettings fallback = Parse(ReadRegularFile(_lastGood, kMaxFileBytes));
    if (fallback.problem.empty() && !fallback.values.empty()) {
      _values = std::move(fallback.values);
      outcome = ", using the last good copy " + _lastGood.filename().string();
      Commit();  // the settings file again, so the next start finds it
    } else {
      outcome = ", starting with empty settings";
    }
  }
  Log::Warning(what + "; kept as " + aside->string() + outcome);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = _values.find(key);
  return found == _values.end() ? std::string(defaultValue) : found->second;
}

bool SettingsStore::HasKey(std::string_view key) const {
  return _values.find(key) != _values.end();
}

std::vector<std::string> SettingsStore::KeysStartingWith(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (auto it = _values.lower_bound(prefix);
       it != _values.end() && std::string_view(it->first).substr(0, prefix.size()) == prefix; ++it)
    keys.push_back(it->first);
  return keys;
}

std::optional<std::filesystem::path> SettingsStore::KeepCopy(std::string_view kind,
                                                             std::string* error) {
  if (!Flush()) {
    if (error) *error = "the settings file does not hold the newest settings";
    return std::nullopt;
  }
  const FileRead read = ReadRegularFile(_file, kMaxFileBytes);
  if (read.outcome != FileRead::Outcome::Read) {
    if (error)
      *error =
          read.outcome == FileRead::Outcome::Missing ? "there is no settings file" : read.reason;
    return std::nullopt;
  }
  return KeptCopies::Write(_file, kind, read.bytes, error);
}

std::optional<std::string> SettingsStore::GetLastGoodString(std::string_view key) const {
  ParsedSettings copy = Parse(ReadRegularFile(_lastGood, kMaxFileBytes));
  const auto found = copy.values.find(key);
  if (!copy.problem.empty() || found == copy.values.end()) return std::nullopt;
  return std::move(found->second);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  const auto found = _values.find(key);
  if (found == _values.end()) {
    _values.emplace(std::string(key), std::string(value));
  } else if (found->second != value) {
    found->second.assign(value);
  } else if (!_unsaved) {
    return;  // nothing to write
  }
  Commit();
}

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = _values.find(key);
  if (found != _values.end()) {
    _values.erase(found);
  } else if (!_unsaved) {
    return;
  }
  Commit();
}

void SettingsStore::Commit() {
  if (!_writable) {
    // Said once: the line at the start already told why nothing is saved.
    if (!_unsaved)
      Log::Error("settings: not saved, " + _file.string() + " could not be moved aside");
    _unsaved = true;
    return;
  }
  _unsaved = false;  // until the writer says otherwise
  _writer->Write(_values);
  ++_writeCount;
}

bool SettingsStore::Flush() {
  _writer->WaitIdle();
  Report();
  return !_unsaved && _writable;
}

void SettingsStore::Report() {
  SettingsWriter::Report report = _writer->TakeReport();
  for (const std::string& warning : report.warnings) Log::Warning(warning);
  // A failure that repeats (a full disk, a read-only folder) is logged once, until a write
  // succeeds again.
  for (const std::string& error : report.errors) {
    if (error == _lastError) continue;
    Log::Error("settings: " + error + "; the game plays on and tries again with the next change");
    _lastError = error;
  }
  if (report.filesWritten > 0 && !report.lastFailed && !_lastError.empty()) {
    Log::Info("settings: saved again");
    _lastError.clear();
  }
  if (!report.errors.empty() || report.filesWritten > 0) _unsaved = report.lastFailed;
}

}  // namespace engine
