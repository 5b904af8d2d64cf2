#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// Writes the settings file on a thread of its own, so the disk work (temporary file, flush,
/// rename, folder flush, and the last-good copy beside it) never holds up a frame. Only the
/// newest values are ever written: values handed over while a write runs replace any that are
/// still waiting, and an older set is never written after a newer one. Every write is atomic.
class SettingsWriter {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  /// `file` is the settings file, `lastGood` the copy written after each successful write.
  SettingsWriter(std::filesystem::path file, std::filesystem::path lastGood);
  /// Finishes the newest waiting write, then stops.
  ~SettingsWriter();
  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;

  /// Hands over the values to write; cheap (a copy into reused memory), never waits for the disk.
  void Write(const Values& values);
  /// Blocks until everything handed over has been written or has failed.
  void WaitIdle();

  /// What finished since the last call, for the main thread to report.
  struct Report {
    std::vector<std::string> errors;  ///< one line per failed write, in order
    std::vector<std::string> warnings;
    int filesWritten = 0;
    bool lastFailed = false;  ///< the newest finished write failed and nothing newer waits
  };
  Report TakeReport();

  /// Formats the values as the settings file's text.
  static std::string Text(const Values& values);

 private:
  void Run();
  /// A newer text was handed over while the current one was being written.
  bool NewerTextWaiting();

  std::filesystem::path _file;
  std::filesystem::path _lastGood;
  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  Values _pending;
  bool _hasPending = false;
  bool _writing = false;
  bool _stopping = false;
  Report _report;
  std::thread _thread;  // last: starts once everything above exists
};

}  // namespace engine
