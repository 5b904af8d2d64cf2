#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One logged event: a name and at most one text parameter.
struct AnalyticsEvent {
  double gameTime = 0;  // seconds of game time when it was logged (0 without a clock)
  std::string name;
  struct Parameter {
    std::string name;
    std::string value;
    bool operator==(const Parameter&) const = default;
  };
  std::optional<Parameter> parameter;
};

/// Where logged events go: a file, a recorder for tests, a network client.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  /// Must not throw; a sink that cannot write reports it itself and drops the event.
  virtual void Write(const AnalyticsEvent& event) noexcept = 0;
};

/// The analytics client the game logs through. Fire and forget: a call returns at once, reports
/// nothing back and never throws, whatever the sinks do.
class AnalyticsClient {
 public:
  /// The clock stamps each event with game time; without one events carry 0.
  explicit AnalyticsClient(std::function<double()> gameClock = {});

  void LogEvent(std::string_view name) noexcept;
  void LogEvent(std::string_view name, std::string_view parameterName,
                std::string_view parameterValue) noexcept;

  /// Adds a sink; the client owns it and the caller keeps the reference.
  template <class T>
  T& AddSink(std::unique_ptr<T> sink) {
    T& ref = *sink;
    _sinks.push_back(std::move(sink));
    return ref;
  }

 private:
  void Send(AnalyticsEvent event) noexcept;

  std::function<double()> _gameClock;
  std::vector<std::unique_ptr<AnalyticsSink>> _sinks;
};

/// Keeps every event in order; tests read them back.
class AnalyticsRecorder : public AnalyticsSink {
 public:
  void Write(const AnalyticsEvent& event) noexcept override;
  const std::vector<AnalyticsEvent>& events() const { return _events; }
  /// The names in order, with the parameter value after a slash: "flow/play_clicked".
  std::vector<std::string> Lines() const;
  void Clear() { _events.clear(); }

 private:
  std::vector<AnalyticsEvent> _events;
};

}  // namespace platform
