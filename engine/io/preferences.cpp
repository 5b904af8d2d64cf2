#include "engine/io/preferences.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"

namespace engine {

Preferences::Preferences(std::filesystem::path folder) : _file(std::move(folder) / kFileName) {
  std::error_code error;
  if (!std::filesystem::exists(_file, error)) return;
  std::ifstream in(_file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!in || !root.is_object()) {
    Log::Warning("preferences: " + _file.string() + " is not a JSON object; using defaults");
    return;
  }
  _values = std::move(root);
}

Preferences::~Preferences() {
  if (_unsaved) Save();
}

std::optional<int> Preferences::GetInt(std::string_view key) const {
  const auto it = _values.find(key);
  if (it == _values.end() || !it->is_number_integer()) return std::nullopt;
  // Read as the widest integer first: a huge number must not wrap into a plausible one.
  constexpr int kMax = std::numeric_limits<int>::max();
  if (it->is_number_unsigned()) {
    const auto wide = it->get<unsigned long long>();
    return wide > static_cast<unsigned long long>(kMax)
               ? std::nullopt
               : std::optional<int>(static_cast<int>(wide));
  }
  const auto wide = it->get<long long>();
  if (wide < std::numeric_limits<int>::min() || wide > kMax) return std::nullopt;
  return static_cast<int>(wide);
}

std::optional<bool> Preferences::GetBool(std::string_view key) const {
  const auto it = _values.find(key);
  if (it == _values.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}

void Preferences::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void Preferences::SetBool(std::string_view key, bool value) {
  Set(key, value);
}

void Preferences::Set(std::string_view key, nlohmann::json value) {
  nlohmann::json& slot = _values[std::string(key)];
  if (slot == value) return;
  slot = std::move(value);
  _unsaved = true;
}

bool Preferences::Save() {
  if (!_unsaved) return true;
  if (!WriteFileAtomically(_file, _values.dump(2) + "\n")) {
    Log::Error("preferences: not saved; trying again with the next change");
    return false;
  }
  _unsaved = false;
  return true;
}

}  // namespace engine
