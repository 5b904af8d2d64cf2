#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "platform/review_service.h"

namespace game {

/// Asks the store for its in-app review prompt at moments of success and reports the outcome to
/// analytics. The store alone decides whether a prompt shows and how often; the game asks at
/// every win. Lives on the object tagged "AppReviewManager".
class AppReviewManager : public engine::Component {
 public:
  static constexpr const char* TAG = "AppReviewManager";

  /// Starts the review sequence as a routine and returns at once. Calls that overlap run
  /// overlapping sequences, each reporting its own outcome.
  void RequireRate();

 private:
  engine::Routine ReviewSequence();

  // The latest sequence's client and review information. Each sequence also keeps its own, so a
  // later one replacing these leaves an earlier one waiting undisturbed.
  std::shared_ptr<platform::ReviewClient> _reviewManager;
  std::shared_ptr<const platform::ReviewInfo> _playReviewInfo;
};

}  // namespace game
