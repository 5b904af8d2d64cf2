#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// A width and height in pixels.
struct Size {
  int width = 0;
  int height = 0;
};

/// The program's command line.
struct Options {
  bool headless = false;
  std::optional<int> frames;         // stop after this many frames
  std::string screenshot;            // PNG written after the last frame
  std::optional<Size> size;          // the window's (or headless frame's) size in pixels
  std::string script;                // commands to run, one a line; the run ends with the script
  std::string dataDir;               // the user's data folder (settings, saved pictures)
  std::optional<std::string> scene;  // none: the game's first scene
  bool touch = false;                // play the mouse as a finger
  bool mute = false;
  bool noAds = false;
  std::string config;  // the services file (ad units, package identifier); empty: the built-in path
  std::optional<std::uint64_t> seed;
  std::string resources;  // picture and sound folder
  bool timings = false;   // print start-up time and peak memory
  bool help = false;
  bool version = false;
};

/// Parses the arguments (without the program name). On a mistake returns nothing and sets
/// `error` to a line for the user.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

/// The --help text.
std::string Usage();

}  // namespace app
