#include "engine/io/settings_writer.h"

#include <nlohmann/json.hpp>

#include "engine/io/atomic_file.h"
#include "engine/io/data_folder.h"

namespace engine {

SettingsWriter::SettingsWriter(std::filesystem::path file, std::filesystem::path lastGood)
    : _file(std::move(file)), _lastGood(std::move(lastGood)), _thread([this] { Run(); }) {}

SettingsWriter::~SettingsWriter() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  _thread.join();
}

void SettingsWriter::Write(const Values& values) {
  {
    std::lock_guard lock(_mutex);
    _pending = values;  // assigns into the nodes and strings of the set it replaces
    _hasPending = true;
  }
  _wake.notify_one();
}

void SettingsWriter::WaitIdle() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return !_hasPending && !_writing; });
}

SettingsWriter::Report SettingsWriter::TakeReport() {
  std::lock_guard lock(_mutex);
  Report taken = std::move(_report);
  _report = Report{};
  _report.lastFailed = taken.lastFailed;  // stays true until a write succeeds
  return taken;
}

std::string SettingsWriter::Text(const Values& values) {
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, value] : values) root[key] = value;
  // Texts are UTF-8; a malformed byte is written as U+FFFD instead of failing the whole file.
  std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  text += '\n';
  return text;
}

bool SettingsWriter::NewerTextWaiting() {
  std::lock_guard lock(_mutex);
  return _hasPending;
}

void SettingsWriter::Run() {
  Values working;
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _hasPending || _stopping; });
    if (!_hasPending) return;  // stopping with nothing left to write
    std::swap(working, _pending);
    _hasPending = false;
    _writing = true;
    lock.unlock();

    std::string error;
    std::string warning;
    bool written = false;
    if (DataFolder::Ensure(_file.parent_path(), &error)) {
      const std::string text = Text(working);
      written = WriteFileAtomically(_file, text, &error);
      // The copy the next start falls back to if this file is damaged later on. While changes
      // come faster than the disk takes them, it waits for the last of them: the newest text
      // reaches the settings file twice as soon, and the copy left meanwhile is an older good
      // one.
      if (written && !NewerTextWaiting() && !WriteFileAtomically(_lastGood, text, &warning))
        warning = "settings: no last-good copy: " + warning;
    }

    lock.lock();
    _writing = false;
    if (written) {
      ++_report.filesWritten;
    } else {
      _report.errors.push_back(error);
    }
    if (!warning.empty()) _report.warnings.push_back(warning);
    _report.lastFailed = !written;
    if (!_hasPending) _idle.notify_all();
  }
}

}  // namespace engine
