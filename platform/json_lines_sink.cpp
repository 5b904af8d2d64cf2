#include "platform/json_lines_sink.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace platform {
namespace {

std::string WallClockUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(text, n);
}

std::string ToJsonLine(const AnalyticsEvent& event) {
  nlohmann::json line;
  line["time"] = event.gameTime;
  line["wall"] = WallClockUtc();
  line["name"] = event.name;
  if (event.parameter) line["params"][event.parameter->name] = event.parameter->value;
  // A drawing name or other text may not be valid UTF-8; replace bad bytes rather than throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path path)
    : _path(std::move(path)) {}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
  if (_file) std::fclose(_file);
}

bool JsonLinesAnalyticsSink::Open() {
  if (_file) return true;
  std::error_code ignored;
  if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), ignored);
  _file = std::fopen(_path.c_str(), "a");
  if (!_file) ReportFailure("cannot open");
  return _file != nullptr;
}

void JsonLinesAnalyticsSink::ReportFailure(const char* what) {
  if (_failureReported) return;
  _failureReported = true;
  engine::Log::Error(std::string("analytics: ") + what + " the events file " + _path.string() +
                     ": " + std::strerror(errno) + "; events are dropped");
}

void JsonLinesAnalyticsSink::Write(const AnalyticsEvent& event) noexcept {
  try {
    if (!Open()) return;
    const std::string line = ToJsonLine(event);
    const bool written = std::fwrite(line.data(), 1, line.size(), _file) == line.size();
    if (std::fflush(_file) != 0 || !written) {
      ReportFailure("cannot write");
      // Reopen next time: the folder may come back (a card put back, space freed).
      std::fclose(_file);
      _file = nullptr;
    }
  } catch (const std::exception&) {
    ReportFailure("cannot format an event for");
  }
}

}  // namespace platform
