#include "game/services/analytics/analytics.h"
#include "game/services/analytics/event_strings.h"
#include "game/services/review/rate_us_button.h"
#include "tests/game/services/services_fixture.h"

using namespace engine;
using namespace platform;
using services_test::QuietLog;
using services_test::ServicesTest;

TEST_F(ServicesTest, TheRateButtonOpensTheStorePageAndLogsIt) {
  settings->packageId = "org.kids&id=other";
  h.world().CreateObject("RateButton").AddComponent<game::RateUsButton>().OnClick();
  EXPECT_EQ(links->opened, std::vector<std::string>{"market://details?id=org.kids%26id%3Dother"});
  EXPECT_EQ(Events(), std::vector<std::string>{"RateUsClicked"});
}

TEST(RateUsButtonWithoutLauncher, OpensNothingAndLogsNoEvent) {
  QuietLog log;
  testing_support::SceneHarness h;
  auto& analytics = h.world()
                        .Add(std::make_unique<AnalyticsClient>())
                        .AddSink(std::make_unique<AnalyticsRecorder>());
  h.world().CreateObject("RateButton").AddComponent<game::RateUsButton>().OnClick();
  EXPECT_TRUE(analytics.events().empty());
  EXPECT_EQ(log.capture.Count(LogLevel::Warning, "link launcher"), 1);
}

TEST_F(ServicesTest, GameEventsUseTheIdParameterAndLevelNames) {
  game::Analytics::LogEvent(h.world(), game::EventStrings::FLOW, game::EventStrings::PLAY_CLICKED);
  game::Analytics::LogEvent(h.world(), game::EventStrings::PAUSE_DIALOG, "menu_clicked");
  game::Analytics::LogLevelEvent(h.world(), game::ActivityID::SUM,
                                 10);  // next after level 9 of the sums
  game::Analytics::LogEvent(h.world(), "star_count_clicked");

  EXPECT_EQ(Events(), (std::vector<std::string>{"flow/play_clicked", "pause_dialog/menu_clicked",
                                                "SUM_10", "star_count_clicked"}));
  EXPECT_EQ(game::Analytics::LevelEventName(game::ActivityID::MEMORY, 3), "MEMMORY_3");
  const auto& events = analytics->events();
  EXPECT_EQ(events[0].parameter->name, "id");
  EXPECT_EQ(events[1].parameter->name, "id");
  EXPECT_FALSE(events[2].parameter.has_value());
}

TEST(AnalyticsWithoutClient, EventsVanishWithOneLinePerRun) {
  for (int run = 0; run < 2; ++run) {
    QuietLog log;
    testing_support::SceneHarness h;
    for (int i = 0; i < 3; ++i)
      game::Analytics::LogEvent(h.world(), game::EventStrings::FLOW, "MEMMORY");
    EXPECT_EQ(log.capture.Count(LogLevel::Warning, "analytics"), 1) << "run " << run;
  }
}
