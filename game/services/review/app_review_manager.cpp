#include "game/services/review/app_review_manager.h"

#include "game/services/analytics/analytics.h"
#include "game/services/service_lookup.h"

namespace game {

void AppReviewManager::RequireRate() {
  StartCoroutine(ReviewSequence());
}

engine::Routine AppReviewManager::ReviewSequence() {
  auto* service = FindService<platform::ReviewService>(world(), "store review");
  if (!service) co_return;

  std::shared_ptr<platform::ReviewClient> client = service->CreateClient();
  _reviewManager = client;
  const auto request = client->RequestReviewFlow();
  // Each awaiter is a named local: GCC 12 destroys the temporaries of a co_await expression
  // twice, which would release the operation held by the predicate one time too many.
  auto requestAnswered = engine::WaitUntil([request] { return request->IsDone(); });
  co_await requestAnswered;
  if (request->Error() != platform::ReviewErrorCode::NoError) {
    Analytics::LogEvent(world(), "PlayReviewRequestFailed");
    co_return;
  }

  Analytics::LogEvent(world(), "PlayReviewRequestSucceeded");
  const auto info = request->GetResult();
  _playReviewInfo = info;
  if (!info) {
    Analytics::LogEvent(world(), "PlayReviewNullInfo");
    co_return;
  }

  const auto launch = client->LaunchReviewFlow(info);
  auto launchAnswered = engine::WaitUntil([launch] { return launch->IsDone(); });
  co_await launchAnswered;
  _playReviewInfo = nullptr;
  if (launch->Error() != platform::ReviewErrorCode::NoError) {
    Analytics::LogEvent(world(), "PlayReviewLaunchFailed");
  } else {
    Analytics::LogEvent(world(), "PlayReviewLaunchSucceeded");
  }
}

}  // namespace game
