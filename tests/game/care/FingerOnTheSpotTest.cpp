#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CareRoomTest.h"
#include "data/QuestEnum.h"
#include "data/ToolsEnum.h"
#include "tools/ArtTool.h"

namespace {

using Q = QuestEnum;
using T = ToolsEnum;

enum Pet { PUPPY, KITTY, PONY, BUNNY, CHIPMUNK, BEAR };

// A child puts the finger on what the screen shows (the mouth, the circle, the thistle, the goo)
// and the tool treats it, whatever the shape of the screen.
class FingerOnTheSpotTest : public CareRoomTest {
 protected:
  std::shared_ptr<rt::DisplayObject> part(const std::string& name) const {
    return find(*level->character(), name);
  }
  static std::shared_ptr<rt::DisplayObject> find(const rt::DisplayObject& root,
                                                 const std::string& name) {
    const auto* box = dynamic_cast<const rt::Container*>(&root);
    if (!box) return nullptr;
    for (const auto& child : box->children()) {
      if (child->name() == name) return child;
      if (auto found = find(*child, name)) return found;
    }
    return nullptr;
  }
  // The tool is taken with the finger down in the room, as the shelf hands it over.
  void take(const std::string& key) {
    const rt::Point finger{500, 700};
    moveTo(finger);
    host->press(finger);
    level->menuClicked.dispatch(key);
  }
  void rubAround(rt::Point at, double half, int strokes) {
    for (int i = 0; i < strokes; ++i) {
      dragTo({at.x - half, at.y - half / 2}, 6);
      dragTo({at.x + half, at.y + half / 2}, 6);
    }
    dragTo(at, 6);
  }
  bool done(const char* quest) const { return pet().checkQuest(quest); }
};

struct Shape {
  int width, height;
};
const Shape kShapes[] = {{1024, 768}, {800, 480}, {2400, 1080}, {1920, 1080}, {2732, 2048}};

// Held on the circle that pulses for it, the tool does its work.
TEST_F(FingerOnTheSpotTest, ATakenToolHeldOnItsCircleTreatsItOnEveryShape) {
  struct Case {
    Pet pet;
    const char* tool;
    const char* circle;
    const char* quest;
  };
  const Case cases[] = {
      {CHIPMUNK, T::COOLER_TOOL, "eyeCircle", Q::QUEST_DISINFECTION},
      {KITTY, T::SERINGE_TOOL, "injectionCircle", Q::QUEST_INJECTION},
  };
  for (const auto& shape : kShapes)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.tool) + " at " + std::to_string(shape.width) + "x" +
                   std::to_string(shape.height));
      restartOn(shape.width, shape.height);
      enterRoom(c.pet);
      const auto circle = part(c.circle);
      ASSERT_TRUE(circle);
      take(c.tool);
      dragTo(*circle, 20);
      frames(150);
      EXPECT_TRUE(done(c.quest));
      lift();
      frames(30);
    }
}

// The thermometer's bulb goes where the finger is: on the mouth.
TEST_F(FingerOnTheSpotTest, TheThermometerHeldOnTheMouthTakesTheTemperature) {
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    restartOn(shape.width, shape.height);
    enterRoom(PUPPY);
    take(T::THERMO_TOOL);
    dragTo(*part("mouthHotspot"), 20);
    frames(60 * 7);
    EXPECT_TRUE(done(Q::QUEST_THERMO));
  }
}

// The pliers close on each thistle the finger is on, the lowest beside the tray too, and let go
// of it over the tray.
TEST_F(FingerOnTheSpotTest, ThePliersReachEveryThistleOfTheKitty) {
  enterRoom(KITTY);
  take(T::PLIER_TOOL);
  frames(40);
  std::vector<std::shared_ptr<rt::DisplayObject>> thistles;
  for (int i = 0; const auto t = part("thistles_" + std::to_string(i)); ++i)
    thistles.push_back(t);
  ASSERT_GE(thistles.size(), 8u);
  const auto tray = std::static_pointer_cast<rt::Container>(tool(T::PLIER_TOOL))->getChildAt(0);
  // On its way the closed pliers may pass over another thistle; the child goes back for it.
  for (int round = 0; round < 2; ++round)
    for (const auto& thistle : thistles) {
      if (!thistle->parent()) continue;
      dragTo(*thistle, 15);
      frames(5);
      dragTo(*tray, 15);
      frames(10);
    }
  for (std::size_t i = 0; i < thistles.size(); ++i)
    EXPECT_EQ(thistles[i]->parent(), nullptr) << "thistles_" << i << " is left";
  EXPECT_TRUE(done(Q::QUEST_THISTLES));
}

// The eye wipe rubbed over the goo on the eyes wipes it off.
TEST_F(FingerOnTheSpotTest, TheEyeWipeRubbedOverTheEyesCleansThem) {
  enterRoom(BUNNY);
  take(T::EYE_WIPE_TOOL);
  for (int i = 0; const auto goo = part("eyeRheum_" + std::to_string(i)); ++i) {
    dragTo(*goo, 15);
    const rt::Rect b = goo->getBounds(nullptr);
    rubAround(centreOf(*goo), b.width / 3, 6);
  }
  frames(30);
  EXPECT_TRUE(done(Q::QUEST_EYE_WIPE));
}

// The hammer held by its head, stroked across the ice as the hint shows: 140 units at 700 units a
// second, three times; the head stays under the finger as it swings.
TEST_F(FingerOnTheSpotTest, ThreeSwipesOfTheHammerHeadAcrossTheIceBreakIt) {
  enterRoom(BEAR);
  take(T::HAMMER_TOOL);
  const auto ice = part("iceHotspot");
  ASSERT_TRUE(ice);
  const rt::Point middle = centreOf(*ice);
  const auto hammer = std::dynamic_pointer_cast<ArtTool>(tool(T::HAMMER_TOOL));
  for (int swipe = 0; swipe < 3; ++swipe) {
    dragTo({middle.x + 70, middle.y}, 20);
    frames(30);
    for (int i = 0; i < 12; ++i)
      moveTo({host->stage()->pointer().x - 700.0 / 60, middle.y});
    const rt::Point head = centreOf(*hammer->getHotspot());
    EXPECT_NEAR(head.x, host->stage()->pointer().x, 30) << "the head under the finger";
    EXPECT_NEAR(head.y, host->stage()->pointer().y, 30);
    frames(40);
  }
  frames(60);
  EXPECT_TRUE(done(Q::QUEST_ICEBERG));
}

// The breathing mask stands over the bear's muzzle, and the can beside it hides none of the
// breath that comes out.
TEST_F(FingerOnTheSpotTest, TheAerosolsMaskIsOnTheMuzzleAndTheBreathShowsBesideTheCan) {
  for (const auto& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    restartOn(shape.width, shape.height);
    enterRoom(BEAR);
    take(T::AEROSOL_TOOL);
    frames(70);
    const auto aerosol = std::dynamic_pointer_cast<ArtTool>(tool(T::AEROSOL_TOOL));
    const auto mask = aerosol->getView()->getChildByName("faceMask");
    const rt::Point onMask = centreOf(*mask);
    EXPECT_TRUE(part("muzzle")->hitTestPoint(onMask.x, onMask.y, true)) << "the mask's middle";
    const auto breath = part("breathing");
    const rt::Rect b = breath->getBounds(nullptr);
    for (const double fx : {0.25, 0.5, 0.75})
      for (const double fy : {0.25, 0.5, 0.75}) {
        const double x = b.x + b.width * fx, y = b.y + b.height * fy;
        const bool underCan = aerosol->hitTestPoint(x, y, true) &&
                              !mask->hitTestPoint(x, y, true) &&
                              !aerosol->getView()->getChildByName("gas")->hitTestPoint(x, y, true);
        EXPECT_FALSE(underCan) << "the breath at " << fx << ", " << fy;
      }
  }
}

}  // namespace
