#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/artgen/src/color.h"

namespace artgen {

/// A mistake in a manifest. artgen stops on the first one: a picture that silently came out
/// wrong would only be found by a child looking at it.
class ManifestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the keys of one JSON object with type checks, and complains about any key nobody
/// read, so that a misspelt key is an error instead of a silently ignored wish.
class Fields {
 public:
  Fields(const nlohmann::json& object, std::string where);

  bool Has(const std::string& key) const;
  std::string String(const std::string& key);
  std::string StringOr(const std::string& key, const std::string& fallback);
  double Number(const std::string& key);
  double NumberOr(const std::string& key, double fallback);
  int IntOr(const std::string& key, int fallback, int min, int max);
  bool BoolOr(const std::string& key, bool fallback);
  Color ColorValue(const std::string& key);
  Color ColorOr(const std::string& key, Color fallback);
  std::optional<Color> OptionalColor(const std::string& key);
  std::vector<Color> Colors(const std::string& key, size_t min, size_t max);
  std::vector<double> Numbers(const std::string& key, size_t count);
  const nlohmann::json& Raw(const std::string& key);
  /// Marks a key as read without reading it (a key handled elsewhere).
  void Skip(const std::string& key);

  /// Throws for the first key that was never read.
  void Finish() const;

  [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;

 private:
  const nlohmann::json& Get(const std::string& key);

  const nlohmann::json& _object;
  std::string _where;
  std::set<std::string> _read;
};

}  // namespace artgen
