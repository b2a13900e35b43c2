/*
 * Checks the dressings and close-up treatments of a pet: bandages in one part or three, plasters,
 * cream and x-rays. Each test builds a look from plain clips, adds one component and plays the
 * tool's part: it asks whether a point can be treated, then treats it. A component signals the id
 * it treated, reports the quest when the last piece is done and asks for bursts a little later, so
 * tests check signals at once and bursts or final places after a wait. Hotspots, ghosts and
 * containers are put into the look before the component is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConditionPet.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/ChipBandagesComponent.h"
#include "components/charactercomps/CreamComponent.h"
#include "components/charactercomps/PlastersComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "data/QuestEnum.h"

namespace {

using DressingComponentsTest = ConditionTest;
using Quests = std::vector<std::string>;
using Bursts = std::vector<std::pair<double, double>>;

// Clips with a name and no drawing. They have no size to fit to a place, so they suit tests about
// counting and order.
BandageList pieces(int n) {
  BandageList list;
  for (int i = 0; i < n; ++i)
    list.push_back(namedClip("piece_" + std::to_string(i)));
  return list;
}

class BandagesTest : public DressingComponentsTest {
 protected:
  void SetUp() override {
    DressingComponentsTest::SetUp();
    // This id, not the clip's name, is what bandagingDone is expected to carry.
    addSpot("bandagesHotspot", 200, 150, 40)->setId("bandage_0");
    // The place the bandage wraps, 90 x 60 round the container's origin; each piece a band
    // 40 x 10.
    const auto ghost = addPart("ghostBandages");
    // Drawn around its own origin and placed exactly where the container is, so the middle of the
    // place is (0, 0) for the pieces.
    ghost->addChild(filledRect(-45, -30, 90, 60));
    ghost->setPosition(180, 140);
    container = addPart("bandagesContainer");
    container->setPosition(180, 140);
    BandageList bands;
    for (int i = 0; i < 3; ++i) {
      auto band = namedClip("piece_" + std::to_string(i));
      band->addChild(filledRect(-20, -5, 40, 10));
      bands.push_back(band);
    }
    bandages = pet->add<BandagesComponent>("component.bandages_component",
                                           std::string("tools.dog_bandage_icon"), bands);
    bandages->bandagingDone.add([this](const std::string& id) { done.push_back(id); });
  }

  std::shared_ptr<rt::Clip> container;
  std::shared_ptr<BandagesComponent> bandages;
  std::vector<std::string> done;
};

// Three bands share a height of 60, so their middles lie 20 apart, at -20, 0 and 20. To cover the
// width a band needs 90 / 40 = 2.25 and to overlap it needs 1.2 * 20 / 10 = 2.4; the larger is
// used, which makes each band 24 high and laps it 4 over the next.
TEST_F(BandagesTest, OnlyTheLastPieceBurstsReportsAndSignalsAndTheListStaysShared) {
  EXPECT_FALSE(look()->getChildByName("ghostBandages")->visible());
  EXPECT_EQ(bandages->getName(), "tools.dog_bandage_icon");
  const auto list = bandages->getBandages();
  EXPECT_EQ(list, bandages->getBandages()) << "the same list object on every call";

  EXPECT_FALSE(bandages->canBandage(tool(400, 400)));
  // The piece is passed without being taken off the list. As nothing is placed, the list still
  // holds all three for the loop.
  bandages->doBandaging(tool(400, 400), list->front());
  bandages->doBandaging(tool(200, 150), nullptr);
  EXPECT_EQ(container->numChildren(), 0) << "off the area, or no piece: nothing placed";

  for (int i = 0; i < 3; ++i) {
    // The tool takes each piece off the shared list as it hands it over.
    const auto piece = list->front();
    list->erase(list->begin());
    ASSERT_TRUE(bandages->canBandage(tool(210, 160)));
    bandages->doBandaging(tool(210, 160), piece);
    EXPECT_EQ(piece->parent(), container.get()) << i;
    // Look (210, 160) less the container's (180, 140) gives (30, 20), so the piece does not jump
    // when it changes parent.
    EXPECT_DOUBLE_EQ(piece->x(), 30) << i << ": where the tool held it, in the container";
    // As wide as the place at least, and tall enough that three bands overlap over it.
    EXPECT_NEAR(piece->scaleX(), 1.2 * 60 / 30, 1e-9) << i;
    // Checked before the wait: the signal comes when the third piece is placed, not when its glide
    // ends.
    EXPECT_EQ(done.size(), i < 2 ? 0u : 1u) << i;
    waitFor(0.5);
    EXPECT_NEAR(piece->x(), 0, 1e-9) << i << ": glided to the middle of the place";
    EXPECT_NEAR(piece->y(), -20 + 20 * i, 1e-9) << i << ": the bands from the top down";
  }
  EXPECT_EQ(done, std::vector<std::string>{"bandage_0"});
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_BANDAGES});
  EXPECT_EQ(pet->bursts, (Bursts{{200, 150}})) << "0.3 s after the last piece, on the bandage area";
  EXPECT_TRUE(list->empty());

  // A piece past the last is laid on and counts nothing.
  bandages->doBandaging(tool(210, 160), namedClip("extra"));
  // Long enough for a second burst to show, had the extra piece asked for one.
  waitFor(0.5);
  EXPECT_EQ(container->numChildren(), 4);
  EXPECT_EQ(pet->quests.size(), 1u);
  EXPECT_EQ(pet->bursts.size(), 1u);
  EXPECT_EQ(done.size(), 1u);
}

// Parts of one, three and three pieces end at the running totals 1, 1 + 3 = 4 and 4 + 3 = 7, which
// is where the bursts belong. Unlike the single bandage, every piece signals its part's hotspot,
// while the quest waits for the seventh.
TEST_F(DressingComponentsTest, ChipmunkPartsBurstAfterPiecesOneFourAndSevenAndReportAfterSeven) {
  addSpot("bandagesHotspot_0", 100, 100);
  addSpot("bandagesHotspot_1", 200, 200);
  addSpot("bandagesHotspot_2", 300, 300);
  for (const char* ghost : {"ghostBandages_0", "ghostBandages_1", "ghostBandages_2"})
    addPart(ghost);
  auto container = addPart("bandagesContainer");
  // Off the origin on purpose of the x check below: the hotspot's own number is 100, while the
  // same spot converted to container units would be 90.
  container->setPosition(10, 20);
  auto chip = pet->add<ChipBandagesComponent>(
      "component.multiple_bandages_component",
      std::array<std::string, 3>{"tools.chip_neck_bandage_icon", "tools.chip_hand_bandage_icon",
                                 "tools.chip_leg_bandage_icon"},
      std::array<BandageList, 3>{pieces(1), pieces(3), pieces(3)});
  std::vector<std::string> done;
  chip->bandagingDone.add([&](const std::string& id) { done.push_back(id); });
  EXPECT_EQ(chip->getName(1), "tools.chip_hand_bandage_icon");
  // One below and one above the valid parts 0 to 2. Each call must refuse them quietly: no list,
  // no contact and no piece placed.
  for (int part : {-1, 3}) {
    EXPECT_EQ(chip->getBandages(part), nullptr) << part;
    EXPECT_FALSE(chip->canBandage(tool(100, 100), part)) << part;
    chip->doBandaging(tool(100, 100), part, namedClip("stray"));
  }
  EXPECT_EQ(container->numChildren(), 0);
  chip->showGhostBandages(2);
  EXPECT_TRUE(look()->getChildByName("ghostBandages_2")->visible());
  chip->hideGhostBandages();
  EXPECT_FALSE(look()->getChildByName("ghostBandages_2")->visible());

  const double where[3][2] = {{100, 100}, {200, 200}, {300, 300}};
  // The number of pieces laid when each new burst was first seen. At most one entry is added per
  // piece, after the wait that lets the burst arrive.
  std::vector<std::size_t> burstsAfter;
  int placed = 0;
  for (int part = 0; part < 3; ++part) {
    const auto list = chip->getBandages(part);
    while (!list->empty()) {
      const auto piece = list->front();
      list->erase(list->begin());
      chip->doBandaging(tool(where[part][0], where[part][1]), part, piece);
      ++placed;
      // Neither the pieces nor the ghosts have a drawing here, so the size stays as it was.
      EXPECT_DOUBLE_EQ(piece->scaleX(), 1);
      waitFor(0.5);
      EXPECT_DOUBLE_EQ(piece->x(), where[part][0]) << "the hotspot's x, as container units";
      if (pet->bursts.size() > burstsAfter.size())
        burstsAfter.push_back(static_cast<std::size_t>(placed));
    }
  }
  EXPECT_EQ(burstsAfter, (std::vector<std::size_t>{1, 4, 7}));
  EXPECT_EQ(pet->bursts, (Bursts{{100, 100}, {200, 200}, {300, 300}})) << "on each part's area";
  EXPECT_EQ(done,
            (std::vector<std::string>{"bandagesHotspot_0", "bandagesHotspot_1", "bandagesHotspot_1",
                                      "bandagesHotspot_1", "bandagesHotspot_2", "bandagesHotspot_2",
                                      "bandagesHotspot_2"}));
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_BANDAGES});

  // The counts are past their ends now, and a further piece must not set off the burst or the
  // quest again.
  chip->doBandaging(tool(300, 300), 2, namedClip("extra"));
  waitFor(0.5);
  EXPECT_EQ(pet->quests.size(), 1u) << "an eighth piece reports nothing";
  EXPECT_EQ(pet->bursts.size(), 3u);
}

// The pieces of one part wrap it band by band down the place its ghost shows, each beside the
// one before: three pieces of a part never lie on one another.
TEST_F(DressingComponentsTest, ChipmunkPiecesOfAPartLieBandByBandDownItsGhost) {
  addSpot("bandagesHotspot_0", 100, 100);
  addSpot("bandagesHotspot_1", 200, 200, 40);
  addPart("ghostBandages_0");
  // The hand's place, 50 x 90 round (200, 200); each piece a band 40 x 20.
  const auto ghost = addPart("ghostBandages_1");
  ghost->addChild(filledRect(-25, -45, 50, 90));
  ghost->setPosition(200, 200);
  const auto container = addPart("bandagesContainer");
  BandageList hand;
  for (int i = 0; i < 3; ++i) {
    auto band = namedClip("hand_" + std::to_string(i));
    band->addChild(filledRect(-20, -10, 40, 20));
    hand.push_back(band);
  }
  // Part 2 gets its pieces but neither a hotspot nor a ghost, as this test works on part 1 alone.
  auto chip = pet->add<ChipBandagesComponent>(
      "component.multiple_bandages_component",
      std::array<std::string, 3>{"tools.chip_neck_bandage_icon", "tools.chip_hand_bandage_icon",
                                 "tools.chip_leg_bandage_icon"},
      std::array<BandageList, 3>{pieces(1), hand, pieces(3)});
  const auto list = chip->getBandages(1);
  // Bounds of the laid pieces in container units. The ghost runs from y 155 to 245, so three bands
  // of 30 have their middles at 170, 200 and 230.
  std::vector<rt::Rect> laid;
  for (int i = 0; i < 3; ++i) {
    const auto piece = list->front();
    list->erase(list->begin());
    chip->doBandaging(tool(200, 200), 1, piece);
    waitFor(0.5);
    ASSERT_EQ(piece->parent(), container.get()) << i;
    laid.push_back(piece->getBounds(container.get()));
    EXPECT_NEAR(laid.back().x + laid.back().width / 2, 200, 1e-9) << i << ": down the middle";
    EXPECT_NEAR(laid.back().y + laid.back().height / 2, 170 + 30 * i, 1e-9)
        << i << ": the bands from the top down";
    EXPECT_GE(laid.back().width, 50) << i << ": as wide as the place";
  }
  // Together they close up over the place, each showing most of itself.
  EXPECT_LE(laid.front().y, 155);
  // 245 is the lower edge of the place. With middles 30 apart, these checks ask for bands at least
  // 30 high, so that no gap stays, and under 60, so that less than half of one is covered.
  EXPECT_GE(laid.back().y + laid.back().height, 245);
  for (std::size_t i = 1; i < laid.size(); ++i)
    EXPECT_LT(laid[i - 1].y + laid[i - 1].height - laid[i].y, laid[i].height / 2) << i;
}

// The wounds overlap, and the point is 7 from the first and 8 from the second. Their different
// rotations show which wound a plaster was fitted to once it has settled.
TEST_F(DressingComponentsTest, APlasterCoversTheFirstOpenWoundUnderItAndTheDesignsStayTheSame) {
  addSpot("wound_0", 200, 100)->setRotation(30);
  addSpot("wound_1", 215, 100)->setRotation(-20);
  auto container = addPart("woundsContainer");
  auto plasters =
      pet->add<PlastersComponent>("component.plasters_component", std::string("plaster_view_0"));
  std::vector<std::string> done;
  plasters->bandagingDone.add([&](const std::string& id) { done.push_back(id); });

  const auto& designs = plasters->getPlasters();
  ASSERT_EQ(designs.size(), 8u);
  EXPECT_EQ(&designs, &plasters->getPlasters());
  // Four designs to a row and two rows, 110 apart. The columns are not evenly spaced, with gaps of
  // 90, 100 and 90, so the places are listed and not computed.
  const double grid[8][2] = {{69, 68},  {159, 68},  {259, 68},  {349, 68},
                             {69, 178}, {159, 178}, {259, 178}, {349, 178}};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(designs[i]->id(), "plaster_view_" + std::to_string(i));
    EXPECT_DOUBLE_EQ(designs[i]->x(), grid[i][0]) << i;
    EXPECT_DOUBLE_EQ(designs[i]->y(), grid[i][1]) << i;
  }

  // A call without a plaster places nothing and must not use up a wound either: the same point can
  // still be treated just below.
  plasters->doBandaging(tool(207, 100), nullptr);
  EXPECT_EQ(container->numChildren(), 0);
  EXPECT_FALSE(plasters->canBandage(tool(500, 500)));
  ASSERT_TRUE(plasters->canBandage(tool(207, 100)));

  auto first = namedClip("plaster");
  plasters->doBandaging(tool(207, 100), first);
  EXPECT_EQ(done, std::vector<std::string>{"wound_0"}) << "two wounds under it, the first taken";
  EXPECT_DOUBLE_EQ(first->scaleX(), 0.65) << "a little larger than the wound";
  waitFor(0.5);
  EXPECT_DOUBLE_EQ(first->x(), 200);
  EXPECT_DOUBLE_EQ(first->rotation(), 30);
  ASSERT_EQ(pet->bursts.size(), 1u);
  EXPECT_NEAR(pet->bursts[0].first, 200, 1e-9);
  EXPECT_NEAR(pet->bursts[0].second, 100, 1e-9);
  EXPECT_TRUE(pet->quests.empty());

  // Same point as before. The first wound is covered, so this plaster goes to the second, and with
  // none left open the quest is reported without waiting for the glide.
  auto second = namedClip("plaster");
  plasters->doBandaging(tool(207, 100), second);
  EXPECT_EQ(done, (std::vector<std::string>{"wound_0", "wound_1"}));
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_PLASTERS});
  EXPECT_FALSE(plasters->canBandage(tool(207, 100)));
  plasters->doBandaging(tool(207, 100), namedClip("plaster"));
  EXPECT_EQ(container->numChildren(), 2) << "no open wound left";
  waitFor(0.5);
  EXPECT_DOUBLE_EQ(second->rotation(), -20);
  EXPECT_EQ(pet->quests.size(), 1u);
}

// A plaster is far wider than the thin wound it covers: a finger a little off the wound still
// lays it there (the nearest open wound), one well away does not.
TEST_F(DressingComponentsTest, APlasterAFingerOffAWoundStillGoesOnIt) {
  struct Case {
    double x, y;  // in the look, where one design unit is two look units
    const char* covered;
  };
  // Points 50 and 60 away from a wound still count, and points 80 away do not. At (280, 100) the
  // wounds are 80 and 120 away, so neither is covered.
  const Case cases[] = {{200, 100, "wound_0"}, {250, 100, "wound_0"}, {200, 40, "wound_0"},
                        {350, 100, "wound_1"}, {280, 100, ""},        {200, 180, ""}};
  for (const auto& c : cases) {
    // A covered wound stays covered, so each case starts with a new pet and two open wounds.
    makePet();
    addSpot("wound_0", 200, 100, 8);
    addSpot("wound_1", 400, 100, 8);
    addPart("woundsContainer");
    auto plasters =
        pet->add<PlastersComponent>("component.plasters_component", std::string("plaster_view_0"));
    std::string done;
    plasters->bandagingDone.add([&](const std::string& id) { done = id; });
    const std::string what = std::to_string(c.x) + "," + std::to_string(c.y);
    // The question and the act must agree: a point that is refused here may not cover a wound in
    // the call below. An empty name stands for no wound.
    EXPECT_EQ(plasters->canBandage(tool(c.x, c.y)), *c.covered != 0) << what;
    plasters->doBandaging(tool(c.x, c.y), namedClip("plaster"));
    EXPECT_EQ(done, c.covered) << what;
  }
}

// Two creams with a blister on each, 30 apart. The "inside" and "hotspot" children are there
// because the component sets them to nothing when it is made and later grows the inside.
class CreamTest : public DressingComponentsTest {
 protected:
  void SetUp() override {
    DressingComponentsTest::SetUp();
    for (int i = 0; i < 2; ++i) {
      auto clip = roundSpot("cream_" + std::to_string(i), 200 + 30 * i, 100, 25);
      clip->addChild(namedClip("inside"));
      clip->addChild(namedClip("hotspot"));
      look()->addChild(clip);
      addSpot("blister_" + std::to_string(i), 200 + 30 * i, 100, 10);
    }
    cream = pet->add<CreamComponent>("component.cream_component");
    cream->creamDone.add([this](const std::string& id) { done.push_back(id); });
  }
  // Finds a child of one of the creams by name; the cream itself has to be in the look already.
  std::shared_ptr<rt::DisplayObject> child(const std::string& of, const char* name) const {
    return look()->getChild<rt::Container>(of)->getChildByName(name);
  }

  std::shared_ptr<CreamComponent> cream;
  std::vector<std::string> done;
};

// The tube at 215 lies midway between the blisters at 200 and 230, and each call treats one of
// them, the first still open. Signals and the quest come with the call, while the inside swells to
// 1.2 and settles at 1, the bursts follow, the blisters go by 0.92 s and the creams last.
TEST_F(CreamTest, OneBlisterAFrameTheQuestAtOnceAndTheCreamsGoneByOnePointTwo) {
  const auto inside = child("cream_0", "inside");
  EXPECT_DOUBLE_EQ(inside->alpha(), 0);
  EXPECT_DOUBLE_EQ(inside->scaleX(), 0);
  EXPECT_DOUBLE_EQ(child("cream_0", "hotspot")->alpha(), 0);

  const auto tube = hotspotAt(215, 100);
  cream->applyCream(*hotspotAt(600, 600));
  EXPECT_TRUE(done.empty());
  cream->applyCream(*tube);
  EXPECT_EQ(done, std::vector<std::string>{"blister_0"}) << "both under the tube, the first";
  frames(1);
  cream->applyCream(*tube);
  EXPECT_EQ(done, (std::vector<std::string>{"blister_0", "blister_1"})) << "the next frame";
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_CREAM});
  EXPECT_TRUE(cream->getComplete());
  // Both blisters are treated, so a third call over them adds no signal and no sound.
  cream->applyCream(*tube);
  EXPECT_EQ(done.size(), 2u);

  struct Moment {
    double at;
    double insideScale;
    bool blistersShown;
    std::size_t bursts;
  };
  const Moment moments[] = {
      {0.5, 1.2, true, 0}, {0.7, 1, true, 1}, {0.88, 1, true, 2}, {0.92, 1, false, 2}};
  // One frame has run since the first blister was treated, so the times in the table count from
  // that treatment.
  const double start = now() - 1.0 / 60;
  for (const auto& m : moments) {
    // Waits for what is left until an absolute moment. Waits run in whole frames and can overshoot
    // a little; measured this way, the overshoots do not add up.
    waitFor(start + m.at - now());
    EXPECT_NEAR(inside->scaleX(), m.insideScale, 1e-9) << m.at;
    EXPECT_EQ(look()->getChildByName("blister_0")->visible(), m.blistersShown) << m.at;
    EXPECT_EQ(pet->bursts.size(), m.bursts) << m.at;
  }
  EXPECT_EQ(pet->bursts[0], std::make_pair(200.0, 100.0));
  EXPECT_TRUE(look()->getChildByName("cream_1")->visible());
  waitFor(start + 1.22 - now());
  EXPECT_FALSE(look()->getChildByName("cream_0")->visible());
  EXPECT_FALSE(look()->getChildByName("cream_1")->visible());
  // One start for each blister: the tube held off the blisters and the call after the last one
  // were silent.
  int bloops = 0;
  for (const auto& e : sound->events())
    bloops += e.action == rt::RecordingBackend::Action::Start && e.key == "sound.cream_bloop";
  EXPECT_EQ(bloops, 2);
}

// Both blisters are treated first, so the clearing that ends the cream is already due when the pet
// is let go.
TEST_F(CreamTest, ADroppedPetNeverClearsItsCreamsAway) {
  cream->applyCream(*hotspotAt(200, 100));
  cream->applyCream(*hotspotAt(230, 100));
  // Holds the look by itself, so its clips can still be read after the pet is gone.
  const auto sick = look();
  host->stage()->removeChild(pet);
  pet.reset();
  cream.reset();
  // Past the 1.22 s by which a living pet's creams are hidden. Whatever was still due must not
  // touch the look once its component is released.
  waitFor(1.5);
  EXPECT_TRUE(sick->getChildByName("blister_0")->visible());
  EXPECT_TRUE(sick->getChildByName("cream_0")->visible());
}

// The bones are picked out of order, the middle one first, so that an index taken from the point
// cannot be mistaken for a count. The quest depends on completeXray() being called once for each
// of the three bones.
TEST_F(DressingComponentsTest, XraysCountBonesFixedAndTheFlagFollowsTheLastReport) {
  std::vector<std::shared_ptr<rt::DisplayObject>> hotspots;
  for (int i = 0; i < 3; ++i) {
    hotspots.push_back(addSpot("xrayHotspot_" + std::to_string(i), 100 + 100 * i, 100));
    hotspots.back()->setId("xray_" + std::to_string(i));
  }
  std::vector<std::shared_ptr<rt::Clip>> views = {namedClip("neck"), namedClip("hand"),
                                                  namedClip("leg")};
  auto xray = pet->add<XrayComponent>("component.xray_component", views, hotspots);
  std::vector<std::string> done;
  xray->xrayDone.add([&](const std::string& id) { done.push_back(id); });
  // Reads the flag from inside the report. It is still false there and true once completeXray()
  // has returned, so a listener cannot rely on it yet.
  std::vector<bool> fixedDuringReport;
  pet->questsUpdated.add(
      [&](const std::string&) { fixedDuringReport.push_back(xray->areBonesFixed()); });

  EXPECT_EQ(xray->getXrays(), views);
  EXPECT_FALSE(xray->canXray(tool(500, 500)));
  EXPECT_EQ(xray->getCurrentIteration(), 0);
  EXPECT_FALSE(xray->doXray(tool(500, 500)));
  ASSERT_TRUE(xray->canXray(tool(200, 100)));
  // Asking has an effect: a successful canXray() makes the touched bone the current one, while the
  // miss above left it at 0.
  EXPECT_EQ(xray->getCurrentIteration(), 1);
  const auto at = xray->doXray(tool(200, 100));
  ASSERT_TRUE(ToolContact::counts(at));
  // Look (200, 100) is stage (300, 150), and half of that is the tool point (150, 75).
  EXPECT_DOUBLE_EQ(at->x, 150);
  EXPECT_DOUBLE_EQ(at->y, 75);
  EXPECT_FALSE(xray->canXray(tool(200, 100))) << "x-rayed already";
  EXPECT_EQ(xray->getCurrentIteration(), 1);
  EXPECT_EQ(done, std::vector<std::string>{"xray_1"});

  // One bone has been x-rayed, yet each call counts towards three: completions are counted on
  // their own, not matched against x-rays.
  for (int i = 0; i < 2; ++i) {
    xray->completeXray();
    EXPECT_TRUE(pet->quests.empty()) << i;
  }
  xray->completeXray();
  EXPECT_EQ(pet->quests, Quests{QuestEnum::QUEST_XRAY});
  EXPECT_EQ(fixedDuringReport, std::vector<bool>{false});
  EXPECT_TRUE(xray->areBonesFixed());
  // A call past the third neither reports again nor turns the flag back.
  xray->completeXray();
  EXPECT_EQ(pet->quests.size(), 1u);
  EXPECT_TRUE(xray->areBonesFixed());
}

// A broken bone's mark goes once that bone is fixed, not at the cure; the others stay.
TEST_F(DressingComponentsTest, TheFractureMarkOfEachBoneFadesWhenItIsFixed) {
  std::vector<std::shared_ptr<rt::DisplayObject>> hotspots;
  std::vector<std::shared_ptr<rt::Clip>> marks;
  for (int i = 0; i < 2; ++i) {
    hotspots.push_back(addSpot("xrayHotspot_" + std::to_string(i), 100 + 100 * i, 100));
    marks.push_back(addSpot("fracture_" + std::to_string(i), 100 + 100 * i, 110, 8));
  }
  auto xray = pet->add<XrayComponent>("component.xray_component",
                                      std::vector{namedClip("neck"), namedClip("hand")}, hotspots);
  // Comes before doXray() because it makes bone 1 the current one, which is the bone completed
  // below.
  ASSERT_TRUE(xray->canXray(tool(200, 100)));
  ASSERT_TRUE(xray->doXray(tool(200, 100)));
  waitFor(1);
  EXPECT_TRUE(marks[1]->visible()) << "x-rayed, not yet fixed";
  // This is the first completion, yet mark 1 is the one to fade: the mark follows the bone that
  // was x-rayed, not the number fixed so far.
  xray->completeXray();
  waitFor(0.7);
  EXPECT_FALSE(marks[1]->visible()) << "the fixed bone's mark";
  // The alpha is checked too, because a mark that had begun to fade would still be visible.
  EXPECT_TRUE(marks[0]->visible() && marks[0]->alpha() == 1) << "the other bone is still broken";
}

}  // namespace
