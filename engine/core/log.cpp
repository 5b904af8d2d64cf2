#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  Log::Sink sink;
  bool echo = true;
};

LogState& State() {
  // Built on first use, so logging also works during static initialisation.
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (state.echo) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
  }
  if (state.sink) state.sink(level, message);
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  State().sink = std::move(sink);
}

void Log::SetEchoToStderr(bool echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

LogCapture::LogCapture() {
  Log::SetSink([this](LogLevel level, std::string_view text) {
    _lines.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  Log::SetSink({});
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
  int n = 0;
  for (const auto& line : _lines)
    if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
