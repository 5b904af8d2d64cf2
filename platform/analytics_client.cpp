#include "platform/analytics_client.h"

#include <exception>

namespace platform {

AnalyticsClient::AnalyticsClient(std::function<double()> gameClock)
    : gameClock_(std::move(gameClock)) {}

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
  if (gameClock_) event.gameTime = gameClock_();
  for (auto& sink : sinks_) sink->Write(event);
}

void AnalyticsRecorder::Write(const AnalyticsEvent& event) noexcept {
  try {
    events_.push_back(event);
  } catch (const std::exception&) {
  }
}

std::vector<std::string> AnalyticsRecorder::Lines() const {
  std::vector<std::string> out;
  out.reserve(events_.size());
  for (const auto& e : events_)
    out.push_back(e.parameter ? e.name + "/" + e.parameter->value : e.name);
  return out;
}

}  // namespace platform
