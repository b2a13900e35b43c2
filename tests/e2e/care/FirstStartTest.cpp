#include <gtest/gtest.h>

#include <optional>

#include "ProgramReplay.h"

namespace {

// The game's very first start, no record at all: the cover, play, the map with only the puppy's
// room open, its button, the flight and the comic, read to its last panel or skipped at once;
// either way next opens the puppy's room, and the program shows the same room from the script.
TEST(FirstStart, TheComicReadOrSkippedLeadsFromTheMapIntoThePuppysRoom) {
  struct Case {
    CareVisit::Comic comic;
    int panelsSeen;
  };
  const Case cases[] = {{CareVisit::Comic::Read, 3}, {CareVisit::Comic::Skipped, 0}};
  const auto& puppy = petTreatments().front();
  for (const auto& c : cases) {
    const bool read = c.comic == CareVisit::Comic::Read;
    std::string harnessTree;
    std::optional<ProgramReplay> replay;
    {
      CarePlay play({.firstStart = true});
      CareVisit visit(play, puppy.pet);
      ASSERT_TRUE(visit.toTheMap()) << read;
      ASSERT_TRUE(visit.intoTheRoom(puppy.mapButton, c.comic)) << read;
      EXPECT_EQ(visit.panelsSeen(), c.panelsSeen) << read;
      play.wait(1);
      harnessTree = treeNow(play);
      replay.emplace(play, read ? "first-read" : "first-skipped");
    }
    ASSERT_TRUE(replay->run()) << read;
    EXPECT_EQ(replay->treeText(), harnessTree) << read;
  }
}

}  // namespace
