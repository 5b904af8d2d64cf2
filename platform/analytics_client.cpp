#include "platform/analytics_client.h"

#include <exception>

namespace platform {

AnalyticsClient::AnalyticsClient(std::function<double()> gameClock)
    : _gameClock(std::move(gameClock)) {}

void AnalyticsClient::LogEvent(std::string_view name) noexcept {
  try {
    AnalyticsEvent event;
    event.name = name;
    Send(std::move(event));
  } catch (const std::exception&) {
    // Out of memory building the event: analytics never takes the game down with it.
  }
}

void AnalyticsClient::LogEvent(std::string_view name, std::string_view parameterName,
                               std::string_view parameterValue) noexcept {
  try {
    AnalyticsEvent event;
    event.name = name;
    event.parameter =
        AnalyticsEvent::Parameter{std::string(parameterName), std::string(parameterValue)};
    Send(std::move(event));
  } catch (const std::exception&) {
  }
}

void AnalyticsClient::Send(AnalyticsEvent event) noexcept {
  if (_gameClock) event.gameTime = _gameClock();
  for (auto& sink : _sinks) sink->Write(event);
}

void AnalyticsRecorder::Write(const AnalyticsEvent& event) noexcept {
  try {
    _events.push_back(event);
  } catch (const std::exception&) {
  }
}

std::vector<std::string> AnalyticsRecorder::Lines() const {
  std::vector<std::string> out;
  out.reserve(_events.size());
  for (const auto& e : _events)
    out.push_back(e.parameter ? e.name + "/" + e.parameter->value : e.name);
  return out;
}

}  // namespace platform
