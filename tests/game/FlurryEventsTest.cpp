/*
 * Checks which analytics text each kind of logger gives for a level id, and that the logging calls
 * write just that text. The first tests ask textFor directly, which needs no game set up: exact
 * wording, ids without an answer, and distinctness over all answered pairs. The fixture at the end
 * sends events through the real analytics object into a log file in the test's own folder and
 * reads the file back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "GameTest.h"
#include "mobile/flurry/FlurryEvents.h"
#include "runtime/services/Analytics.h"

namespace {

using Logger = FlurryEvents::Logger;

const char* const kCareIds[] = {"level.puppy_care", "level.kitty_care",    "level.horsey_care",
                                "level.bunny_care", "level.chipmunk_care", "level.bear_care"};
// The bear's minigame has texts as well, although the eleven levels of the play order end with the
// bear's care level.
const char* const kMinigameIds[] = {"level.puppy_minigame",    "level.kitty_minigame",
                                    "level.horsey_minigame",   "level.bunny_minigame",
                                    "level.chipmunk_minigame", "level.bear_minigame"};

TEST(FlurryEventsTest, TextsAsTheServiceFilesThemTyposIncluded) {
  struct Case {
    Logger logger;
    const char* id;
    const char* text;
  };
  // The wording is irregular and must match letter for letter: the bunny's exit says "pony bunny",
  // the bear's exit lacks "caring", and horsey ids read as "pony". Tidying a string changes the
  // event's name.
  const Case cases[] = {
      {Logger::Exit, "level.bunny_care", "User exits pony bunny stage"},
      {Logger::Exit, "level.chipmunk_care", "User exits pony chipmunk stage"},
      {Logger::Exit, "level.bear_care", "User exits polar bear stage"},
      {Logger::Exit, "level.horsey_care", "User exits pony caring stage"},
      {Logger::Enter, "level.horsey_care", "User entered pony caring stage"},
      {Logger::Enter, "level.bear_care", "User entered polar bear caring stage"},
      {Logger::ClothingComplete, "level.kitty_care", "User completed kitty clothing stage"},
      {Logger::CaringComplete, "level.chipmunk_care", "User completed chipmunk caring stage"},
      {Logger::Win, "level.kitty_minigame", "User won kitty minigame"},
      {Logger::Lose, "level.horsey_minigame", "User lost pony minigame"},
      {Logger::Restart, "level.bear_minigame", "User restarted polar bear minigame"},
      {Logger::Exit, "level.chipmunk_minigame", "User exits chipmunk minigame"},
      {Logger::Enter, "level.puppy_minigame", "User entered puppy minigame"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FlurryEvents::textFor(c.logger, c.id), c.text) << c.id;
}

TEST(FlurryEventsTest, LoggersAreSilentForIdsTheyDoNotAnswer) {
  struct Case {
    Logger logger;
    const char* id;
  };
  // The cases cover a care id given to a minigame logger, the reverse, and unknown ids.
  // "level.pony_minigame" uses the word from the texts, but the id says horsey, so it has no
  // answer.
  const Case cases[] = {
      {Logger::Win, "level.puppy_care"},
      {Logger::CaringComplete, "level.puppy_minigame"},
      {Logger::ClothingComplete, "level.bear_minigame"},
      {Logger::Restart, "level.kitty_care"},
      {Logger::Enter, "levelsEnum.no_level"},
      {Logger::Exit, ""},
      {Logger::Lose, "level.pony_minigame"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FlurryEvents::textFor(c.logger, c.id), std::nullopt) << c.id;
}

TEST(FlurryEventsTest, EveryAnsweredTextIsDistinctAndNamesItsKind) {
  std::set<std::string> seen;
  const auto check = [&](Logger logger, const char* id, const char* kind) {
    const auto text = FlurryEvents::textFor(logger, id);
    // A failed assertion leaves only this lambda, so the loops go on with the remaining ids; it
    // also guards the dereferences below.
    ASSERT_TRUE(text) << id;
    EXPECT_TRUE(seen.insert(*text).second) << "twice: " << *text;
    EXPECT_NE(text->find(kind), std::string::npos) << *text;
  };
  for (const char* id : kCareIds) {
    check(Logger::Enter, id, "caring stage");
    check(Logger::CaringComplete, id, "caring stage");
    check(Logger::ClothingComplete, id, "clothing stage");
    // Only " stage" is asked for here, since the exit texts of some pets leave out "caring".
    check(Logger::Exit, id, " stage");
  }
  for (const char* id : kMinigameIds) {
    check(Logger::Enter, id, "minigame");
    check(Logger::Win, id, "minigame");
    check(Logger::Lose, id, "minigame");
    check(Logger::Restart, id, "minigame");
    check(Logger::Exit, id, "minigame");
  }
  // Six care ids with four loggers and six minigame ids with five make 24 + 30 = 54 different
  // texts.
  EXPECT_EQ(seen.size(), 6u * 4 + 6u * 5);
}

}  // namespace

namespace {

class FlurryLoggersTest : public GameTest {
 protected:
  void SetUp() override {
    // The base class must run first: it resets the runtime and creates the folder the log file
    // goes into.
    GameTest::SetUp();
    rt::Analytics::getInstance().setLogFile(dataFolder() / "analytics.jsonl");
  }
  // Reads the whole file again on each call, while the analytics object is still in use, so an
  // event must be in the file once its call has returned.
  std::vector<std::string> loggedLines() const {
    std::ifstream in(dataFolder() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }
};

TEST_F(FlurryLoggersTest, EachCallSendsExactlyItsOneTextOrNothing) {
  FlurryEvents::logExitEvent("level.bunny_care");
  FlurryEvents::logWinEvent("level.puppy_care");
  FlurryEvents::logEnterEvent("levelsEnum.no_level");
  FlurryEvents::logRestartEvent("level.kitty_minigame");
  const auto lines = loggedLines();
  // Of the four calls only the first and the last have a text; the two between must leave no line,
  // not even an empty one.
  ASSERT_EQ(lines.size(), 2u);
  // The quotes are part of the search, so a longer text that merely contains these words does not
  // match.
  EXPECT_NE(lines[0].find("\"User exits pony bunny stage\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"User restarted kitty minigame\""), std::string::npos) << lines[1];
}

}  // namespace
