#include "engine/backend/program_folder.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/io/resource_folder.h"

namespace engine {

std::filesystem::path ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder;
}

std::filesystem::path DefaultResourceFolder() {
  const std::filesystem::path program = ProgramFolder();
  std::string unused;
  return FindResourceFolder({}, program, unused).value_or(ResourceFolderPlaces(program).front());
}

}  // namespace engine
