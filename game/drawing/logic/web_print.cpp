#include "game/drawing/logic/web_print.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace Fernhollow::Brushvale::Logic {

namespace {

constexpr const char* kNoPrinting =
    "Print feature works only in the online web application, \nyou need to export your web "
    "application and deploy it online to your server and test";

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

}  // namespace

void WebPrint::PrintScreen() {
  engine::Log::Error(kNoPrinting);
}

std::vector<std::string> WebPrint::PrintArguments(const std::filesystem::path& picture) const {
  // "--" ends the options: a picture whose name begins with "-" is still a file.
  return {printCommand, "--", picture.string()};
}

bool WebPrint::PrintFile(const std::filesystem::path& picture) {
  if (!OnPath(printCommand)) {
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
    return false;
  }
  // The print command hands the file to the spooler and ends; it is collected off the main
  // thread, so the frame never waits for a printer.
  std::thread([child] {
    int status = 0;
    ::waitpid(child, &status, 0);
  }).detach();
  engine::Log::Info("Print: " + picture.string() + " sent to " + printCommand);
  return true;
}

}  // namespace Fernhollow::Brushvale::Logic
