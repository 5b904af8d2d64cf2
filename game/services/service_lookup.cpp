#include "game/services/service_lookup.h"

#include <set>
#include <string>

#include "engine/core/log.h"

namespace game {
namespace {

struct ReportedServices {
  std::set<std::string, std::less<>> names;
};

}  // namespace

void ReportMissingService(engine::World& world, std::string_view what) {
  auto& reported = world.RunState<ReportedServices>().names;
  if (reported.contains(what)) return;
  reported.emplace(what);
  engine::Log::Warning("services: no " + std::string(what) +
                       " service installed; its calls do nothing");
}

const platform::ServiceSettings& CurrentServiceSettings(engine::World& world) {
  static const platform::ServiceSettings defaults;
  const auto* settings = FindService<platform::ServiceSettings>(world, "settings");
  return settings ? *settings : defaults;
}

}  // namespace game
