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
    : folder_(std::move(folder)),
      file_(folder_ / kFileName),
      lastGood_(folder_ / kLastGoodName),
      writer_(std::make_unique<SettingsWriter>(file_, lastGood_)) {
  // No other copy of the game writes here (the data folder is locked), so a temporary file is
  // what a killed write left behind.
  if (const int removed = RemoveStaleTemporaries(folder_, kFileName))
    Log::Info("settings: removed " + std::to_string(removed) +
              " temporary file(s) left by an interrupted write");
  const FileRead read = ReadRegularFile(file_, kMaxFileBytes);
  if (read.outcome == FileRead::Outcome::Missing) return;
  ParsedSettings parsed = Parse(read);
  if (parsed.problem.empty()) {
    values_ = std::move(parsed.values);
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
  if (unsaved_) {
    Commit();
    Flush();
  }
}

void SettingsStore::SetAside(std::string_view reason, AsideMode mode, std::string_view bytes) {
  std::string error;
  const std::optional<std::filesystem::path> aside =
      mode == AsideMode::Move ? KeptCopies::Move(file_, kAsideKind, &error)
                              : KeptCopies::Write(file_, kAsideKind, bytes, &error);
  const std::string what =
      "settings: " + file_.string() + " is unusable (" + std::string(reason) + ")";
  if (!aside) {
    // Writing now would destroy the only copy: keep the settings in memory only.
    writable_ = false;
    Log::Error(what + " and cannot be kept aside (" + error + "); changes will not be saved");
    return;
  }
  std::string outcome;
  if (mode == AsideMode::Move) {
    // A damaged file costs at most the last change: the copy of the last good write is read.
    ParsedSettings fallback = Parse(ReadRegularFile(lastGood_, kMaxFileBytes));
    if (fallback.problem.empty() && !fallback.values.empty()) {
      values_ = std::move(fallback.values);
      outcome = ", using the last good copy " + lastGood_.filename().string();
      Commit();  // the settings file again, so the next start finds it
    } else {
      outcome = ", starting with empty settings";
    }
  }
  Log::Warning(what + "; kept as " + aside->string() + outcome);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(defaultValue) : found->second;
}

bool SettingsStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::vector<std::string> SettingsStore::KeysStartingWith(std::string_view prefix) const {
  std::vector<std::string> keys;
  for (auto it = values_.lower_bound(prefix);
       it != values_.end() && std::string_view(it->first).substr(0, prefix.size()) == prefix; ++it)
    keys.push_back(it->first);
  return keys;
}

std::optional<std::filesystem::path> SettingsStore::KeepCopy(std::string_view kind,
                                                             std::string* error) {
  if (!Flush()) {
    if (error) *error = "the settings file does not hold the newest settings";
    return std::nullopt;
  }
  const FileRead read = ReadRegularFile(file_, kMaxFileBytes);
  if (read.outcome != FileRead::Outcome::Read) {
    if (error)
      *error =
          read.outcome == FileRead::Outcome::Missing ? "there is no settings file" : read.reason;
    return std::nullopt;
  }
  return KeptCopies::Write(file_, kind, read.bytes, error);
}

std::optional<std::string> SettingsStore::GetLastGoodString(std::string_view key) const {
  ParsedSettings copy = Parse(ReadRegularFile(lastGood_, kMaxFileBytes));
  const auto found = copy.values.find(key);
  if (!copy.problem.empty() || found == copy.values.end()) return std::nullopt;
  return std::move(found->second);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else if (found->second != value) {
    found->second.assign(value);
  } else if (!unsaved_) {
    return;  // nothing to write
  }
  Commit();
}

void SettingsStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    values_.erase(found);
  } else if (!unsaved_) {
    return;
  }
  Commit();
}

void SettingsStore::Commit() {
  if (!writable_) {
    // Said once: the line at the start already told why nothing is saved.
    if (!unsaved_)
      Log::Error("settings: not saved, " + file_.string() + " could not be moved aside");
    unsaved_ = true;
    return;
  }
  unsaved_ = false;  // until the writer says otherwise
  writer_->Write(values_);
  ++writeCount_;
}

bool SettingsStore::Flush() {
  writer_->WaitIdle();
  Report();
  return !unsaved_ && writable_;
}

void SettingsStore::Report() {
  SettingsWriter::Report report = writer_->TakeReport();
  for (const std::string& warning : report.warnings) Log::Warning(warning);
  // A failure that repeats (a full disk, a read-only folder) is logged once, until a write
  // succeeds again.
  for (const std::string& error : report.errors) {
    if (error == lastError_) continue;
    Log::Error("settings: " + error + "; the game plays on and tries again with the next change");
    lastError_ = error;
  }
  if (report.filesWritten > 0 && !report.lastFailed && !lastError_.empty()) {
    Log::Info("settings: saved again");
    lastError_.clear();
  }
  if (!report.errors.empty() || report.filesWritten > 0) unsaved_ = report.lastFailed;
}

}  // namespace engine
