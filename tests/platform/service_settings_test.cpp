#include "platform/service_settings.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"

using namespace engine;
using namespace platform;

namespace {

class ServiceSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEchoToStderr(false); }
  void TearDown() override {
    Log::SetEchoToStderr(true);
    std::filesystem::remove(_file);
  }
  const std::filesystem::path& Write(const std::string& text) {
    std::ofstream(_file) << text;
    return _file;
  }
  std::filesystem::path _file = std::filesystem::temp_directory_path() /
                                ("pg_services_" + std::to_string(::getpid()) + ".json");
};

void ExpectDefaults(const ServiceSettings& s) {
  const ServiceSettings d;
  EXPECT_EQ(s.adAppId, d.adAppId);
  EXPECT_EQ(s.bannerAdUnitId, d.bannerAdUnitId);
  EXPECT_EQ(s.interstitialAdUnitId, d.interstitialAdUnitId);
  EXPECT_EQ(s.packageId, d.packageId);
  EXPECT_EQ(s.adsOff, d.adsOff);
  EXPECT_EQ(s.adLoadSeconds, d.adLoadSeconds);
  EXPECT_EQ(s.adAutoCloseSeconds, d.adAutoCloseSeconds);
  EXPECT_EQ(s.reviewOutcome, d.reviewOutcome);
  EXPECT_EQ(s.reviewDelaySeconds, d.reviewDelaySeconds);
}

}  // namespace

TEST_F(ServiceSettingsFile, TheRepositoryFileHoldsTheDefaults) {
  // Keeps the built-in defaults and config/services.json from drifting apart.
  const auto repoFile =
      std::filesystem::path(__FILE__).parent_path() / "../../config/services.json";
  LogCapture log;
  ExpectDefaults(LoadServiceSettings(repoFile));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ServiceSettingsFile, ReadsEveryField) {
  const auto s = LoadServiceSettings(Write(R"({
    "adAppId": "app", "bannerAdUnitId": "banner", "interstitialAdUnitId": "inter",
    "packageId": "com.example.x", "adsOff": true,
    "simulatedAds": {"loadSeconds": 0.25, "autoCloseSeconds": 2},
    "simulatedReview": {"outcome": "fail_launch", "delaySeconds": 0}})"));
  EXPECT_EQ(s.adAppId, "app");
  EXPECT_EQ(s.bannerAdUnitId, "banner");
  EXPECT_EQ(s.interstitialAdUnitId, "inter");
  EXPECT_EQ(s.packageId, "com.example.x");
  EXPECT_TRUE(s.adsOff);
  EXPECT_EQ(s.adLoadSeconds, 0.25);
  EXPECT_EQ(s.adAutoCloseSeconds, 2);
  EXPECT_EQ(s.reviewOutcome, ReviewOutcome::FailLaunch);
  EXPECT_EQ(s.reviewDelaySeconds, 0);
}

TEST_F(ServiceSettingsFile, AMissingOrBrokenFileGivesTheDefaultsAndOneLine) {
  const std::string broken[] = {"{\"adsOff\": tru", "[1, 2]", "", "\xff\xfe"};
  for (const auto& text : broken) {
    LogCapture log;
    ExpectDefaults(LoadServiceSettings(Write(text)));
    EXPECT_EQ(log.lines().size(), 1u) << text;
  }
  LogCapture log;
  ExpectDefaults(LoadServiceSettings("/nonexistent/services.json"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "no settings file"), 1);
}

TEST_F(ServiceSettingsFile, WrongValuesKeepTheirDefaultsAndTheRestIsRead) {
  LogCapture log;
  const auto s = LoadServiceSettings(Write(R"({
    "packageId": 42, "adsOff": "yes", "bannerAdUnitId": "banner",
    "simulatedAds": {"loadSeconds": -1}, "simulatedReview": {"outcome": "maybe"}})"));
  const ServiceSettings d;
  EXPECT_EQ(s.packageId, d.packageId);
  EXPECT_EQ(s.adsOff, d.adsOff);
  EXPECT_EQ(s.adLoadSeconds, d.adLoadSeconds);
  EXPECT_EQ(s.reviewOutcome, d.reviewOutcome);
  EXPECT_EQ(s.bannerAdUnitId, "banner");
  ASSERT_EQ(log.lines().size(), 1u);
  for (const char* key : {"packageId", "adsOff", "loadSeconds", "outcome"})
    EXPECT_NE(log.lines()[0].text.find(key), std::string::npos) << key;
}

TEST(DevelopmentRun, IsMarkedByTheEnvironmentVariable) {
  EXPECT_FALSE(IsDevelopmentRun(nullptr));
  EXPECT_FALSE(IsDevelopmentRun(""));
  EXPECT_FALSE(IsDevelopmentRun("0"));
  EXPECT_TRUE(IsDevelopmentRun("1"));
  EXPECT_TRUE(IsDevelopmentRun("yes"));
}
