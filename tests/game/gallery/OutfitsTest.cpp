/*
 * Drives the outfit switchers with small clips built here, so the outcome can be read from which
 * item children are visible. A test hands a clip to a GalleryComponent or a HorseGalleryComponent,
 * steps it with showNextItem or sets it with showItem, then compares the index with the items that
 * are on. The two are checked apart because they can differ: hair reports -1 while its last style
 * is showing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../GameStageTest.h"
#include "../characters/TestClips.h"
#include "components/charactercomps/GalleryComponent.h"
#include "components/charactercomps/HorseGalleryComponent.h"
#include "runtime/display/Shape.h"

namespace {

// An outfit clip at (100, 50) with n items, each a 40 x 20 patch at the clip's origin.
std::shared_ptr<rt::Clip> outfit(const std::string& name, int n) {
  auto clip = namedClip(name);
  for (int i = 0; i < n; ++i) {
    auto item = namedClip("item_" + std::to_string(i));
    auto patch = std::make_shared<rt::Shape>();
    patch->addPath().rect(0, 0, 40, 20).fill = rt::Paint::solid(0xe0457b);
    item->addChild(patch);
    clip->addChild(item);
  }
  clip->setPosition(100, 50);
  return clip;
}

// The numbers of the items shown, in order.
std::vector<int> shown(const rt::Clip& clip) {
  std::vector<int> on;
  // Items are looked up by number from 0 until one is missing, so the numbering must have no gaps.
  for (int i = 0; auto item = clip.getChildByName("item_" + std::to_string(i)); ++i)
    if (item->visible()) on.push_back(i);
  return on;
}

class OutfitsTest : public GameStageTest {
 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    startStage(1024, 768);
  }
};

TEST_F(OutfitsTest, ClothesStepThroughEveryItemThenOffAndRoundAgain) {
  const auto clothes = outfit("clothes", 3);
  const auto switcher = rt::create<GalleryComponent>(clothes);
  std::vector<std::pair<double, double>> bursts;
  switcher->showParticles.add([&](double x, double y) { bursts.emplace_back(x, y); });
  EXPECT_EQ(switcher->getCurrentItemID(), -1);
  EXPECT_TRUE(shown(*clothes).empty());

  struct Step {
    int index;
    std::vector<int> shown;
    std::size_t bursts;
  };
  // The fourth press takes the clothes off: the index returns to -1 and the burst count stays at
  // 3, since nothing new is put on.
  const Step steps[] = {{0, {0}, 1}, {1, {1}, 2}, {2, {2}, 3}, {-1, {}, 3}, {0, {0}, 4}};
  for (const auto& step : steps) {
    switcher->showNextItem();
    EXPECT_EQ(switcher->getCurrentItemID(), step.index);
    EXPECT_EQ(shown(*clothes), step.shown) << "index " << step.index;
    EXPECT_EQ(bursts.size(), step.bursts) << "index " << step.index;
  }
  // The clip sits at (100, 50) and its 40 x 20 patch starts at its origin, so the centre is 100 +
  // 20 = 120 and 50 + 10 = 60.
  EXPECT_DOUBLE_EQ(bursts[0].first, 120) << "the outfit's centre, in its parent";
  EXPECT_DOUBLE_EQ(bursts[0].second, 60);
}

TEST_F(OutfitsTest, AnItemIsRevealedFromWhiteButShownAtOnceWhenChosen) {
  const auto clothes = outfit("clothes", 2);
  const auto switcher = rt::create<GalleryComponent>(clothes);
  const auto first = clothes->getChildByName("item_0");
  switcher->showNextItem();
  EXPECT_DOUBLE_EQ(first->alpha(), 0.95);
  EXPECT_DOUBLE_EQ(first->tint().amount, 1);
  host->runFrames(45);
  EXPECT_DOUBLE_EQ(first->alpha(), 1);
  EXPECT_DOUBLE_EQ(first->tint().amount, 0);

  // Item 1 is still being revealed when item 0 is chosen; the one frame after that would let a
  // reveal left running show itself.
  switcher->showNextItem();
  host->runFrames(10);
  switcher->showItem(0);
  host->runFrames(1);
  EXPECT_EQ(shown(*clothes), std::vector<int>{0}) << "the stopped reveal leaves item 1 off";
  EXPECT_DOUBLE_EQ(first->alpha(), 1);
  EXPECT_DOUBLE_EQ(first->tint().amount, 0);
  EXPECT_EQ(switcher->getCurrentItemID(), 0);

  // With two items both values are out of range: the clip goes bare, yet the index keeps the 0
  // chosen before.
  for (const int index : {-1, 7}) {
    switcher->showItem(index);
    EXPECT_TRUE(shown(*clothes).empty()) << index;
    EXPECT_EQ(switcher->getCurrentItemID(), 0) << "the index stays";
  }
}

TEST_F(OutfitsTest, HairIsNeverBareAndItsBackHairFollows) {
  const auto hair = outfit("hair", 3);
  const auto back = outfit("backhair", 3);
  const auto switcher = rt::create<HorseGalleryComponent>(hair, back);
  EXPECT_EQ(switcher->getCurrentItemID(), -1);
  EXPECT_EQ(shown(*hair), std::vector<int>{2}) << "the last style to begin with";
  EXPECT_EQ(shown(*back), std::vector<int>{2});
  // Style 2 is followed by 0 again, without the bare step at -1 that clothes have.
  for (const int index : {0, 1, 2, 0}) {
    switcher->showNextItem();
    EXPECT_EQ(switcher->getCurrentItemID(), index);
    EXPECT_EQ(shown(*hair), std::vector<int>{index});
    EXPECT_EQ(shown(*back), std::vector<int>{index});
  }
  struct Case {
    int given, index, style;
  };
  // Out of range, hair falls back to index -1 with its last style, 2, on show, where clothes go
  // bare and keep their index.
  for (const auto& c : {Case{1, 1, 1}, Case{-1, -1, 2}, Case{9, -1, 2}}) {
    switcher->showItem(c.given);
    EXPECT_EQ(switcher->getCurrentItemID(), c.index) << c.given;
    EXPECT_EQ(shown(*hair), std::vector<int>{c.style}) << c.given;
    EXPECT_EQ(shown(*back), std::vector<int>{c.style}) << c.given;
  }
}

TEST_F(OutfitsTest, ABackHairWithoutAnItemForEveryStyleIsLeftAlone) {
  const auto hair = outfit("hair", 3);
  const auto back = outfit("backhair", 2);
  const auto switcher = rt::create<HorseGalleryComponent>(hair, back);
  // Two back items cannot pair with three styles, so both stay visible as the clip was built.
  const std::vector<int> asDrawn{0, 1};
  EXPECT_EQ(shown(*back), asDrawn);
  switcher->showNextItem();
  switcher->showItem(1);
  EXPECT_EQ(shown(*hair), std::vector<int>{1});
  EXPECT_EQ(shown(*back), asDrawn) << "never shown, so never stuck on";

  const auto alone = rt::create<HorseGalleryComponent>(outfit("hair", 2));
  alone->showNextItem();
  EXPECT_EQ(alone->getCurrentItemID(), 0);
}

}  // namespace
