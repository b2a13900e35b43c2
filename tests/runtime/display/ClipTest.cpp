/*
 * Exercises a clip with numbered, labelled frames: jumping, stepping, playing and cloning. One
 * small fixture supplies the clip and keeps its own references to the timeline children, so the
 * tests can compare identities. Changing frame alters which children are attached, and playing
 * clips move on only when the shared advance call runs.
 */
#include "runtime/display/Clip.h"

#include <gtest/gtest.h>

#include "Shapes.h"

namespace {

using rt::Clip;

// Three frames labelled open (1) and closed (3); "hotspot" on every frame, "lid" on 2-3,
// "spark" on 1 only.
struct Pliers {
  std::shared_ptr<Clip> clip = rt::make<Clip>();
  std::shared_ptr<rt::Shape> hotspot = testing_shapes::box(0, 0, 10, 10);
  std::shared_ptr<rt::Shape> lid = testing_shapes::box(0, 0, 20, 5);
  std::shared_ptr<rt::Shape> spark = testing_shapes::box(0, 0, 2, 2);
  Pliers() {
    hotspot->setName("hotspot");
    lid->setName("lid");
    spark->setName("spark");
    // An empty frame list means every frame. The order of these calls fixes the stacking, so spark
    // comes back below hotspot when frame 1 returns.
    clip->addTimelineChild(spark, {1});
    clip->addTimelineChild(hotspot, {});
    clip->addTimelineChild(lid, {2, 3});
    clip->addLabel("open", 1);
    clip->addLabel("closed", 3);
    clip->setTotalFrames(3);
  }
  std::string names() const {
    std::string out;
    for (const auto& c : clip->children())
      out += c->name() + " ";
    return out;
  }
};

TEST(ClipFrames, GotoByNumberOrLabelShowsOnlyThatFramesChildren) {
  Pliers p;
  EXPECT_EQ(p.clip->currentFrame(), 1);
  EXPECT_EQ(p.clip->totalFrames(), 3);
  EXPECT_EQ(p.names(), "spark hotspot ");
  struct Step {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers.
    void (*go)(Clip&);
    int frame;
    const char* children;
    const char* label;
  };
  // The steps run on one clip, each starting where the last one ended. A bad label or number
  // therefore has to leave it on frame 2. The label is empty there, as a frame does not inherit
  // the label of an earlier one.
  const Step steps[] = {
      {"closed", [](Clip& c) { c.gotoAndStop("closed"); }, 3, "hotspot lid ", "closed"},
      {"frame 2", [](Clip& c) { c.gotoAndStop(2); }, 2, "hotspot lid ", ""},
      {"unknown label", [](Clip& c) { c.gotoAndStop("nope"); }, 2, "hotspot lid ", ""},
      {"frame out of range", [](Clip& c) { c.gotoAndStop(4); }, 2, "hotspot lid ", ""},
      {"prev", [](Clip& c) { c.prevFrame(); }, 1, "spark hotspot ", "open"},
      {"prev at the first", [](Clip& c) { c.prevFrame(); }, 1, "spark hotspot ", "open"},
      {"next", [](Clip& c) { c.nextFrame(); }, 2, "hotspot lid ", ""},
      {"open", [](Clip& c) { c.gotoAndStop("open"); }, 1, "spark hotspot ", "open"},
  };
  for (const auto& s : steps) {
    s.go(*p.clip);
    EXPECT_EQ(p.clip->currentFrame(), s.frame) << s.what;
    EXPECT_EQ(p.names(), s.children) << s.what;
    EXPECT_EQ(p.clip->currentLabel(), s.label) << s.what;
  }
}

TEST(ClipFrames, ANamedChildIsOneObjectAcrossItsFrames) {
  Pliers p;
  const auto first = p.clip->getChildByName("hotspot");
  // A change made by code must survive frame changes, so a child is kept and reattached, not built
  // anew.
  first->setX(42);
  p.clip->gotoAndStop("closed");
  const auto lidOnThree = p.clip->getChildByName("lid");
  p.clip->gotoAndStop(2);
  EXPECT_EQ(p.clip->getChildByName("hotspot"), first);
  EXPECT_EQ(p.clip->getChildByName("hotspot")->x(), 42);
  EXPECT_EQ(p.clip->getChildByName("lid"), lidOnThree);
  EXPECT_EQ(p.clip->getChildByName("spark"), nullptr);
}

TEST(ClipFrames, ChildrenAddedByCodeStayOnEveryFrame) {
  Pliers p;
  auto extra = testing_shapes::box(0, 0, 1, 1);
  extra->setName("extra");
  p.clip->addChild(extra);
  p.clip->gotoAndStop(3);
  p.clip->gotoAndStop(1);
  EXPECT_EQ(p.names(), "spark hotspot extra ");
}

TEST(ClipFrames, APlayingClipAdvancesOncePerFrameAndLoops) {
  Pliers p;
  p.clip->gotoAndPlay(2);
  EXPECT_TRUE(p.clip->isPlaying());
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    Clip::advancePlayingClips();
    frames.push_back(p.clip->currentFrame());
  }
  // Starting from 2, the first advance gives 3 and the next wraps round to 1.
  EXPECT_EQ(frames, (std::vector<int>{3, 1, 2, 3}));
  p.clip->stop();
  Clip::advancePlayingClips();
  EXPECT_EQ(p.clip->currentFrame(), 3);
  p.clip->play();
  // If a second play registered the clip twice, one advance would go from 3 past 1 to 2.
  p.clip->play();
  Clip::advancePlayingClips();
  EXPECT_EQ(p.clip->currentFrame(), 1) << "playing twice still advances one frame";
}

TEST(ClipFrames, AClipGoneWhilePlayingIsSimplyDropped) {
  {
    Pliers p;
    p.clip->play();
  }
  // The playing clip died with its fixture, so the advance has to skip it without touching it.
  Clip::advancePlayingClips();
  Pliers q;
  q.clip->gotoAndPlay("open");
  Clip::advancePlayingClips();
  EXPECT_EQ(q.clip->currentFrame(), 2);
}

TEST(ClipFrames, ACloneHasItsOwnTimelineChildrenOnTheSameFrame) {
  Pliers p;
  p.clip->gotoAndStop(3);
  auto copy = std::dynamic_pointer_cast<Clip>(p.clip->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->currentFrame(), 3);
  const auto hotspot = copy->getChildByName("hotspot");
  ASSERT_NE(hotspot, nullptr);
  EXPECT_NE(hotspot, p.hotspot);
  copy->gotoAndStop("open");
  EXPECT_EQ(copy->getChildByName("hotspot"), hotspot);
  // Spark was not attached on frame 3 when the copy was made, so cloning must also cover children
  // that are off the current frame.
  EXPECT_NE(copy->getChildByName("spark"), nullptr);
  EXPECT_EQ(p.clip->currentFrame(), 3);
}

}  // namespace
