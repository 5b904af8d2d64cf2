#include "game/services/review/app_review_manager.h"

#include "tests/game/services/services_fixture.h"

using namespace engine;
using namespace platform;
using services_test::QuietLog;
using services_test::ServicesTest;

namespace {

class AppReviewManagerTest : public ServicesTest {
 protected:
  AppReviewManagerTest() {
    h.LoadScene("PlayScene", [this](World& w) {
      GameObject& o = w.CreateObject("Review");
      o.tag = game::AppReviewManager::TAG;
      manager = &o.AddComponent<game::AppReviewManager>();
    });
  }
  game::AppReviewManager* manager = nullptr;
};

}  // namespace

TEST_F(AppReviewManagerTest, EveryBranchLogsExactlyItsEvents) {
  struct Case {
    ReviewOutcome outcome;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {ReviewOutcome::Succeed, {"PlayReviewRequestSucceeded", "PlayReviewLaunchSucceeded"}},
      {ReviewOutcome::FailRequest, {"PlayReviewRequestFailed"}},
      {ReviewOutcome::NoInfo, {"PlayReviewRequestSucceeded", "PlayReviewNullInfo"}},
      {ReviewOutcome::FailLaunch, {"PlayReviewRequestSucceeded", "PlayReviewLaunchFailed"}},
  };
  QuietLog log;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // One recorder serves all the cases, so it is emptied to compare each case with its own events
    // alone.
    analytics->Clear();
    review->SetOutcome(c.outcome);
    manager->RequireRate();
    EXPECT_TRUE(Events().empty());  // returns at once; the store answers later
    h.StepSeconds(1);
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(review->pendingOperations(), 0u);
  }
}

TEST_F(AppReviewManagerTest, OverlappingSequencesEachLogTheirOwnEvents) {
  QuietLog log;
  review->SetDelaySeconds(1);
  manager->RequireRate();  // the first win
  h.StepSeconds(0.5);
  manager->RequireRate();  // a second win while the first still waits
  h.StepSeconds(3);

  const auto& events = analytics->events();
  // An assert, since the loop below reads events[0] to events[3].
  ASSERT_EQ(Events(),
            (std::vector<std::string>{"PlayReviewRequestSucceeded", "PlayReviewRequestSucceeded",
                                      "PlayReviewLaunchSucceeded", "PlayReviewLaunchSucceeded"}));
  // Each answer comes one second after its own ask.
  const double expected[] = {1.0, 1.5, 2.0, 2.5};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(events[i].gameTime, expected[i], 0.05) << i;
  EXPECT_EQ(review->promptsShown(), 2);
}

TEST(AppReviewManagerWithoutService, LogsNothingButOneLine) {
  QuietLog log;
  testing_support::SceneHarness h;
  // Analytics is installed although the review service is not, so an empty recorder means the
  // manager logged nothing, not that events had nowhere to go.
  auto& analytics = h.world()
                        .Add(std::make_unique<AnalyticsClient>())
                        .AddSink(std::make_unique<AnalyticsRecorder>());
  game::AppReviewManager* manager = nullptr;
  h.LoadScene("PlayScene", [&](World& w) {
    manager = &w.CreateObject("Review").AddComponent<game::AppReviewManager>();
  });
  manager->RequireRate();
  manager->RequireRate();
  h.StepSeconds(1);
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_EQ(log.capture.Count(LogLevel::Warning, "store review"), 1);
}
