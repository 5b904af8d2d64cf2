#include "engine/io/settings_writer.h"

#include <nlohmann/json.hpp>

#include "engine/io/atomic_file.h"
#include "engine/io/data_folder.h"

namespace engine {

SettingsWriter::SettingsWriter(std::filesystem::path file, std::filesystem::path lastGood)
    : file_(std::move(file)), lastGood_(std::move(lastGood)), thread_([this] { Run(); }) {}

SettingsWriter::~SettingsWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SettingsWriter::Write(const Values& values) {
  {
    std::lock_guard lock(mutex_);
    pending_ = values;  // assigns into the nodes and strings of the set it replaces
    hasPending_ = true;
  }
  wake_.notify_one();
}

void SettingsWriter::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !hasPending_ && !writing_; });
}

SettingsWriter::Report SettingsWriter::TakeReport() {
  std::lock_guard lock(mutex_);
  Report taken = std::move(report_);
  report_ = Report{};
  report_.lastFailed = taken.lastFailed;  // stays true until a write succeeds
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
  std::lock_guard lock(mutex_);
  return hasPending_;
}

void SettingsWriter::Run() {
  Values working;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return hasPending_ || stopping_; });
    if (!hasPending_) return;  // stopping with nothing left to write
    std::swap(working, pending_);
    hasPending_ = false;
    writing_ = true;
    lock.unlock();

    std::string error;
    std::string warning;
    bool written = false;
    if (DataFolder::Ensure(file_.parent_path(), &error)) {
      const std::string text = Text(working);
      written = WriteFileAtomically(file_, text, &error);
      // The copy the next start falls back to if this file is damaged later on. While changes
      // come faster than the disk takes them, it waits for the last of them: the newest text
      // reaches the settings file twice as soon, and the copy left meanwhile is an older good
      // one.
      if (written && !NewerTextWaiting() && !WriteFileAtomically(lastGood_, text, &warning))
        warning = "settings: no last-good copy: " + warning;
    }

    lock.lock();
    writing_ = false;
    if (written) {
      ++report_.filesWritten;
    } else {
      report_.errors.push_back(error);
    }
    if (!warning.empty()) report_.warnings.push_back(warning);
    report_.lastFailed = !written;
    if (!hasPending_) idle_.notify_all();
  }
}

}  // namespace engine
