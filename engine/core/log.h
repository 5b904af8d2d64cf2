#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The developer log. Never shown to the child; written to stderr and to any installed sink.
class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  using Sink = std::function<void(LogLevel, std::string_view)>;
  /// Replaces where lines go; an empty sink restores stderr.
  static void SetSink(Sink sink);
  /// Turns the stderr echo off (tests capture instead).
  static void SetEchoToStderr(bool echo);
};

/// Collects every log line written while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return _lines; }
  /// Number of lines at this level containing the fragment.
  int Count(LogLevel level, std::string_view fragment = {}) const;

 private:
  std::vector<Line> _lines;
};

}  // namespace engine
