#include "platform/review_service.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace platform {

std::shared_ptr<const ReviewRequestOperation> ReviewClient::RequestReviewFlow() {
  auto operation = std::make_shared<ReviewRequestOperation>();
  _service.Enqueue(operation, ReviewService::Kind::Request, false);
  return operation;
}

std::shared_ptr<const ReviewOperation> ReviewClient::LaunchReviewFlow(
    std::shared_ptr<const ReviewInfo> info) {
  auto operation = std::make_shared<ReviewOperation>();
  _service.Enqueue(operation, ReviewService::Kind::Launch, info != nullptr);
  return operation;
}

void ReviewService::Enqueue(std::shared_ptr<ReviewOperation> operation, Kind kind, bool hasInfo) {
  _pending.push_back({std::move(operation), kind, hasInfo});
}

void ReviewService::BeginFrame(engine::World& world) {
  const double dt = world.clock().frameDeltaTime;
  std::erase_if(_pending, [&](Pending& p) {
    p.elapsed += dt;
    if (p.elapsed + 1e-9 < _delaySeconds) return false;
    Finish(p);
    return true;
  });
}

void ReviewService::Finish(Pending& p) {
  if (p.kind == Kind::Request) {
    auto& request = static_cast<ReviewRequestOperation&>(*p.operation);
    if (_outcome == ReviewOutcome::FailRequest) {
      request.Complete(ReviewErrorCode::RequestFailed);
      return;
    }
    if (_outcome != ReviewOutcome::NoInfo)
      request._result = std::make_shared<ReviewInfo>(ReviewInfo{_nextToken++});
    request.Complete(ReviewErrorCode::NoError);
    return;
  }
  if (_outcome == ReviewOutcome::FailLaunch || !p.hasInfo) {
    p.operation->Complete(ReviewErrorCode::LaunchFailed);
    return;
  }
  ++_promptsShown;
  engine::Log::Info("review: the store's rating prompt flow ran (simulated)");
  p.operation->Complete(ReviewErrorCode::NoError);
}

}  // namespace platform
