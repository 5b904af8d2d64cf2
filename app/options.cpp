#include "app/options.h"

#include <charconv>

namespace app {
namespace {

// The whole text has to be the number: "60" passes, "60x" stops from_chars early and fails, and so
// do an empty text, a leading space or a plus sign. A minus sign fails too when T is unsigned. On
// "60x" out already holds 60 when false comes back, so callers must look at the result first.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "WIDTHxHEIGHT", each side at least a few pixels and no bigger than any display.
std::optional<Size> ParseSize(const std::string& text) {
  constexpr int kSmallest = 64, kLargest = 16384;
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  Size size;
  // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for the
  // height and fails.
  if (!ParseNumber(text.substr(0, x), size.width) || !ParseNumber(text.substr(x + 1), size.height))
    return std::nullopt;
  for (const int side : {size.width, size.height})
    if (side < kSmallest || side > kLargest) return std::nullopt;
  return size;
}

}  // namespace

std::string Usage() {
  return "Usage: puzzle-garden [options]\n"
         "  --headless         draw offscreen, without a window (frames run at 1/60 s of game "
         "time)\n"
         "  --frames N         stop after N frames (headless default: 1)\n"
         "  --screenshot PATH  save the last frame as a PNG file (exit status 1 when it cannot\n"
         "                     be saved)\n"
         "  --size WxH         open the window (or the headless frame) W x H pixels large; a\n"
         "                     window too big for the screen shrinks, keeping its shape\n"
         "  --script FILE      run the commands in FILE (tap, drag, key, wait, screenshot,\n"
         "                     dump-scene, expect-scene, quit; see docs/scripts.md); exit\n"
         "                     status 3 when a line fails\n"
         "  --data-dir DIR     keep progress and saved pictures in DIR\n"
         "  --scene NAME       open the scene NAME instead of the title page\n"
         "  --touch            play the mouse as a finger (touch screen behaviour)\n"
         "  --mute             no sound\n"
         "  --no-ads           show no ads\n"
         "  --config FILE      read ad units and the store identifier from FILE (by default\n"
         "                     services.json among the pictures and sounds)\n"
         "  --seed N           seed the random numbers (replays a run)\n"
         "  --resources DIR    read pictures and sounds from DIR (by default from\n"
         "                     ../share/puzzle-garden beside the program)\n"
         "  --timings          print the time to the first frame and the peak memory\n"
         "  --help             show this text\n"
         "  --version          show the version\n"
         "In the window: F11 fullscreen, F3 frame times.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Options that take a value read the next argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames") {
      int n = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, n) || n < 1) {
        error = "--frames needs a whole number of at least 1, not \"" + text + "\"";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(text)) return std::nullopt;
      if (!ParseNumber(text, n)) {
        error = "--seed needs a whole number, not \"" + text + "\"";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--size") {
      if (!value(text)) return std::nullopt;
      o.size = ParseSize(text);
      if (!o.size) {
        error = "--size needs WIDTHxHEIGHT in pixels, 64 to 16384 each, not \"" + text + "\"";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(text)) return std::nullopt;
      o.scene = text;
    } else if (a == "--resources") {
      if (!value(o.resources)) return std::nullopt;
    } else if (a == "--touch") {
      o.touch = true;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--no-ads") {
      o.noAds = true;
    } else if (a == "--config") {
      if (!value(o.config)) return std::nullopt;
    } else if (a == "--timings") {
      o.timings = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else {
      error = "unknown option \"" + a + "\" (try --help)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
