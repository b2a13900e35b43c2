/*
 * Checks what CareState does in a frame with each tool in hand: whether the tool treats its
 * condition, which quest's hint circles it shows, and whether the frame goes on to the pet's own
 * update or ends before it. To see this, the room's pet is replaced by one that counts its
 * updates, and a hidden probe clip is registered as a helper for each hint quest. A test calls
 * enterCounted, prepares the pet, takes a tool, carries it to a part of the pet's art and reads
 * the counter and the probes. The later tests time how long a waiting tool stays in hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../characters/TestClips.h"
#include "CareRoomTest.h"
#include "characters/BearCharacter.h"
#include "characters/BunnyCharacter.h"
#include "characters/ChipmunkCharacter.h"
#include "characters/KittyCharacter.h"
#include "characters/PonyCharacter.h"
#include "characters/PuppyCharacter.h"
#include "components/ToolContact.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/CageComponent.h"
#include "components/charactercomps/ChipBandagesComponent.h"
#include "components/charactercomps/CreamComponent.h"
#include "components/charactercomps/EyeDropsComponent.h"
#include "components/charactercomps/FleasComponent.h"
#include "components/charactercomps/HelperComponent.h"
#include "components/charactercomps/InfectionComponent.h"
#include "components/charactercomps/InjectionComponent.h"
#include "components/charactercomps/PillComponent.h"
#include "components/charactercomps/PlastersComponent.h"
#include "components/charactercomps/ShineComponent.h"
#include "components/charactercomps/ShoweringComponent.h"
#include "components/charactercomps/ThistlesComponent.h"
#include "components/charactercomps/WettingComponent.h"
#include "components/charactercomps/WipingComponent.h"
#include "components/charactercomps/XrayComponent.h"
#include "components/tutorial/Tutorial.h"
#include "data/QuestEnum.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "runtime/display/Shape.h"
#include "tools/ArtTool.h"
#include "tools/BandageTool.h"
#include "tools/HammerTool.h"
#include "tools/JawsTool.h"
#include "tools/PlasterTool.h"
#include "tools/PolishTool.h"
#include "tools/SnappingTool.h"
#include "tools/ThermometerTool.h"

namespace {

using Q = QuestEnum;
using T = ToolsEnum;

// The order is the order of the care ids: enterCounted casts the value to int and opens that room,
// so PUPPY is 0 and BEAR is 5.
enum Pet { PUPPY, KITTY, PONY, BUNNY, CHIPMUNK, BEAR };

// Counts the pet's own frames: the one thing a frame that ends early leaves out.
struct FrameCount {
  long frames = 0;
};

// Wraps a pet class without changing its behaviour: the update is counted and then passed on. A
// frame in which the state skips the pet leaves the counter as it was.
template <class P>
class Counted : public P, public FrameCount {
 public:
  using P::P;
  void update(double dt) override {
    ++frames;
    P::update(dt);
  }
};

// Gives the level a factory in place of the pet's usual class; the inherited constructor takes the
// same view clip.
template <class P>
CareLevel::CharacterClass counted() {
  return [](std::shared_ptr<rt::Clip> view) { return rt::create<Counted<P>>(std::move(view)); };
}

// The table is built once, on first use. A pet missing from it makes at() throw, so a new Pet
// value needs its entry here.
const CareLevel::CharacterClass& countedClass(Pet pet) {
  static const std::map<Pet, CareLevel::CharacterClass> classes = {
      {PUPPY, counted<PuppyCharacter>()},       {KITTY, counted<KittyCharacter>()},
      {PONY, counted<PonyCharacter>()},         {BUNNY, counted<BunnyCharacter>()},
      {CHIPMUNK, counted<ChipmunkCharacter>()}, {BEAR, counted<BearCharacter>()},
  };
  return classes.at(pet);
}

// Every quest a tool in hand may name for the pet's hint circles.
const char* const hintQuests[] = {Q::QUEST_EYE_WIPE,  Q::QUEST_CREAM,     Q::QUEST_DISINFECTION,
                                  Q::QUEST_EYE_DROPS, Q::QUEST_INJECTION, Q::QUEST_PLASTERS,
                                  Q::QUEST_XRAY,      Q::QUEST_CAGE,      Q::QUEST_BANDAGES,
                                  Q::QUEST_POLISH,    Q::QUEST_HOOVES,    Q::QUEST_THERMO,
                                  Q::QUEST_SPRAY,     Q::QUEST_WET,       Q::QUEST_BUBBLES};

// The room of a pet whose own frames are counted, with one extra hint circle per quest, so the
// quest a frame names shows as the one circle that starts to pulse.
class CareToolDispatchTest : public CareRoomTest {
 protected:
  // The room is first entered with its usual pet, because the replacement takes over that pet's
  // view and position. Changing to the same state afterwards enters it again with the counted pet
  // in place. The helper component is fetched only then, so that the probes are registered with
  // the new pet and not with the one replaced.
  void enterCounted(Pet pet) {
    enterRoom(static_cast<int>(pet));
    level->setCharacter(countedClass(pet), level->characterView(), level->characterX(),
                        level->characterY());
    level->fsm.changeState(state);
    probes.clear();
    const auto helper = component<HelperComponent>(T::HELPER_COMPONENT);
    ASSERT_NE(helper, nullptr);
    for (const char* quest : hintQuests) {
      auto probe = namedClip(std::string("probe ") + quest);
      probe->setId(probe->name());
      // Starts hidden, so a probe found visible later has been shown by the helper.
      probe->setVisible(false);
      helper->registerHelper(probe, quest);
      probes[quest] = probe;
    }
  }
  // The reference cast throws when the pet is not a counted one, so this may be called only after
  // enterCounted.
  long petFrames() { return dynamic_cast<FrameCount&>(pet()).frames; }
  // The quest whose circles pulse now; none when no probe shows.
  std::string pulsing() const {
    // Reads visibility alone: a probe that was shown and not hidden again still counts, even if no
    // tool is out any more. Should several be visible, the first in the map's key order is
    // returned.
    for (const auto& [quest, probe] : probes)
      if (probe->visible()) return quest;
    return Q::QUEST_NONE;
  }

  // The shelf hands the tool over as a press on its item does, the finger down in the room.
  void take(const std::string& key) {
    // The finger has to be down before the item is dispatched, since the tool is then carried by a
    // held finger. Both host calls come before the dispatch, so their frames run without the new
    // tool.
    const rt::Point finger{500, 700};
    host->move(finger);
    host->press(finger);
    level->menuClicked.dispatch(key);
    held = tool(key);
  }
  // Moves the finger so that the spot the tool works with comes over the target: once to measure
  // where that spot sits from the finger, once more to bring it there.
  void carry(const std::function<rt::Point()>& spot, rt::Point target) {
    // With the finger at (500, 700), the spot at (480, 650) and the target at (300, 200), the spot
    // sits 20 left of and 50 above the finger, so the finger goes to (320, 250). The second pass
    // measures again and makes up for a tool that shifted against the finger during the first
    // move.
    for (int i = 0; i < 2; ++i) {
      const rt::Point at = spot();
      const rt::Point finger = host->stage()->pointer();
      host->move({target.x - (at.x - finger.x), target.y - (at.y - finger.y)});
    }
  }
  void carryPointTo(rt::Point target) {
    carry([this] { return rt::Point(held->getPoint()); }, target);
  }
  // Needs an ArtTool in hand. The hotspot is fetched once, but its centre is measured anew in each
  // pass of carry, as it moves with the tool.
  void carryHotspotTo(rt::Point target) {
    const auto hotspot = std::dynamic_pointer_cast<ArtTool>(held)->getHotspot();
    carry([hotspot] { return centreOf(*hotspot); }, target);
  }
  // Rubs the tool's point to and fro over the target for a number of frames.
  void rubOver(rt::Point target, int frames = 20) {
    // Once the point is on the target, the finger swings between 6 units right and 6 units left of
    // where it stopped, so from the second move on it covers 12 units a frame. A still tool would
    // not do: the towel and the eye wipe clean only while moving.
    carryPointTo(target);
    const rt::Point finger = host->stage()->pointer();
    for (int i = 0; i < frames; ++i)
      host->move({finger.x + (i % 2 == 0 ? 6 : -6), finger.y});
  }

  // A part of the pet's art by name, searched through all of it.
  std::shared_ptr<rt::DisplayObject> part(const std::string& name) const {
    return find(*level->character(), name);
  }
  // The point of the part's drawn shape nearest the middle of its box.
  rt::Point centreOfPart(const std::string& name) const {
    // Tries the part's box in steps of 2 units and keeps the hit with the smallest squared
    // distance to the middle. The middle itself may lie in a gap of the drawn shape, where a
    // tool's contact test would miss. It is returned only as a fallback, when no tried point hits.
    const auto found = part(name);
    EXPECT_NE(found, nullptr) << name;
    if (!found) return {};
    const auto box = found->getBounds(nullptr);
    const rt::Point middle = centreOf(*found);
    rt::Point best = middle;
    double nearest = -1;
    for (double y = box.y; y <= box.y + box.height; y += 2)
      for (double x = box.x; x <= box.x + box.width; x += 2) {
        const double d = (x - middle.x) * (x - middle.x) + (y - middle.y) * (y - middle.y);
        // A negative nearest means no hit so far, so the first hit is taken at whatever distance.
        // The cheap comparison comes first and spares the shape test for points that could not
        // win.
        if ((nearest < 0 || d < nearest) && ToolContact::shapeTest(*found, {x, y})) {
          nearest = d;
          best = {x, y};
        }
      }
    return best;
  }
  // Goes depth first: a child's own name is compared before its descendants, and those before the
  // next sibling. With equal names the first in that order wins; the container passed in is not
  // compared itself.
  static std::shared_ptr<rt::DisplayObject> find(const rt::Container& in, const std::string& name) {
    for (int i = 0; i < in.numChildren(); ++i) {
      const auto child = in.getChildAt(i);
      if (child->name() == name) return child;
      if (const auto box = std::dynamic_pointer_cast<rt::Container>(child))
        if (auto deeper = find(*box, name)) return deeper;
    }
    return nullptr;
  }

  // A spot as large as the screen, for bringing a condition to its end without a tool.
  std::shared_ptr<rt::Shape> everywhere() {
    // Made on first use and kept for the rest of the test. It covers the fixture's 1024 x 768
    // stage and stays invisible, as it serves only as a contact area.
    if (!screen) {
      screen = std::make_shared<rt::Shape>();
      screen->addPath().rect(0, 0, 1024, 768).fill = rt::Paint::solid(0x808080);
      screen->setVisible(false);
      host->stage()->addChild(screen);
    }
    return screen;
  }
  // Calls the rub at every few units over the pet until it reports the condition gone.
  void rubAll(const std::function<void(rt::Point)>& rub, const std::function<bool()>& done) {
    // The box is measured once and walked in steps of 6 units. The condition is asked only between
    // passes, so a pass once begun is finished. After 20 passes it gives up silently, which is why
    // the callers assert the result themselves.
    const auto box = level->character()->getBounds(nullptr);
    for (int pass = 0; pass < 20 && !done(); ++pass)
      for (double y = box.y; y < box.y + box.height; y += 6)
        for (double x = box.x; x < box.x + box.width; x += 6)
          rub({x, y});
  }
  // Each spot is first marked washable, so that one wash over the whole screen reaches them all.
  // The 0.7 s wait runs 42 frames before the dirt is required to be gone.
  void washAllDirt() {
    const auto wetting = component<WettingComponent>(T::WETTING_COMPONENT);
    for (auto& spot : wetting->getDirtiness())
      spot.isWashable = true;
    wetting->doWash(*everywhere());
    wait(0.7);
    ASSERT_TRUE(wetting->getDirtComplete());
  }
  void dryAll() {
    const auto wetting = component<WettingComponent>(T::WETTING_COMPONENT);
    rubAll([&](rt::Point p) { wetting->doWipe(p); }, [&] { return wetting->getWetComplete(); });
    ASSERT_TRUE(wetting->getWetComplete());
  }
  // The loop stops on getComplete, but the check afterwards asks for getHealed, the condition the
  // bandage rows rely on.
  void healInfection() {
    const auto infection = component<InfectionComponent>(T::INFECTION_COMPONENT);
    rubAll([&](rt::Point p) { infection->doHeal(p); }, [&] { return infection->getComplete(); });
    ASSERT_TRUE(infection->getHealed());
  }
  // Everything the bunny must be rid of before it takes its pill.
  void readyForThePill() {
    // The loops that snap the cage and pull the thistles stop after ten rounds, so a condition
    // that never ends fails the final check instead of hanging the test. Drying comes after
    // washing, because the wash is what wets the fur.
    const auto cage = component<CageComponent>(T::CAGE_COMPONENT);
    for (int i = 0; i < 10 && !cage->getComplete(); ++i)
      cage->doSnap(*everywhere());
    const auto eyes = component<EyeDropsComponent>(T::EYE_DROPS_COMPONENT);
    // The order matters: this call is given the spot to act on, while doSnap takes no argument and
    // acts on what was found here. The thistles below go the same way, pulled first and then
    // removed.
    eyes->canUseDrops(*everywhere());
    eyes->doSnap();
    const auto thistles = component<ThistlesComponent>(T::THISTLES_COMPONENT);
    for (int i = 0; i < 10 && !thistles->thistlesRemoved(); ++i) {
      thistles->pullThistles(*everywhere());
      thistles->removeThistle();
    }
    const auto wipe = component<WipingComponent>(T::EYE_WIPE_COMPONENT);
    rubAll([&](rt::Point p) { wipe->doWipe(p); }, [&] { return wipe->getComplete(); });
    washAllDirt();
    dryAll();
    ASSERT_TRUE(cage->getComplete() && eyes->getComplete() && thistles->thistlesRemoved() &&
                wipe->getComplete());
  }
  // Brings the chipmunk to the point where its bandages can be laid: bones fixed and blisters
  // creamed, each in at most ten rounds.
  void readyForTheBandages() {
    const auto bones = component<XrayComponent>(T::XRAY_COMPONENT);
    for (int i = 0; i < 10 && !bones->areBonesFixed(); ++i)
      bones->completeXray();
    const auto cream = component<CreamComponent>(T::CREAM_COMPONENT);
    for (int i = 0; i < 10 && !cream->getComplete(); ++i)
      cream->applyCream(*everywhere());
    ASSERT_TRUE(bones->areBonesFixed() && cream->getComplete());
  }
  // The colour or the plaster chosen in the console: the tool takes its piece under the finger.
  void chooseColour() {
    // Needs the bandage tool already in hand, so the rows call this in touch and not in prepare.
    // The choice is set before activate, which makes the tool take up its piece.
    std::static_pointer_cast<BandageTool>(held)->colorSelected = true;
    held->activate();
  }
  void choosePlaster() {
    std::static_pointer_cast<PlasterTool>(held)->setPlaster("plaster_view_0");
    held->activate();
  }
  bool animating() const { return held->isAnimating; }
  // The counter is shared with the listener, so it stays valid for as long as the signal keeps the
  // listener, even after the caller has dropped its own pointer.
  template <class S>
  std::shared_ptr<int> countOf(S& signal) {
    auto n = std::make_shared<int>(0);
    signal.add([n](const std::string&) { ++*n; });
    return n;
  }

  std::map<std::string, std::shared_ptr<rt::Clip>> probes;
  // Kept after the tool is put away, so a test can still read its flags and compare it with the
  // current tool, which is null by then.
  std::shared_ptr<GenericTool> held;
  std::shared_ptr<rt::Shape> screen;
};

using Act = std::function<void()>;

// One line of the dispatch table. Prepare runs in the fresh room before the tool is taken, touch
// runs with the tool in hand, and treated is asked after one more frame.
struct Row {
  Pet pet;
  const char* tool;
  // The quest whose circles pulse while the tool is over its spot.
  const char* hint;
  // True when the frame must stop before the pet's own update, so the counter stands still; false
  // when it must rise by exactly one.
  bool endsFrame;
  Act prepare;
  Act touch;
  std::function<bool()> treated;
  const char* what;
};

TEST_F(CareToolDispatchTest, EveryToolTreatsItsConditionNamesItsCirclesAndEndsOrGoesOn) {
  // The table is built before any row runs, so the lambdas capture this pointer by reference and
  // see the counter that a row's prepare puts in it later.
  std::shared_ptr<int> reports;
  const Act none = [] {};
  const Row rows[] = {
      {PUPPY, T::SPONGE_TOOL, Q::QUEST_NONE, true, none,
       [this] { carryPointTo(centreOfPart("showerHotspot")); },
       [this] {
         return !component<ShoweringComponent>(T::BATHING_COMPONENT)->getBubbles().empty();
       },
       "a bubble on the fur"},
      {PUPPY, T::SHOWER_TOOL, Q::QUEST_NONE, true, none,
       [this] {
         carryHotspotTo(centreOfPart("wetness_0"));
         frames(10);
       },
       [this] { return part("wetness_0")->alpha() > 0; }, "the fur under it wet"},
      {PUPPY, T::TOWEL_TOOL, Q::QUEST_NONE, true,
       [this] {
         // The towel needs wet fur to work on, so the pet is washed and given 42 frames to get wet
         // before the tool is taken.
         component<WettingComponent>(T::WETTING_COMPONENT)->doWash(*everywhere());
         wait(0.7);
       },
       [this] { rubOver(centreOfPart("wetness_0")); },
       [this] { return part("wetness_0")->alpha() < 1; }, "the wet fur dried"},
      {BEAR, T::BLOWER_TOOL, Q::QUEST_NONE, true, none,
       [this] {
         carryPointTo(centreOfPart("frostHotspot"));
         frames(4);
       },
       [this] { return part("frost")->alpha() < 1; }, "the frost melting"},
      {BEAR, T::HAMMER_TOOL, Q::QUEST_NONE, true, none,
       [this] {
         carryPointTo({600, 400});
         // A child's swipe: 600 units a second for a fifth of a second.
         for (int i = 0; i < 12; ++i)
           moveTo({host->stage()->pointer().x - 10, 400});
       },
       [this] { return animating(); }, "a swing"},
      {BUNNY, T::EYE_WIPE_TOOL, Q::QUEST_EYE_WIPE, false, none,
       [this] { rubOver(centreOfPart("eyeRheum_0")); },
       [this] { return part("eyeRheum_0")->alpha() < 1; }, "the rheum wiped"},
      {PUPPY, T::THERMO_TOOL, Q::QUEST_NONE, true, none,
       [this] {
         const auto thermo = std::static_pointer_cast<ThermometerTool>(held);
         carry([thermo] { return thermo->getHotspotPoint(); }, centreOfPart("mouthHotspot"));
       },
       [this] { return animating() && pet().checkQuest(Q::QUEST_THERMO); }, "the reading started"},
      {BUNNY, T::PILL_TOOL, Q::QUEST_NONE, true, [this] { readyForThePill(); },
       [this] { carryPointTo(centreOfPart("mouthHotspot")); }, [this] { return animating(); },
       "the pill flying to the mouth"},
      {BUNNY, T::POOP_BIN_TOOL, Q::QUEST_NONE, true,
       [this] { component<PillComponent>(T::PILL_COMPONENT)->pillTaken = true; },
       [this] { carryPointTo(centreOfPart("poopHotspot")); }, [this] { return animating(); },
       "the droppings bagged"},
      {PUPPY, T::FLEA_SPRAY_TOOL, Q::QUEST_NONE, false, none,
       [this] { carryHotspotTo(centreOfPart("fleasHotspot")); },
       [this] {
         const auto fleas = component<FleasComponent>(T::FLEAS_COMPONENT);
         return fleas->sprayed && fleas->tutDone;
       },
       "the fleas sprayed"},
      {CHIPMUNK, T::CREAM_TOOL, Q::QUEST_CREAM, false,
       [this, &reports] {
         // The listener is added before the tool is taken, so the one report expected after the
         // touch can come only from the tool.
         reports = countOf(component<CreamComponent>(T::CREAM_COMPONENT)->creamDone);
       },
       [this] { carryHotspotTo(centreOfPart("cream_0")); }, [&reports] { return *reports == 1; },
       "a blister creamed"},
      {PONY, T::SHINE_SPRAY_TOOL, Q::QUEST_NONE, false, none,
       [this] { carryHotspotTo(centreOfPart("shineHotspot")); },
       [this] {
         const auto shine = component<ShineComponent>(T::SHINE_COMPONENT);
         return shine->sprayed && shine->tutDone && !shine->getStars().empty();
       },
       "the coat sprayed and twinkling"},
      {KITTY, T::STRAIGHTENER_TOOL, Q::QUEST_NONE, true, none,
       [this] {
         carryHotspotTo(centreOfPart("whisker_0"));
         frames(20);
       },
       [this] { return part("whisker_0")->scaleX() > 1; }, "a whisker stretching"},
      {PUPPY, T::DISINFECTION_TOOL, Q::QUEST_DISINFECTION, false, none,
       [this] { carryPointTo(centreOfPart("infection_0")); },
       [this] { return part("infection_0")->alpha() < 1; }, "the infection cleaned"},
      {BUNNY, T::EYE_DROPS_TOOL, Q::QUEST_EYE_DROPS, false, none,
       [this] { carryHotspotTo(centreOfPart("eyeHotspot_0")); },
       [this] { return component<EyeDropsComponent>(T::EYE_DROPS_COMPONENT)->getComplete(); },
       "the drops given"},
      {CHIPMUNK, T::COOLER_TOOL, Q::QUEST_DISINFECTION, false, none,
       [this] { carryPointTo(centreOfPart("eyeHotspot")); },
       [this] { return animating() && pet().checkQuest(Q::QUEST_DISINFECTION); },
       "the cold pack on the black eye"},
      {PUPPY, T::SERINGE_TOOL, Q::QUEST_INJECTION, false, none,
       [this] { carryPointTo(centreOfPart("wound_0")); }, [this] { return animating(); },
       "the injection"},
      {PUPPY, T::BANDAGE_TOOL, Q::QUEST_NONE, true, [this] { healInfection(); },
       [this] {
         chooseColour();
         carryPointTo(centreOfPart("bandagesHotspot"));
       },
       [this] {
         return std::static_pointer_cast<rt::Container>(part("bandagesContainer"))->numChildren() >
                0;
       },
       "a bandage piece laid"},
      {CHIPMUNK, T::MULTIPLE_BANDAGE_TOOL, Q::QUEST_NONE, true,
       [this, &reports] {
         // The bones and the cream are dealt with before counting starts, so the counter holds
         // bandaging reports alone.
         readyForTheBandages();
         reports = countOf(
             component<ChipBandagesComponent>(T::MULTIPLE_BANDAGES_COMPONENT)->bandagingDone);
       },
       [this] {
         chooseColour();
         carryPointTo(centreOfPart("bandagesHotspot_0"));
       },
       [&reports] { return *reports == 1; }, "a neck bandage piece laid"},
      {PONY, T::PLASTER_TOOL, Q::QUEST_PLASTERS, true,
       [this, &reports] {
         reports = countOf(component<PlastersComponent>(T::PLASTERS_COMPONENT)->bandagingDone);
       },
       [this] {
         choosePlaster();
         // The plaster is first carried to a point below the pet and held for two frames, so that
         // it comes to the wound from outside like one dragged there.
         carryPointTo({500, 650});
         frames(2);
         carryPointTo(centreOfPart("wound_0"));
       },
       [&reports] { return *reports == 1; }, "a plaster laid"},
      {KITTY, T::XRAY_TOOL, Q::QUEST_XRAY, false,
       [this, &reports] {
         reports = countOf(component<XrayComponent>(T::XRAY_COMPONENT)->xrayDone);
       },
       [this] { carryPointTo(centreOfPart("xrayHotspot")); },
       [this, &reports] { return *reports == 1 && animating(); }, "a bone x-rayed"},
      {KITTY, T::PLIER_TOOL, Q::QUEST_NONE, false, none,
       [this] { carryHotspotTo(centreOfPart("thistles_0")); },
       [this] { return !std::static_pointer_cast<JawsTool>(held)->opened; },
       "the pliers closed on a thistle"},
      {BUNNY, T::CAGE_TOOL, Q::QUEST_CAGE, false,
       [this, &reports] {
         reports = countOf(component<CageComponent>(T::CAGE_COMPONENT)->unlockDone);
       },
       [this] { carryHotspotTo(centreOfPart("lockHotspot_0")); },
       [&reports] { return *reports == 1; }, "a lock cut"},
      {PONY, T::POLISH_TOOL, Q::QUEST_NONE, true, [this] { washAllDirt(); },
       [this] { carryHotspotTo(centreOfPart("hooves_0")); }, [this] { return animating(); },
       "the lens over a hoof"},
      {BEAR, T::AEROSOL_TOOL, Q::QUEST_NONE, false, none, [this] { frames(3); },
       [] { return true; }, "nothing of the stage's own"},
      {PUPPY, T::CLOTHES_TOOL, Q::QUEST_NONE, false, none, [this] { frames(3); },
       [] { return true; }, "nothing of the stage's own"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.tool) + ": " + row.what);
    enterCounted(row.pet);
    // A fatal check inside a helper leaves only that helper. Without this test the row would go on
    // in a room that was not set up.
    if (HasFatalFailure()) return;
    row.prepare();
    if (HasFatalFailure()) return;
    // Some rows have already run frames while preparing, 42 for a wash, and still none of them may
    // have reached the pet.
    EXPECT_EQ(petFrames(), 0) << "no tool, no frame of the pet's own";
    take(row.tool);
    ASSERT_EQ(currentTool(), held);
    row.touch();
    // Read after the touch, so that exactly one frame is judged, with the tool resting at its
    // spot; the frames of the way there may differ.
    const long before = petFrames();
    frames(1);
    ASSERT_EQ(currentTool(), held) << "still in hand";
    EXPECT_TRUE(row.treated());
    EXPECT_EQ(petFrames() - before, row.endsFrame ? 0 : 1) << "the pet's own frame";
    EXPECT_EQ(pulsing(), row.hint);
  }
}

TEST_F(CareToolDispatchTest, WithNoToolInHandOnlyTheHintHandCountsDown) {
  enterCounted(PUPPY);
  auto hints = std::make_shared<int>(0);
  state->getTutorial()->tutorialNeeded.add([hints] { ++*hints; });
  // Runs 186 frames, six more than the 180 of the 3 s limit, so the hint has come once and has had
  // no time to come again.
  wait(3.1);
  EXPECT_EQ(*hints, 1) << "the idle hint comes 3 s after entry";
  EXPECT_EQ(petFrames(), 0);

  take(T::DISINFECTION_TOOL);
  frames(3);
  EXPECT_EQ(petFrames(), 3);
  lift();
  ASSERT_EQ(currentTool(), nullptr) << "put away";
  // Read after lift, whose own frame still belongs to putting the tool away.
  const long before = petFrames();
  frames(30);
  EXPECT_EQ(petFrames(), before) << "nothing pulses once the tool is put away";
  EXPECT_EQ(pulsing(), Q::QUEST_DISINFECTION) << "only what pulsed while it was out";
}

// A child's swipe across the ice breaks it; a tap or a slow drag does not. On this stage a design
// unit is a pixel and a move is a frame of 1/60 s.
TEST_F(CareToolDispatchTest, TheHammerSwingsAtAChildsSwipeNotAtATapOrASlowDrag) {
  enterCounted(BEAR);
  take(T::HAMMER_TOOL);
  const auto hammer = std::static_pointer_cast<HammerTool>(held);
  const rt::Point ice = centreOfPart("iceHotspot");
  // The hotspot starts 60 units right of the ice's middle, so a stroke of 120 units to the left
  // crosses it and ends 60 units on the other side.
  carryHotspotTo({ice.x + 60, ice.y});
  wait(1);
  ASSERT_FALSE(hammer->isAnimating);
  // Across the ice and back at the speed, units a second, for the time.
  const auto stroke = [this](double speed, double seconds, double direction) {
    const auto moves = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < moves; ++i) {
      const rt::Point at = host->stage()->pointer();
      host->move({at.x + direction * speed / 60, at.y});
    }
  };
  // At 200 units a second for 0.6 s this is 36 moves of 3.3 units. It covers the same 120 units as
  // the fast stroke further down, so speed is what tells the two apart.
  stroke(200, 0.6, -1);
  stroke(200, 0.6, 1);
  EXPECT_FALSE(hammer->isAnimating) << "a slow drag over the ice";
  const rt::Point at = host->stage()->pointer();
  // A single jump of 12 units is quicker than the swipe, 720 units a second, but lasts one frame
  // only. Speed without length must not start a swing.
  host->move({at.x - 12, at.y});
  frames(10);
  EXPECT_FALSE(hammer->isAnimating) << "a tap's twitch";
  EXPECT_FALSE(pet().checkQuest(Q::QUEST_ICEBERG));
  stroke(600, 0.2, -1);
  EXPECT_TRUE(hammer->isAnimating) << "a swipe of 600 units a second";
  EXPECT_GT(hammer->getIceBurst()->emitter()->particles().size(), 0u) << "the ice crumbles";
  // The first swing is already made, so two more follow. The stroke back to the right falls within
  // the running swing and must not count; the 0.6 s wait lets that swing end before the next
  // stroke to the left.
  for (int swing = 1; swing < 3; ++swing) {
    stroke(600, 0.2, 1);
    EXPECT_FALSE(pet().checkQuest(Q::QUEST_ICEBERG)) << "a stroke during the swing counts nothing";
    wait(0.6);
    stroke(600, 0.2, -1);
  }
  frames(1);
  EXPECT_TRUE(pet().checkQuest(Q::QUEST_ICEBERG)) << "three swings break the ice";
  EXPECT_EQ(petFrames(), 0);
}

TEST_F(CareToolDispatchTest, ATowelOrEyeWipeHeldStillPausesItsSoundAndWipesNothing) {
  struct Case {
    Pet pet;
    const char* tool;
    const char* spot;
  };
  const Case cases[] = {{PUPPY, T::TOWEL_TOOL, "wetness_0"},
                        {BUNNY, T::EYE_WIPE_TOOL, "eyeRheum_0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    enterCounted(c.pet);
    // The towel needs wet fur, so a pet that has this component is washed first; for the eye wipe
    // the wash changes nothing that is measured.
    if (const auto wetting = component<WettingComponent>(T::WETTING_COMPONENT)) {
      wetting->doWash(*everywhere());
      wait(0.7);
    }
    take(c.tool);
    // Only four strokes, to leave the spot half wiped: it must have faded below 1 but stay above
    // 0.5, or the later check that nothing more is wiped would prove little.
    rubOver(centreOfPart(c.spot), 4);
    const auto spot = part(c.spot);
    const double alpha = spot->alpha();
    ASSERT_LT(alpha, 1) << "rubbing wipes";
    ASSERT_GT(alpha, 0.5);
    const auto pauses = [this] {
      int n = 0;
      for (const auto& e : sound->events())
        n += e.action == rt::RecordingBackend::Action::Pause && e.key == "sound.wipe" ? 1 : 0;
      return n;
    };
    const int before = pauses();
    frames(1);
    EXPECT_EQ(pauses(), before + 1) << "still: the wipe sound pauses";
    frames(5);
    // Exact equality is meant here: with no wiping the value is not touched at all, so no rounding
    // can creep in.
    EXPECT_EQ(spot->alpha(), alpha) << "and nothing is wiped";
  }
}

TEST_F(CareToolDispatchTest, ThePoopBagBeforeThePillDoesNothingAndEndsTheFrame) {
  enterCounted(BUNNY);
  take(T::POOP_BIN_TOOL);
  carryPointTo(centreOfPart("poopHotspot"));
  // The table's row for this tool sets pillTaken first and sees the bag animate at this same spot;
  // here that step is left out and nothing may start.
  frames(10);
  EXPECT_FALSE(held->isAnimating);
  EXPECT_FALSE(pet().checkQuest(Q::QUEST_POOP));
  EXPECT_EQ(petFrames(), 0);
}

TEST_F(CareToolDispatchTest, ABandageWithoutItsColourEndsEveryFrameWhateverItTouches) {
  enterCounted(PUPPY);
  // With the infection healed, the colour is the one thing still lacking, so the empty container
  // below can be put down to that.
  healInfection();
  take(T::BANDAGE_TOOL);
  const auto laid = std::static_pointer_cast<rt::Container>(part("bandagesContainer"));
  // One point lies on the bandage spot and one off it, as the frame must end early in both cases.
  for (const rt::Point at : {centreOfPart("bandagesHotspot"), rt::Point{500, 600}}) {
    carryPointTo(at);
    frames(5);
  }
  EXPECT_EQ(laid->numChildren(), 0);
  EXPECT_EQ(petFrames(), 0);
  EXPECT_EQ(pulsing(), Q::QUEST_NONE);
}

TEST_F(CareToolDispatchTest, AnEmptyPlasterToolEndsTheFrameAndADroppedPlasterIsThrownAwayAfter2s) {
  enterCounted(PONY);
  take(T::PLASTER_TOOL);
  frames(5);
  EXPECT_EQ(petFrames(), 0) << "no plaster in hand";
  choosePlaster();
  carryPointTo({500, 650});
  frames(2);
  EXPECT_EQ(pulsing(), Q::QUEST_PLASTERS) << "a plaster in hand shows the wounds";
  lift();
  const auto plaster = std::static_pointer_cast<PlasterTool>(held);
  ASSERT_TRUE(plaster->isIdle) << "let go off the wounds, it waits";
  // 114 frames pass here and 12 more below, so the limit of 120 falls between the two checks.
  wait(1.9);
  EXPECT_EQ(currentTool(), held);
  wait(0.2);
  EXPECT_EQ(currentTool(), nullptr) << "2 s without a press throw it away";
  EXPECT_TRUE(plaster->isDisposable);
}

// The frames a waiting tool lay idle before it was put away.
class WaitingToolTest : public CareToolDispatchTest {
 protected:
  // A frame counts only if the tool is idle and still in hand after it, so the frame that puts it
  // away is left out and a tool dropped at once gives 0. The cap of 600 frames, 10 s, keeps a tool
  // that never leaves from hanging the test.
  long idleFramesUntilPutAway(const std::function<bool()>& isIdle) {
    long n = 0;
    for (int frame = 0; frame < 600 && currentTool() == held; ++frame) {
      frames(1);
      if (currentTool() == held && isIdle()) ++n;
    }
    return n;
  }
  // The file drawn leftwards across the magnified part until the polish, its three strokes made,
  // starts to wait; the frame it does so is the last run.
  void polishThrice() {
    const auto polish = std::static_pointer_cast<PolishTool>(held);
    const auto file = polish->getView()->getChildByName("pile");
    double x = -45;
    for (int frame = 0; frame < 20 * 30 && !polish->isIdle; ++frame) {
      // The file is moved every 30 frames, through x -45, -85, -125, -165, -205 and -245. The next
      // step would be -285, beyond -280, so it starts again at -45. At most 20 placements are
      // made.
      if (frame % 30 == 0) {
        file->setPosition(x, -20);
        x = x - 40 < -280 ? -45 : x - 40;
      }
      frames(1);
    }
  }
};

TEST_F(WaitingToolTest, TheSyringeWaits2sUnlessItsInjectionWasTheLast) {
  struct Case {
    Pet pet;
    long idleFrames;
    const char* why;
  };
  // 120 frames are 2 s at 60 frames a second. The checks below allow one frame either way, for the
  // frame in which the waiting begins.
  const Case cases[] = {{PUPPY, 120, "wounds left: the full wait"},
                        {KITTY, 0, "its one wound done: put away in the first waiting frame"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    enterCounted(c.pet);
    take(T::SERINGE_TOOL);
    carryPointTo(centreOfPart("wound_0"));
    const auto syringe = std::static_pointer_cast<SnappingTool>(held);
    ASSERT_TRUE(syringe->isAnimating);
    const long idle = idleFramesUntilPutAway([&] { return syringe->isIdle; });
    EXPECT_GE(idle, c.idleFrames - 1);
    EXPECT_LE(idle, c.idleFrames + 1);
    EXPECT_EQ(currentTool(), nullptr);
    if (c.pet == PUPPY) {
      // The component is asked directly at the second wound; a true answer shows that the first
      // injection no longer blocks another one.
      EXPECT_TRUE(component<InjectionComponent>(T::INJECTION_COMPONENT)
                      ->doInjection(centreOfPart("wound_1")))
          << "put away, the syringe may inject again";
    }
  }
}

TEST_F(WaitingToolTest, ThePolishWaitsOnThePonysHoovesButNotOnceTheChipmunksTeethAreDone) {
  struct Case {
    Pet pet;
    const char* part;
    long idleFrames;
  };
  const Case cases[] = {{PONY, "hooves_0", 120}, {CHIPMUNK, "fixedMouth", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    enterCounted(c.pet);
    // The polish row of the dispatch table also washes the dirt off before the lens is used.
    washAllDirt();
    take(T::POLISH_TOOL);
    const auto polish = std::static_pointer_cast<PolishTool>(held);
    carryHotspotTo(centreOfPart(c.part));
    ASSERT_TRUE(polish->isAnimating) << "the lens over the part";
    // Gives the lens 72 frames after it starts animating before the file inside it is moved.
    wait(1.2);
    polishThrice();
    // The polish is already idle when polishThrice returns, so its first waiting frame may be
    // missing from this count; the tolerance of one frame covers that.
    const long idle = idleFramesUntilPutAway([&] { return polish->isIdle; });
    EXPECT_GE(idle, c.idleFrames - 1);
    EXPECT_LE(idle, c.idleFrames + 1);
    EXPECT_EQ(currentTool(), nullptr);
  }
}

}  // namespace
