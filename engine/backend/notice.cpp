#include "engine/backend/notice.h"

#include <SDL2/SDL.h>

namespace engine {

bool ShowNotice(const std::string& title, const std::string& message) {
  // Works before SDL is started, and fails at once when there is no display.
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                  nullptr) == 0;
}

}  // namespace engine
