#include "game/drawing/screens/web_print.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/parent_gate/parent_gate.h"

extern char** environ;

namespace game::drawing {

namespace {

constexpr const char* kNoPrinting =
    "Print feature works only in the online web application, \nyou need to export your web "
    "application and deploy it online to your server and test";
// How often a frame looks whether a running print has ended (the window otherwise sleeps).
constexpr double kJobCheckSeconds = 0.1;

// Whether `command` names an executable file on PATH (or is a path to one).
bool OnPath(const std::string& command) {
  if (command.empty()) return false;
  if (command.find('/') != std::string::npos) return ::access(command.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const std::string dir(rest.substr(0, colon));
    if (!dir.empty() && ::access((dir + "/" + command).c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return false;
}

void RemovePrintFile(const std::filesystem::path& picture) {
  std::error_code error;
  std::filesystem::remove(picture, error);
}

// The print folder goes with its last picture (a folder still in use is not empty, and only
// the main thread writes there).
void RemoveFolderIfEmpty(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_empty(folder, error)) std::filesystem::remove(folder, error);
}

}  // namespace

struct WebPrint::Job {
  enum State { Running, Printed, Failed };
  std::atomic<int> state{Running};
  std::filesystem::path file;
};

WebPrint::~WebPrint() = default;

bool WebPrint::CanPrint() const {
  return OnPath(printCommand);
}

void WebPrint::Tell(const char* message) {
  engine::Log::Info(std::string("Print: ") + message);
  if (game::ParentGate* gate = parentGate.Get()) gate->Tell(message);
}

void WebPrint::PrintScreen() {
  engine::Log::Error(kNoPrinting);
  Tell(NO_PRINTER);
}

std::string WebPrint::NextPrintName(const std::string& picture) {
  return picture + "-" + std::to_string(++_printed);
}

std::vector<std::string> WebPrint::PrintArguments(const std::filesystem::path& picture) const {
  // "--" ends the options: a picture whose name begins with "-" is still a file.
  return {printCommand, "--", picture.string()};
}

bool WebPrint::PrintFile(const std::filesystem::path& picture) {
  if (!CanPrint()) {
    RemovePrintFile(picture);
    RemoveFolderIfEmpty(picture.parent_path());
    PrintScreen();
    return false;
  }
  std::vector<std::string> arguments = PrintArguments(picture);
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    engine::Log::Error("Print: " + printCommand + " could not be started");
    RemovePrintFile(picture);
    RemoveFolderIfEmpty(picture.parent_path());
    Tell(PRINT_FAILED);
    return false;
  }
  auto job = std::make_shared<Job>();
  job->file = picture;
  _jobs.push_back(job);
  // The print command hands the file to the spooler and ends; it is waited for off the main
  // thread, so the frame never waits for a printer. The file goes once the command is done.
  std::thread([child, job] {
    int status = 0;
    const bool ended = ::waitpid(child, &status, 0) == child;
    RemovePrintFile(job->file);
    job->state =
        ended && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Job::Printed : Job::Failed;
  }).detach();
  engine::Log::Info("Print: " + picture.string() + " handed to " + printCommand);
  return true;
}

void WebPrint::Update() {
  if (_jobs.empty()) return;
  for (auto it = _jobs.begin(); it != _jobs.end();) {
    const int state = (*it)->state;
    if (state == Job::Running) {
      ++it;
      continue;
    }
    if (state == Job::Failed)
      engine::Log::Error("Print: " + printCommand + " did not print " + (*it)->file.string());
    Tell(state == Job::Printed ? PRINT_SENT : PRINT_FAILED);
    RemoveFolderIfEmpty((*it)->file.parent_path());
    it = _jobs.erase(it);
  }
  if (!_jobs.empty()) world().frames().WakeAt(world().clock().time + kJobCheckSeconds);
}

}  // namespace game::drawing
