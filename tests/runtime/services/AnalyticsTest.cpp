#include "runtime/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "ServicesTest.h"
#include "runtime/services/AccountSettings.h"

namespace {

using AnalyticsTest = ServicesTest;

std::vector<nlohmann::json> linesOf(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST_F(AnalyticsTest, EachCallAppendsOneTimedJsonLineAndNeverTheKey) {
  auto& analytics = rt::Analytics::getInstance();
  const auto file = folder / "data" / "analytics.jsonl";
  analytics.setLogFile(file);
  analytics.startSession(rt::account::kAnalyticsApiKey);
  analytics.logEvent("User starts game");
  analytics.logEvent("quote \" and\nnewline");
  analytics.endSession();

  const auto lines = linesOf(file);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["kind"], "session-start");
  EXPECT_EQ(lines[1]["kind"], "event");
  EXPECT_EQ(lines[1]["text"], "User starts game");
  EXPECT_EQ(lines[2]["text"], "quote \" and\nnewline");
  EXPECT_EQ(lines[3]["kind"], "session-end");
  for (const auto& line : lines)
    EXPECT_TRUE(line["time"].get<std::string>().ends_with("Z")) << line;

  std::ifstream in(file);
  const std::string all{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(all.find(rt::account::kAnalyticsApiKey), std::string::npos);
}

TEST_F(AnalyticsTest, AKeyOfTheWrongFormIsRefusedWithoutShowingIt) {
  auto& analytics = rt::Analytics::getInstance();
  analytics.setLogFile(folder / "analytics.jsonl");
  try {
    analytics.startSession("not-a-key-secret-123");
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl"));
}

TEST_F(AnalyticsTest, ALinkPlantedAsTheLogIsNotWrittenThrough) {
  auto& analytics = rt::Analytics::getInstance();
  std::ofstream(folder / "victim") << "keep\n";
  std::filesystem::create_symlink(folder / "victim", folder / "analytics.jsonl");
  analytics.setLogFile(folder / "analytics.jsonl");
  analytics.logEvent("User starts game");
  std::ifstream in(folder / "victim");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep\n");
  EXPECT_EQ(countLogged(rt::log::Level::Warning), 1u);
}

TEST_F(AnalyticsTest, AnUnwritableLogWarnsOnceAndTheGameGoesOn) {
  auto& analytics = rt::Analytics::getInstance();
  std::ofstream(folder / "plain-file") << "x";
  analytics.setLogFile(folder / "plain-file" / "analytics.jsonl");
  for (int i = 0; i < 3; ++i)
    analytics.logEvent("User starts game");
  EXPECT_EQ(countLogged(rt::log::Level::Warning), 1u);

  analytics.setLogFile(folder / "analytics.jsonl");
  analytics.logEvent("User exits game");
  EXPECT_EQ(linesOf(folder / "analytics.jsonl").size(), 1u);
}

}  // namespace
