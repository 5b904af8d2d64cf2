#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LevelsData;

/// Receives the stored fields of an activity record, in their stored order, for writing.
class RecordWriter {
 public:
  virtual void Int(std::string_view key, int32_t value) = 0;
  virtual void Texts(std::string_view key, const std::vector<std::string>& value) = 0;
  virtual void Levels(std::string_view key, const LevelsData& value) = 0;

 protected:
  ~RecordWriter() = default;
};

/// Fills the stored fields of an activity record from stored text; a field the text lacks (or
/// holds in the wrong form) keeps its value.
class RecordReader {
 public:
  virtual void Int(std::string_view key, int32_t& value) = 0;
  virtual void Texts(std::string_view key, std::vector<std::string>& value) = 0;
  virtual void Levels(std::string_view key, LevelsData& value) = 0;

 protected:
  ~RecordReader() = default;
};

}  // namespace game
