#pragma once

#include <string_view>

#include "engine/core/world.h"
#include "platform/service_settings.h"

namespace game {

/// Writes one developer line per run of the world for each missing platform service.
void ReportMissingService(engine::World& world, std::string_view what);

/// The platform service of type T on the world, or nullptr (reported once per run).
/// Components that need a missing service do nothing.
template <class T>
T* FindService(engine::World& world, std::string_view what) {
  T* service = world.Get<T>();
  if (!service) ReportMissingService(world, what);
  return service;
}

/// The services' settings of the world, or the defaults when none were installed.
const platform::ServiceSettings& CurrentServiceSettings(engine::World& world);

}  // namespace game
