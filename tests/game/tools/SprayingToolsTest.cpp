/*
 * Checks the shower, flea spray, shine spray and blower: the frame they show, the counter behind
 * it, their sound loop and the point where they act. The two frame tests pass chosen times
 * straight to update and run no host frames in between, so the counter moves by exactly those
 * amounts. The sound test runs host frames instead and reads the recorded voices and start events.
 * Tools keep their state between picks, so the order of update, deactivate and activate matters
 * within a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolsStageTest.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "tools/SprayingTool.h"

namespace {

using SprayingToolsTest = ToolsStageTest;

// The frame shown, or −1 for none.
int shownFrame(const SprayingTool& tool) {
  // With two frames visible the check below fails without stopping the test, and the later index
  // is returned.
  int shown = -1;
  for (std::size_t i = 0; i < tool.frames().size(); ++i)
    if (tool.frames()[i]->visible()) {
      EXPECT_EQ(shown, -1) << tool.getID() << ": two frames at once";
      shown = static_cast<int>(i);
    }
  return shown;
}

const char* const kSprayingTools[] = {ToolsEnum::SHOWER_TOOL, ToolsEnum::FLEA_SPRAY_TOOL,
                                      ToolsEnum::SHINE_SPRAY_TOOL, ToolsEnum::BLOWER_TOOL};

TEST_F(SprayingToolsTest, FramesCycleDownTheCounterIncludingTheFrameOfItsReset) {
  struct Case {
    const char* key;
    std::size_t frames;
    std::vector<int> shown;  // after each update of 0.03 s from a fresh counter
  };
  // The counter starts at 0.2 and falls by 0.03 an update: 0.17, 0.14, 0.11, 0.08, 0.05, 0.02. The
  // seventh update would go below zero, so it starts over at 0.2. The tools differ on that update:
  // the shower keeps frame 0, the two sprays show frame 2 and the blower shows none. The eighth
  // gives 0.17 and the first picture again.
  const Case cases[] = {{ToolsEnum::SHOWER_TOOL, 3, {2, 2, 1, 1, 0, 0, 0, 2}},
                        {ToolsEnum::FLEA_SPRAY_TOOL, 3, {2, 2, 1, 1, 0, 0, 2, 2}},
                        {ToolsEnum::SHINE_SPRAY_TOOL, 3, {2, 2, 1, 1, 0, 0, 2, 2}},
                        {ToolsEnum::BLOWER_TOOL, 2, {1, 1, 1, 0, 0, 0, -1, 1}}};
  for (const auto& c : cases) {
    const auto tool = pick<SprayingTool>(c.key);
    ASSERT_EQ(tool->frames().size(), c.frames) << c.key;
    EXPECT_EQ(shownFrame(*tool), -1) << c.key << ": nothing before the first update";
    EXPECT_EQ(tool->getHotspot()->alpha(), 0) << c.key << ": the hotspot draws nothing";
    std::vector<int> shown;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      tool->update(0.03);
      shown.push_back(shownFrame(*tool));
    }
    EXPECT_EQ(shown, c.shown) << c.key;
  }
}

TEST_F(SprayingToolsTest, ALongFrameStartsTheCounterOverAtExactlyItsFullValue) {
  for (const char* key : kSprayingTools) {
    const auto tool = pick<SprayingTool>(key);
    tool->update(0.05);
    // The counter stands at 0.15 here, so 0.5 overshoots by 0.35. That rest is dropped and not
    // taken off the new round, which is why the counter reads exactly 0.2.
    tool->update(0.5);
    EXPECT_DOUBLE_EQ(tool->counter(), 0.2) << key;
    const int frame = shownFrame(*tool);
    tool->update(0);
    EXPECT_DOUBLE_EQ(tool->counter(), 0.2) << key << ": dt 0 changes nothing";
    EXPECT_EQ(shownFrame(*tool), frame) << key;

    tool->update(0.05);
    const int held = shownFrame(*tool);
    tool->deactivate();
    // Had the tool still been cycling, this would bring the counter from 0.15 to 0.05.
    tool->update(0.1);
    EXPECT_DOUBLE_EQ(tool->counter(), 0.15) << key << ": put down, it stops cycling";
    EXPECT_EQ(shownFrame(*tool), held) << key;

    tool->activate();
    EXPECT_DOUBLE_EQ(tool->counter(), 0.15) << key << ": the counter goes on after a new pick";
    EXPECT_EQ(shownFrame(*tool), held) << key;
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

TEST_F(SprayingToolsTest, TheLoopPlaysWhileHeldAndStartsAgainOnEveryPick) {
  struct Case {
    const char* key;
    const char* loop;
    double volume;
    bool stoppedOnPutDown;
  };
  // The last column tells the two ways of falling silent apart: true means that the loop is
  // stopped on put-down, false that it is paused and can still be found as paused.
  const Case cases[] = {{ToolsEnum::SHOWER_TOOL, SoundBootstrap::SOUND_SHOWER, 0.2, false},
                        {ToolsEnum::FLEA_SPRAY_TOOL, SoundBootstrap::SOUND_SPRAY, 1, true},
                        {ToolsEnum::SHINE_SPRAY_TOOL, SoundBootstrap::SOUND_STAR_SHINE, 1, true},
                        {ToolsEnum::BLOWER_TOOL, SoundBootstrap::SOUND_DRYER, 0.6, false}};
  const auto& sfx = SoundBootstrap::sfxGroup;
  for (const auto& c : cases) {
    const auto tool = pick<SprayingTool>(c.key);
    frames(1);
    EXPECT_TRUE(sfx->isPlaying(c.loop)) << c.key;
    EXPECT_TRUE(tool->isAnimating) << c.key;
    const auto voices = sound->voices();
    // back() on an empty list is undefined, so the test has to stop here if no voice was recorded.
    ASSERT_FALSE(voices.empty());
    EXPECT_EQ(voices.back().start.key, c.loop);
    EXPECT_DOUBLE_EQ(voices.back().volume, c.volume) << c.key;
    EXPECT_EQ(voices.back().start.loops, -1) << c.key;

    host->wait(2);
    tool->deactivate();
    frames(1);
    EXPECT_FALSE(tool->isAnimating) << c.key;
    EXPECT_FALSE(sfx->isPlaying(c.loop)) << c.key;
    EXPECT_EQ(sfx->isPaused(c.loop), !c.stoppedOnPutDown) << c.key;

    const int startsBefore = startsOf(c.loop);
    tool->activate();
    frames(1);
    // The count takes in start events alone, so a paused loop that merely resumed would leave it
    // unchanged.
    EXPECT_EQ(startsOf(c.loop), startsBefore + 1) << c.key << ": started from its beginning";
    EXPECT_TRUE(sfx->isPlaying(c.loop)) << c.key;
    // The shower and the blower leave a paused voice behind on put-down. The same number of voices
    // as at the first pick shows that the new start did not add a second one beside it.
    EXPECT_EQ(sound->voices().size(), voices.size()) << c.key << ": one copy only";
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
    frames(1);
  }
}

TEST_F(SprayingToolsTest, TheShineSprayAndTheBlowerWorkAtTheirHotspot) {
  struct Case {
    const char* key;
    bool atHotspot;
  };
  const Case cases[] = {{ToolsEnum::SHOWER_TOOL, false},
                        {ToolsEnum::FLEA_SPRAY_TOOL, false},
                        {ToolsEnum::SHINE_SPRAY_TOOL, true},
                        {ToolsEnum::BLOWER_TOOL, true}};
  for (const auto& c : cases) {
    const auto tool = pick<SprayingTool>(c.key, {400, 300});
    const auto hotspot = tool->getHotspot();
    ASSERT_TRUE(hotspot) << c.key;
    const rt::Point origin{tool->x(), tool->y()};
    // The hotspot's position is added to the tool's own without turning or scaling. A tool at
    // (400, 300) with its hotspot at (20, -10) would answer (420, 290).
    const rt::Point expected =
        c.atHotspot ? rt::Point{origin.x + hotspot->x(), origin.y + hotspot->y()} : origin;
    EXPECT_NEAR(tool->getPoint().x, expected.x, 1e-9) << c.key;
    EXPECT_NEAR(tool->getPoint().y, expected.y, 1e-9) << c.key;
    if (c.atHotspot) {
      // A hotspot at the tool's origin would make both kinds of tool give the same answer, and the
      // table would prove nothing.
      EXPECT_NE(tool->getPoint(), origin) << c.key;
    }
    tool->deactivate();
    layer(Displayer::TOOLS_LAYER)->removeChildren();
  }
}

}  // namespace
