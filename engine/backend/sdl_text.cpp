#include "engine/backend/sdl_text.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kForgetAfterFrames = 300;

std::vector<unsigned char> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : _renderer(renderer) {
  _ready = TTF_Init() == 0;  // counted by SDL_ttf
  if (!_ready) Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

SdlText::~SdlText() {
  for (auto& [key, run] : _runs) SDL_DestroyTexture(run.texture);
  for (auto& [key, font] : _fonts) TTF_CloseFont(font);
  if (_ready) TTF_Quit();  // counted: balances our TTF_Init
}

TTF_Font* SdlText::Font(int pixelSize, bool bold) {
  auto [it, added] = _fonts.try_emplace({pixelSize, bold}, nullptr);
  if (!added) return it->second;
  std::vector<unsigned char>& file = _fontFiles[bold ? 1 : 0];
  if (file.empty()) file = ReadFile(bold ? kBoldFont : kRegularFont);
  if (!file.empty()) {
    SDL_RWops* in = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    it->second = in ? TTF_OpenFontRW(in, 1, pixelSize) : nullptr;
  }
  if (!it->second && !_warned) {
    _warned = true;
    Log::Error(std::string("cannot open the font ") + (bold ? kBoldFont : kRegularFont) +
               "; text is not drawn");
  }
  return it->second;
}

const SdlText::Rendered* SdlText::Get(const std::string& utf8, int pixelSize, bool bold,
                                      int wrapWidth, int lineAlign) {
  if (!_ready || utf8.empty()) return nullptr;
  std::string key = utf8;
  key += '\x1f';
  key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "a" +
         std::to_string(lineAlign);
  if (auto it = _runs.find(key); it != _runs.end()) {
    it->second.lastUsedFrame = _frame;
    return it->second.texture ? &it->second : nullptr;
  }
  Rendered run;
  run.lastUsedFrame = _frame;
  if (TTF_Font* font = Font(pixelSize, bold)) {
    TTF_SetFontWrappedAlign(font, lineAlign == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : lineAlign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                   : TTF_WRAPPED_ALIGN_RIGHT);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(wrapWidth));
    if (surface) {
      run.texture = SDL_CreateTextureFromSurface(_renderer, surface);
      run.width = surface->w;
      run.height = surface->h;
      SDL_FreeSurface(surface);
      if (run.texture) {
        SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(run.texture, SDL_ScaleModeLinear);
      }
    }
  }
  // A run that fails is remembered too, so it is not retried every frame.
  auto& stored = _runs.emplace(std::move(key), run).first->second;
  return stored.texture ? &stored : nullptr;
}

void SdlText::EndFrame() {
  ++_frame;
  if (_frame % 60 != 0) return;
  std::erase_if(_runs, [&](auto& entry) {
    if (_frame - entry.second.lastUsedFrame < kForgetAfterFrames) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine
