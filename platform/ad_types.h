#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The highest content rating an ad may carry. A children's game asks for G only.
struct MaxAdContentRating {
  static constexpr std::string_view G = "G";    // general audiences
  static constexpr std::string_view PG = "PG";  // parental guidance
  static constexpr std::string_view T = "T";    // teen
  static constexpr std::string_view MA = "MA";  // mature
};

/// Applies to every ad request made after it is set.
struct RequestConfiguration {
  std::string maxAdContentRating;  // empty: no limit asked for
};

/// Handed to the completion action of AdNetwork::Initialize.
struct InitializationStatus {
  std::string adapter;  // which network answered
};

/// What an ad load asks for. The simulated network needs nothing beyond the default request.
struct AdRequest {};

/// Banner sizes in density-independent pixels.
struct AdSize {
  int width = 0;
  int height = 0;
  static constexpr AdSize Banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom };

struct AdEventArgs {};
struct AdFailedToLoadEventArgs {
  std::string message;
};

}  // namespace platform
