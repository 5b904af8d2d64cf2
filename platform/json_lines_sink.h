#pragma once

#include <cstdio>
#include <filesystem>

#include "platform/analytics_client.h"

namespace platform {

/// Appends each event to a local file as one JSON object per line:
///   {"time":12.5,"wall":"2025-03-01T09:30:00Z","name":"flow","params":{"id":"play_clicked"}}
/// "time" is game time in seconds, "wall" the UTC wall clock; "params" is left out for events
/// without a parameter. Every line is flushed as it is written, so a crash loses nothing logged
/// before it. A file that cannot be opened or written logs one error and the game goes on;
/// later events are tried again quietly.
class JsonLinesAnalyticsSink : public AnalyticsSink {
 public:
  explicit JsonLinesAnalyticsSink(std::filesystem::path path);
  ~JsonLinesAnalyticsSink() override;
  JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
  JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

  void Write(const AnalyticsEvent& event) noexcept override;
  const std::filesystem::path& path() const { return _path; }

 private:
  bool Open();
  void ReportFailure(const char* what);

  std::filesystem::path _path;
  std::FILE* _file = nullptr;
  bool _failureReported = false;
};

}  // namespace platform
