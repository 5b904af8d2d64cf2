/*
 * Gives each name a bit by its place in a list that only grows, so a name keeps its bit for the
 * whole run.
 */
#include "engine/render/render_layers.h"

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

std::uint32_t RenderLayers::Mask(std::string_view name) {
  // Main thread only, like everything that draws.
  static std::vector<std::string> names{"Default"};
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return 1u << i;
  // All 32 bits are taken.
  if (names.size() >= 32) {
    Log::Error("too many render layers; \"" + std::string(name) + "\" shares the default layer");
    return 1u;
  }
  names.emplace_back(name);
  return 1u << (names.size() - 1);
}

}  // namespace engine
