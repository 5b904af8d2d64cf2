#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace app::script {

/// Keys a script can press: the game's own keys and the window's.
enum class ScriptKey { Escape, Left, Right, Up, Down, Return, Space, Backspace, F11, F3 };

/// One line of a script, read.
struct Command {
  enum class Kind {
    Wait,         // seconds
    Frames,       // frames
    Tap,          // from
    Drag,         // from, to, seconds
    TapObject,    // object
    DragObject,   // object, target, seconds
    Key,          // key
    Screenshot,   // path
    DumpScene,    // path
    ExpectScene,  // scene (in `object`)
    Quit
  };
  Kind kind = Kind::Quit;
  int line = 0;  // 1-based line of the script
  double seconds = 0;
  int frames = 0;
  engine::Vec2 from, to;  // reference coordinates (1280 x 768, origin top-left)
  std::string object;     // a name or a Parent/Child path; the scene of expect-scene
  std::string target;     // drag-object's second object
  std::string path;       // screenshot and dump-scene
  ScriptKey key = ScriptKey::Escape;
};

/// Why a script cannot be read: its line and a reason for the developer.
struct ScriptError {
  int line = 0;
  std::string reason;
};

/// Reads a script, one command a line; blank lines and lines starting with `#` are skipped. A
/// word with spaces in it is written in double quotes. Returns nothing, and the first line that
/// cannot be read in `error`, when any line is wrong. Reading only parses: nothing is run or
/// opened.
std::optional<std::vector<Command>> ReadScript(std::string_view text, ScriptError& error);

/// The key's name as a script writes it ("Escape", "F11").
std::string_view KeyName(ScriptKey key);

}  // namespace app::script
