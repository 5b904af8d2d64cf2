#include "platform/platform_services.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using namespace platform;
using testing_support::SceneHarness;

namespace {

// Sets PUZZLE_GARDEN_DEV for one test and puts the old value back.
class DevVariable {
 public:
  explicit DevVariable(const char* value) {
    if (const char* old = std::getenv(kName)) _old = old;
    value ? setenv(kName, value, 1) : unsetenv(kName);
  }
  ~DevVariable() { _old ? setenv(kName, _old->c_str(), 1) : unsetenv(kName); }

 private:
  static constexpr const char* kName = "PUZZLE_GARDEN_DEV";
  std::optional<std::string> _old;
};

}  // namespace

TEST(PlatformServices, InstallsEveryServiceAndWritesEventsIntoTheDataFolder) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("pg_install_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  DevVariable dev(nullptr);
  SceneHarness h;
  ServiceSettings settings;
  settings.packageId = "com.example.garden";
  InstallPlatformServices(h.world(), settings, folder);

  World& w = h.world();
  ASSERT_NE(w.Get<AnalyticsClient>(), nullptr);
  ASSERT_NE(w.Get<AdNetwork>(), nullptr);
  EXPECT_NE(w.Get<AdNetwork>()->presenter(), nullptr);
  EXPECT_FALSE(w.Get<AdNetwork>()->adsOff());
  EXPECT_NE(w.Get<ReviewService>(), nullptr);
  EXPECT_NE(w.Get<UrlLauncher>(), nullptr);
  ASSERT_NE(w.Get<ServiceSettings>(), nullptr);
  EXPECT_EQ(w.Get<ServiceSettings>()->packageId, "com.example.garden");

  h.StepSeconds(0.5);
  w.Get<AnalyticsClient>()->LogEvent("star_count_clicked");
  std::ifstream in(folder / kAnalyticsEventsFile);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_NE(line.find("\"name\":\"star_count_clicked\""), std::string::npos) << line;
  EXPECT_NE(line.find("\"time\":0.5"), std::string::npos) << line;
  std::filesystem::remove_all(folder);
}

TEST(PlatformServices, AdsAreOffWhenAskedOrInADevelopmentRun) {
  struct Case {
    const char* dev;
    bool adsOffSetting;
    bool adsOff;
  };
  const Case cases[] = {
      {nullptr, false, false}, {nullptr, true, true}, {"1", false, true}, {"0", false, false}};
  const auto folder =
      std::filesystem::temp_directory_path() / ("pg_install_off_" + std::to_string(::getpid()));
  Log::SetEchoToStderr(false);
  for (const Case& c : cases) {
    DevVariable dev(c.dev);
    SceneHarness h;
    ServiceSettings settings;
    settings.adsOff = c.adsOffSetting;
    InstallPlatformServices(h.world(), settings, folder);
    EXPECT_EQ(h.world().Get<AdNetwork>()->adsOff(), c.adsOff)
        << (c.dev ? c.dev : "unset") << " " << c.adsOffSetting;
  }
  Log::SetEchoToStderr(true);
  std::filesystem::remove_all(folder);
}
