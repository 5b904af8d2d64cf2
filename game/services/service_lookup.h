#pragma once

#include <string_view>

#include "engine/core/world.h"
#include "platform/service_settings.h"

namespace game {

/// Writes one developer line per run for each missing platform service.
void ReportMissingService(std::string_view what);

/// The platform service of type T on the running world, or nullptr (reported once per run).
/// Components that need a missing service do nothing.
template <class T>
T* FindService(std::string_view what) {
  T* service = engine::World::HasCurrent() ? engine::World::Current().Get<T>() : nullptr;
  if (!service) ReportMissingService(what);
  return service;
}

/// The services' settings of the running world, or the defaults when none were installed.
const platform::ServiceSettings& CurrentServiceSettings();

}  // namespace game
