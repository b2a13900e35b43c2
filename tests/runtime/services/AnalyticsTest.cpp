/*
 * Logs sessions and events to a file in the test's folder and reads it back as one JSON object a
 * line. The logger is a single shared instance, so each test first points it at its own file. The
 * tests cover the form of the lines, refused keys, files that cannot be written, the folding of
 * repeated lines and the limit on the log's size.
 */
#include "runtime/services/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "ServicesTest.h"
#include "runtime/services/AccountSettings.h"

namespace {

using AnalyticsTest = ServicesTest;

// Parsing throws on a line that is not whole JSON, so each use also checks that no line is cut or
// split. A file that cannot be opened gives an empty list.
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
  // The newline has to be escaped in the file; written raw, it would split this event over two
  // lines and the count of four would fail.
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
  // Searches the raw text of the file, so the key would be found in whatever field it stood.
  const std::string all{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(all.find(rt::account::kAnalyticsApiKey), std::string::npos);
}

TEST_F(AnalyticsTest, AKeyOfTheWrongFormIsRefusedWithoutShowingIt) {
  auto& analytics = rt::Analytics::getInstance();
  analytics.setLogFile(folder / "analytics.jsonl");
  // Caught by hand because the message itself is checked: it must not repeat the key it refuses.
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
  // The link's target starts with known text, so a line appended through the link would show as a
  // change to it.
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
  // A path below a plain file cannot be opened, whatever rights the test runs with.
  analytics.setLogFile(folder / "plain-file" / "analytics.jsonl");
  for (int i = 0; i < 3; ++i)
    analytics.logEvent("User starts game");
  EXPECT_EQ(countLogged(rt::log::Level::Warning), 1u);

  // Naming another file is enough to make logging work again after the failures.
  analytics.setLogFile(folder / "analytics.jsonl");
  analytics.logEvent("User exits game");
  EXPECT_EQ(linesOf(folder / "analytics.jsonl").size(), 1u);
}

TEST_F(AnalyticsTest, PausesAndResumesThatRepeatTheLastAreCountedNotLoggedAgain) {
  auto& analytics = rt::Analytics::getInstance();
  const auto file = folder / "analytics.jsonl";
  analytics.setLogFile(file);
  const auto pauseAndResume = [&] {
    analytics.logEvent("User exits game");
    analytics.endSession();
    analytics.logEvent("User starts game");
  };
  analytics.startSession(rt::account::kAnalyticsApiKey);
  analytics.logEvent("User starts game");
  // Seen as groups of start, exit and session end, these rounds make 50: two are written and 48
  // counted. The 51st start begins a group that the map screen line breaks off, so it is written
  // out by itself.
  for (int i = 0; i < 50; ++i)
    pauseAndResume();
  analytics.logEvent("User entered map screen");
  pauseAndResume();
  analytics.logEvent("User exits game");

  std::vector<std::string> shown;
  // A count becomes text such as "repeated 3x48", from its lines and times. Other entries show
  // their text, or their kind where they have none, as session lines do.
  for (const auto& line : linesOf(file))
    shown.push_back(line["kind"] == "repeated"
                        ? "repeated " + line["lines"].dump() + "x" + line["times"].dump()
                        : line.value("text", line["kind"].get<std::string>()));
  // Once a pause and resume is logged twice, the count stands for the three lines before it:
  // 51 starts and 50 exits in all. A single pause after other lines is logged as it comes.
  const std::vector<std::string> expected{
      "session-start",    "User starts game",        "User exits game", "session-end",
      "User starts game", "User exits game",         "session-end",     "repeated 3x48",
      "User starts game", "User entered map screen", "User exits game", "session-end",
      "User starts game", "User exits game"};
  EXPECT_EQ(shown, expected);
  // The first two rounds are written and the third is only counted, so the count of 1 is still
  // held in memory when the reset comes.
  for (int i = 0; i < 3; ++i)
    pauseAndResume();
  rt::resetAll();
  const auto last = linesOf(file);
  EXPECT_EQ(last.back()["kind"], "repeated") << "the end of the run writes the count it held";
  EXPECT_EQ(last.back()["times"], 1);
}

TEST_F(AnalyticsTest, TheLogKeepsItsNewestLinesWithinItsSize) {
  auto& analytics = rt::Analytics::getInstance();
  const auto file = folder / "analytics.jsonl";
  analytics.setLogFile(file);
  // The number makes each line differ from the last, so none is folded as a repeat. With its keys
  // a line takes over 60 bytes, so 6000 of them exceed the 262144 allowed and the oldest must go.
  for (int i = 0; i < 6000; ++i)
    analytics.logEvent("User entered map screen " + std::to_string(i));
  EXPECT_LE(std::filesystem::file_size(file), 256u << 10);
  const auto lines = linesOf(file);
  ASSERT_GT(lines.size(), 1000u);
  EXPECT_EQ(lines.back()["text"], "User entered map screen 5999");
  EXPECT_EQ(lines.front()["kind"], "event") << "the log starts at a whole line";
  const auto numberOf = [](const nlohmann::json& line) {
    // The words before the number, with the space, are 24 characters long.
    return std::stoi(line["text"].get<std::string>().substr(24));
  };
  for (std::size_t i = 1; i < lines.size(); ++i)
    ASSERT_EQ(numberOf(lines[i]), numberOf(lines[i - 1]) + 1) << "no line between the kept is lost";
}

}  // namespace
