#include "platform/analytics_client.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/json_lines_sink.h"

using namespace engine;
using namespace platform;

namespace {

std::filesystem::path FreshFolder(const std::string& name) {
  auto folder = std::filesystem::temp_directory_path() /
                ("pg_analytics_" + name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(AnalyticsClient, EverySinkGetsEachEventInOrderStampedWithGameTime) {
  double now = 2.5;
  AnalyticsClient client([&] { return now; });
  auto& first = client.AddSink(std::make_unique<AnalyticsRecorder>());
  auto& second = client.AddSink(std::make_unique<AnalyticsRecorder>());

  client.LogEvent("star_count_clicked");
  now = 4;
  client.LogEvent("flow", "id", "MEMMORY");

  const std::vector<std::string> expected{"star_count_clicked", "flow/MEMMORY"};
  EXPECT_EQ(first.Lines(), expected);
  EXPECT_EQ(second.Lines(), expected);
  ASSERT_EQ(first.events().size(), 2u);
  EXPECT_FALSE(first.events()[0].parameter.has_value());
  EXPECT_EQ(first.events()[0].gameTime, 2.5);
  EXPECT_EQ(first.events()[1].parameter, (AnalyticsEvent::Parameter{"id", "MEMMORY"}));
  EXPECT_EQ(first.events()[1].gameTime, 4);
}

TEST(JsonLinesAnalyticsSink, WritesOneValidObjectPerLineAndAppendsAcrossRuns) {
  const auto folder = FreshFolder("lines");
  const auto file = folder / "nested" / "events.jsonl";  // missing folders are made
  const std::string hostile = "a\"b\nc\\d";
  const std::string badUtf8 = "pic\xff\xfe";
  {
    AnalyticsClient client([] { return 1.25; });
    client.AddSink(std::make_unique<JsonLinesAnalyticsSink>(file));
    client.LogEvent("interstetial_shown");
    client.LogEvent("GameLoaded", "id", hostile);
  }
  {  // a second run of the game adds to the same file
    AnalyticsClient client;
    client.AddSink(std::make_unique<JsonLinesAnalyticsSink>(file));
    client.LogEvent("GameLoaded", "id", badUtf8);
  }

  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 3u);
  std::vector<nlohmann::json> parsed;
  for (const auto& line : lines) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(j.is_object()) << line;
    EXPECT_TRUE(j["time"].is_number()) << line;
    EXPECT_TRUE(j["wall"].is_string()) << line;
    parsed.push_back(j);
  }
  EXPECT_EQ(parsed[0]["name"], "interstetial_shown");
  EXPECT_FALSE(parsed[0].contains("params"));
  EXPECT_EQ(parsed[0]["time"], 1.25);
  EXPECT_EQ(parsed[1]["params"]["id"], hostile);
  // Bytes that are not UTF-8 are replaced, never allowed to break the line or throw.
  EXPECT_EQ(parsed[2]["params"]["id"].get<std::string>().substr(0, 3), "pic");
  std::filesystem::remove_all(folder);
}

TEST(JsonLinesAnalyticsSink, AFileThatCannotBeWrittenLogsOneErrorAndTheGameGoesOn) {
  const auto folder = FreshFolder("blocked");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "not_a_folder") << "x";
  LogCapture log;
  Log::SetEchoToStderr(false);

  AnalyticsClient client;
  auto& recorder = client.AddSink(std::make_unique<AnalyticsRecorder>());
  client.AddSink(
      std::make_unique<JsonLinesAnalyticsSink>(folder / "not_a_folder" / "events.jsonl"));
  for (int i = 0; i < 3; ++i) client.LogEvent("flow", "id", "play_clicked");

  Log::SetEchoToStderr(true);
  EXPECT_EQ(log.Count(LogLevel::Error, "analytics"), 1);
  EXPECT_EQ(recorder.events().size(), 3u);  // the other sinks still hear every event
  std::filesystem::remove_all(folder);
}
