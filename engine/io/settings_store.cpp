#include "engine/io/settings_store.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/data_folder.h"
#include "engine/io/utc_stamp.h"

namespace engine {
namespace {

enum class ReadResult { Missing, Read, Failed };

ReadResult ReadWholeFile(const std::filesystem::path& file, std::string& out) {
  std::error_code error;
  if (!std::filesystem::exists(file, error))
    return error ? ReadResult::Failed : ReadResult::Missing;
  std::ifstream in(file, std::ios::binary);
  if (!in) return ReadResult::Failed;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return ReadResult::Failed;
  out = std::move(text).str();
  return ReadResult::Read;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {
  Load();
}

SettingsStore::~SettingsStore() {
  if (unsaved_) Commit();
}

void SettingsStore::Load() {
  std::string text;
  switch (ReadWholeFile(file_, text)) {
    case ReadResult::Missing:
      return;
    case ReadResult::Failed:
      return SetAside("it cannot be read", AsideMode::Move);
    case ReadResult::Read:
      break;
  }
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return SetAside("it is not a JSON object", AsideMode::Move);
  bool foreignValues = false;
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else {
      Log::Warning("settings: value of \"" + key + "\" is not a text and is left out");
      foreignValues = true;
    }
  }
  // Only texts are ever written, so the next write would lose the others: keep a copy first.
  if (foreignValues) SetAside("it holds values that are not texts", AsideMode::Copy);
}

void SettingsStore::SetAside(std::string_view reason, AsideMode mode) {
  std::filesystem::path aside = file_;
  aside += ".unreadable-" + UtcStamp();
  std::error_code error;
  for (int n = 2; std::filesystem::exists(aside, error); ++n) {
    aside = file_;
    aside += ".unreadable-" + UtcStamp() + "-" + std::to_string(n);
  }
  if (mode == AsideMode::Move)
    std::filesystem::rename(file_, aside, error);
  else
    std::filesystem::copy_file(file_, aside, error);
  if (error) {
    // Writing now would destroy the only copy: keep the settings in memory only.
    writable_ = false;
    Log::Error("settings: " + file_.string() + " is unusable (" + std::string(reason) +
               ") and cannot be kept aside (" + error.message() + "); changes will not be saved");
    return;
  }
  Log::Warning("settings: " + file_.string() + " is unusable (" + std::string(reason) +
               "); kept as " + aside.string() +
               (mode == AsideMode::Move ? ", starting with empty settings" : ""));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(defaultValue) : found->second;
}

bool SettingsStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else if (found->second != value) {
    found->second.assign(value);
  } else if (!unsaved_) {
    return true;  // nothing to write
  }
  return Commit();
}

bool SettingsStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    values_.erase(found);
  } else if (!unsaved_) {
    return true;
  }
  return Commit();
}

bool SettingsStore::Commit() {
  unsaved_ = true;
  if (!writable_) {
    Log::Error("settings: not saved, " + file_.string() + " could not be moved aside");
    return false;
  }
  if (!DataFolder::Ensure(folder_)) return false;
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values_) root[key] = value;
  // Texts are UTF-8; a malformed byte is written as U+FFFD instead of failing the whole file.
  std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  if (!WriteFileAtomically(file_, text)) return false;
  unsaved_ = false;
  ++writeCount_;
  return true;
}

}  // namespace engine
