#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Text runs rendered with SDL_ttf (DejaVu Sans, regular and bold) into white textures that the
/// draw tints. A run is rendered once and reused while it keeps being drawn; runs not drawn for
/// a few seconds are let go.
class SdlText {
 public:
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
    int lastUsedFrame = 0;
  };

  explicit SdlText(SDL_Renderer* renderer);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  /// The run at this pixel size, wrapped at wrapWidth pixels (0: one line) with each line
  /// placed by `lineAlign` (0 left, 1 centre, 2 right); nullptr if it cannot be rendered.
  const Rendered* Get(const std::string& utf8, int pixelSize, bool bold, int wrapWidth,
                      int lineAlign);
  /// Once per frame: forgets runs that have not been drawn for a while.
  void EndFrame();

  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

 private:
  TTF_Font* Font(int pixelSize, bool bold);

  SDL_Renderer* _renderer;
  bool _ready = false;
  bool _warned = false;
  int _frame = 0;
  std::vector<unsigned char> _fontFiles[2];  // whole files, kept for the fonts opened from them
  std::map<std::pair<int, bool>, TTF_Font*> _fonts;
  std::unordered_map<std::string, Rendered> _runs;
};

}  // namespace engine
