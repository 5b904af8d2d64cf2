#include "platform/review_service.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using namespace platform;
using testing_support::SceneHarness;

TEST(ReviewService, EachOutcomeAnswersItsBranch) {
  struct Case {
    ReviewOutcome outcome;
    ReviewErrorCode requestError;
    bool hasInfo;
    ReviewErrorCode launchError;
  };
  const Case cases[] = {
      {ReviewOutcome::Succeed, ReviewErrorCode::NoError, true, ReviewErrorCode::NoError},
      {ReviewOutcome::FailRequest, ReviewErrorCode::RequestFailed, false,
       ReviewErrorCode::LaunchFailed},
      {ReviewOutcome::NoInfo, ReviewErrorCode::NoError, false, ReviewErrorCode::LaunchFailed},
      {ReviewOutcome::FailLaunch, ReviewErrorCode::NoError, true, ReviewErrorCode::LaunchFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    SceneHarness h;
    auto& service = h.world().Add(std::make_unique<ReviewService>(c.outcome, 0.0));
    auto client = service.CreateClient();
    auto request = client->RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    h.StepFrames(1);  // answered in the next frame
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), c.requestError);
    EXPECT_EQ(request->GetResult() != nullptr, c.hasInfo);

    auto launch = client->LaunchReviewFlow(request->GetResult());
    h.StepFrames(1);
    ASSERT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), c.launchError);
    EXPECT_EQ(service.promptsShown(), c.launchError == ReviewErrorCode::NoError ? 1 : 0);
  }
}

TEST(ReviewService, AnswersAfterTheConfiguredDelayOfGameTime) {
  SceneHarness h;
  auto& service = h.world().Add(std::make_unique<ReviewService>(ReviewOutcome::Succeed, 0.5));
  auto request = service.CreateClient()->RequestReviewFlow();  // outlives its client
  h.StepSeconds(0.45);
  EXPECT_FALSE(request->IsDone());
  h.StepSeconds(0.05);
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(service.pendingOperations(), 0u);
}
