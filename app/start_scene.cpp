#include "app/start_scene.h"

#include <algorithm>
#include <vector>

#include "scenes/scene_list.h"

namespace app {

std::optional<std::string> StartScene(const std::optional<std::string>& wanted,
                                      std::string& error) {
  if (!wanted) return scenes::kFirstScene;
  const std::vector<std::string> names = scenes::SceneNames();
  if (std::find(names.begin(), names.end(), *wanted) != names.end()) return *wanted;
  error = "no scene \"" + *wanted + "\"; the scenes are:";
  for (const std::string& name : names) error += " " + name;
  return std::nullopt;
}

}  // namespace app
