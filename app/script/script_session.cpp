#include "app/script/script_session.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/script/sdl_script_device.h"
#include "engine/backend/platform.h"
#include "engine/render/render_system.h"

namespace app::script {

namespace {

// A script is a page of text; anything far larger is not one.
constexpr std::uintmax_t MAX_SCRIPT_BYTES = 4 * 1024 * 1024;

bool ReadText(const std::filesystem::path& file, std::string& text, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "the script \"" + file.string() + "\" is not a file";
    return false;
  }
  if (std::filesystem::file_size(file, ec) > MAX_SCRIPT_BYTES || ec) {
    error = "the script \"" + file.string() + "\" is too large to be a script";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The iterators read the stream buffer directly, so a file that did not open shows up here
  // through the stream's fail bit.
  if (!in.good() && !in.eof()) {
    error = "cannot read the script \"" + file.string() + "\"";
    return false;
  }
  return true;
}

}  // namespace

ScriptSession::ScriptSession(std::filesystem::path file, std::unique_ptr<ScriptDevice> device)
    : _file(std::move(file)), _device(std::move(device)) {}

// Members go in reverse order of declaration, so `runner_` is destroyed before the `device_` it
// refers to.
ScriptSession::~ScriptSession() = default;

std::unique_ptr<ScriptSession> ScriptSession::Open(const std::filesystem::path& file,
                                                   engine::World& world,
                                                   const engine::Platform& platform,
                                                   std::string& error) {
  std::string text;
  if (!ReadText(file, text, error)) return nullptr;
  ScriptError readError;
  std::optional<std::vector<Command>> commands = ReadScript(text, readError);
  if (!commands) {
    error = file.string() + ":" + std::to_string(readError.line) + ": " + readError.reason;
    return nullptr;
  }
  auto device = std::make_unique<SdlScriptDevice>(platform.sdl, platform.render->backend());
  std::unique_ptr<ScriptSession> session(new ScriptSession(file, std::move(device)));
  session->_runner = std::make_unique<ScriptRunner>(std::move(*commands), world, *platform.render,
                                                    *session->_device);
  return session;
}

int ScriptSession::Finish() const {
  if (const auto& error = _runner->error()) {
    std::fprintf(stderr, "puzzle-garden: %s:%d: %s\n", _file.string().c_str(), error->line,
                 error->reason.c_str());
    return _runner->exitStatus();
  }
  if (!_runner->ended()) {
    // The window was closed or --frames ran out first.
    std::fprintf(stderr, "puzzle-garden: %s:%d: the run stopped before the script ended\n",
                 _file.string().c_str(), _runner->currentLine());
    return ScriptRunner::kFailed;
  }
  return 0;
}

}  // namespace app::script
