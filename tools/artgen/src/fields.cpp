#include "tools/artgen/src/fields.h"

#include <cmath>

namespace artgen {

Fields::Fields(const nlohmann::json& object, std::string where)
    : _object(object), _where(std::move(where)) {
  if (!_object.is_object()) throw ManifestError(_where + ": expected an object");
}

bool Fields::Has(const std::string& key) const {
  return _object.contains(key);
}

void Fields::Fail(const std::string& key, const std::string& problem) const {
  throw ManifestError(_where + ": \"" + key + "\" " + problem);
}

const nlohmann::json& Fields::Get(const std::string& key) {
  if (!Has(key)) Fail(key, "is missing");
  _read.insert(key);
  return _object.at(key);
}

const nlohmann::json& Fields::Raw(const std::string& key) {
  return Get(key);
}

void Fields::Skip(const std::string& key) {
  _read.insert(key);
}

std::string Fields::String(const std::string& key) {
  const auto& value = Get(key);
  if (!value.is_string()) Fail(key, "must be a string");
  return value.get<std::string>();
}

std::string Fields::StringOr(const std::string& key, const std::string& fallback) {
  return Has(key) ? String(key) : fallback;
}

double Fields::Number(const std::string& key) {
  const auto& value = Get(key);
  if (!value.is_number() || !std::isfinite(value.get<double>())) Fail(key, "must be a number");
  return value.get<double>();
}

double Fields::NumberOr(const std::string& key, double fallback) {
  return Has(key) ? Number(key) : fallback;
}

int Fields::IntOr(const std::string& key, int fallback, int min, int max) {
  if (!Has(key)) return fallback;
  const auto& value = Get(key);
  if (!value.is_number_integer()) Fail(key, "must be a whole number");
  // Read wide first, so that 5000000000 reaches the range test intact instead of being narrowed to
  // int. The fallback itself is not range checked.
  auto number = value.get<long long>();
  if (number < min || number > max) {
    Fail(key, "must be from " + std::to_string(min) + " to " + std::to_string(max));
  }
  return static_cast<int>(number);
}

bool Fields::BoolOr(const std::string& key, bool fallback) {
  if (!Has(key)) return fallback;
  const auto& value = Get(key);
  if (!value.is_boolean()) Fail(key, "must be true or false");
  return value.get<bool>();
}

Color Fields::ColorValue(const std::string& key) {
  auto text = String(key);
  auto color = ParseColor(text);
  if (!color) Fail(key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + text + "\"");
  return *color;
}

Color Fields::ColorOr(const std::string& key, Color fallback) {
  return Has(key) ? ColorValue(key) : fallback;
}

std::optional<Color> Fields::OptionalColor(const std::string& key) {
  if (!Has(key)) return std::nullopt;
  return ColorValue(key);
}

std::vector<Color> Fields::Colors(const std::string& key, size_t min, size_t max) {
  const auto& value = Get(key);
  if (!value.is_array() || value.size() < min || value.size() > max) {
    Fail(key,
         "must be a list of " + std::to_string(min) + " to " + std::to_string(max) + " colours");
  }
  std::vector<Color> colors;
  for (const auto& item : value) {
    // An item that is not a string ends up like an unparsable colour, so both give the same
    // message.
    auto color = item.is_string() ? ParseColor(item.get<std::string>()) : std::nullopt;
    if (!color) Fail(key, "holds something that is not a colour \"#RRGGBB\"");
    colors.push_back(*color);
  }
  return colors;
}

std::vector<double> Fields::Numbers(const std::string& key, size_t count) {
  const auto& value = Get(key);
  if (!value.is_array() || value.size() != count) {
    Fail(key, "must be a list of " + std::to_string(count) + " numbers");
  }
  std::vector<double> numbers;
  for (const auto& item : value) {
    if (!item.is_number()) Fail(key, "must hold numbers only");
    numbers.push_back(item.get<double>());
  }
  return numbers;
}

void Fields::Finish() const {
  for (const auto& [key, value] : _object.items()) {
    if (_read.count(key) == 0) throw ManifestError(_where + ": unknown key \"" + key + "\"");
  }
}

}  // namespace artgen
