/*
 * Prints tagged messages to stderr, with both public functions going through Write, which holds
 * one process-wide mutex so that messages from parallel threads stay on separate lines.
 */
#include "tools/artgen/src/log.h"

#include <cstdio>
#include <mutex>

namespace artgen {

namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

void Write(const char* level, const std::string& message) {
  std::lock_guard<std::mutex> lock(LogMutex());
  std::fprintf(stderr, "artgen: %s: %s\n", level, message.c_str());
}

}  // namespace

void LogWarning(const std::string& message) {
  Write("warning", message);
}
void LogError(const std::string& message) {
  Write("error", message);
}

}  // namespace artgen
