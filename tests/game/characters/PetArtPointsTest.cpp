#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../InkProbe.h"
#include "CarePetStageTest.h"
#include "characters/BearCharacter.h"
#include "characters/BunnyCharacter.h"
#include "characters/ChipmunkCharacter.h"
#include "characters/KittyCharacter.h"
#include "characters/PonyCharacter.h"
#include "characters/PuppyCharacter.h"
#include "components/ToolContact.h"
#include "components/charactercomps/BandagesComponent.h"
#include "components/charactercomps/PlastersComponent.h"
#include "data/ToolsEnum.h"
#include "mobile/utils/AssetFactory.h"
#include "runtime/display/Container.h"

namespace {

struct Pet {
  const char* name;
  CarePetStageTest::Make make;
  const PetTable& table;
};

const std::vector<Pet>& pets() {
  static const std::vector<Pet> all{
      {"puppy", CarePetStageTest::maker<PuppyCharacter>(), PuppyCharacter::table()},
      {"kitty", CarePetStageTest::maker<KittyCharacter>(), KittyCharacter::table()},
      {"pony", CarePetStageTest::maker<PonyCharacter>(), PonyCharacter::table()},
      {"bunny", CarePetStageTest::maker<BunnyCharacter>(), BunnyCharacter::table()},
      {"chipmunk", CarePetStageTest::maker<ChipmunkCharacter>(), ChipmunkCharacter::table()},
      {"bear", CarePetStageTest::maker<BearCharacter>(), BearCharacter::table()},
  };
  return all;
}

// The parts whose origin the pet hands a tool to snap onto, and whose middle its stars burst
// from: numbered series and single parts, wherever in the look they are.
const char* const kSeries[] = {"wound_",          "infection_", "blister_",     "cream_",
                               "dirt_",           "wetness_",   "thistles_",    "eyeRheum_",
                               "eyeHotspot_",     "hooves_",    "lockHotspot_", "xrayHotspot_",
                               "bandagesHotspot_"};
const char* const kSingles[] = {"eyeHotspot", "mouthHotspot", "fixedMouth", "poopHotspot",
                                "bandagesHotspot"};

void collect(const std::shared_ptr<rt::DisplayObject>& object, const std::string& name,
             std::vector<std::shared_ptr<rt::DisplayObject>>& out) {
  const auto container = std::dynamic_pointer_cast<rt::Container>(object);
  if (!container) return;
  for (const auto& child : container->children()) {
    if (child->name() == name) out.push_back(child);
    collect(child, name, out);
  }
}

class PetArtPointsTest : public CarePetStageTest {
 protected:
  std::shared_ptr<CarePet> build(const Pet& pet) {
    host->stage()->removeChildren();
    return place(pet.make, pet.table.viewKey);
  }
  static std::shared_ptr<rt::DisplayObject> first(const CarePet& pet, const std::string& name) {
    std::vector<std::shared_ptr<rt::DisplayObject>> found;
    collect(pet.getChildAt(0), name, found);
    return found.empty() ? nullptr : found.front();
  }
  // Whether a point of the pet's space lies on the part: on its ink, or, for a part that draws
  // none (a hit area), inside its shape.
  static bool lies(const CarePet& pet, const rt::DisplayObject& part, rt::Point at) {
    const bool shown = part.visible();
    const_cast<rt::DisplayObject&>(part).setVisible(true);
    const bool ink = drawsInk(part);
    const bool on = ink ? inkNear(part, pet, at, 2)
                        : part.hitsShape(part.transformTo(&pet).inverted().apply(at));
    const_cast<rt::DisplayObject&>(part).setVisible(shown);
    return on;
  }
  // The part of the name, else the series name0, name1, … (or name_0, …) of it.
  static std::vector<std::shared_ptr<rt::DisplayObject>> named(const CarePet& pet,
                                                               const std::string& name) {
    if (auto one = first(pet, name)) return {one};
    std::vector<std::shared_ptr<rt::DisplayObject>> series;
    for (const std::string& stem : {name, name + "_"})
      for (int i = 0; i < 8; ++i)
        if (auto next = first(pet, stem + std::to_string(i))) series.push_back(next);
    return series;
  }
  static bool liesOnAny(const CarePet& pet,
                        const std::vector<std::shared_ptr<rt::DisplayObject>>& parts,
                        rt::Point at) {
    for (const auto& part : parts)
      if (lies(pet, *part, at)) return true;
    return false;
  }
  static rt::Point middle(const CarePet& pet, const rt::DisplayObject& part) {
    const rt::Rect b = part.getBounds(&pet);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  static rt::Point origin(const CarePet& pet, const rt::DisplayObject& part) {
    return part.transformTo(&pet).apply(rt::Point{0, 0});
  }
  // Where a part's middle lies in tool points (design units on the tools layer).
  static rt::Point toolPoint(const CarePet& pet, const rt::DisplayObject& part) {
    const rt::Point at = pet.localToGlobal(middle(pet, part));
    return {at.x / ToolContact::toStage({1, 1}).x, at.y / ToolContact::toStage({1, 1}).y};
  }
  // Whether the part adds anything to the pet's picture as it stands now.
  static bool shows(const CarePet& pet, const std::shared_ptr<rt::DisplayObject>& part) {
    const auto with = rt::renderToImage(pet, 520, 600, 0xFF9FD8F5);
    const bool shown = part->visible();
    part->setVisible(false);
    const auto without = rt::renderToImage(pet, 520, 600, 0xFF9FD8F5);
    part->setVisible(shown);
    return with->pixels != without->pixels;
  }
};

TEST_F(PetArtPointsTest, EverySpotsOriginAndMiddleLieOnItsOwnDrawing) {
  for (const auto& pet : pets()) {
    const auto built = build(pet);
    std::vector<std::string> names(std::begin(kSingles), std::end(kSingles));
    for (const char* prefix : kSeries)
      for (int i = 0; i < 8; ++i)
        names.push_back(prefix + std::to_string(i));
    for (const auto& name : names) {
      std::vector<std::shared_ptr<rt::DisplayObject>> found;
      collect(built->getChildAt(0), name, found);
      for (const auto& part : found) {
        EXPECT_TRUE(lies(*built, *part, origin(*built, *part)))
            << pet.name << ": " << name << "'s origin, where tools snap, is off it";
        EXPECT_TRUE(lies(*built, *part, middle(*built, *part)))
            << pet.name << ": " << name << "'s middle, where stars burst, is off it";
      }
    }
  }
}

TEST_F(PetArtPointsTest, EveryHintCircleLiesOnThePartItNames) {
  for (const auto& pet : pets()) {
    const auto built = build(pet);
    for (const auto& circle : pet.table.circles) {
      const auto ring = first(*built, circle.child);
      ASSERT_TRUE(ring) << pet.name << ": " << circle.child;
      std::string named = circle.id;
      for (const auto& id : pet.table.ids)
        if (id.id == circle.id) named = id.child;
      // Ids the components give their own parts.
      if (named == "bruise") named = "eyeHotspot";
      if (named.rfind("rheum_", 0) == 0) named = "eyeRheum_" + named.substr(6);
      const auto parts = this->named(*built, named);
      ASSERT_FALSE(parts.empty()) << pet.name << ": " << named;
      EXPECT_TRUE(liesOnAny(*built, parts, middle(*built, *ring)))
          << pet.name << ": " << circle.child << " is off " << named;
    }
  }
}

// Where the hint hand points for a tool lies on what that tool treats.
TEST_F(PetArtPointsTest, EveryHintTargetLiesOnWhatItsToolTreats) {
  struct Target {
    const char* hint;
    const char* on;
    // A group of small parts (the fleas) is aimed at as a whole: its box holds the hint.
    bool asGroup;
  };
  const Target targets[] = {
      {"mouthTutHotspot", "mouthHotspot", false}, {"sprayTutHotspot", "restingFleas", true},
      {"iceTutHotspot", "iceHotspot", false},     {"shineTutHotspot", "shineHotspot", false},
      {"poopTutHotspot", "poopHotspot", false},   {"whiskersTutHotspot", "whisker", false},
  };
  int checked = 0;
  for (const auto& pet : pets()) {
    const auto built = build(pet);
    for (const auto& t : targets) {
      const auto hint = first(*built, t.hint);
      if (!hint) continue;
      const auto parts = named(*built, t.on);
      ASSERT_FALSE(parts.empty()) << pet.name << ": " << t.on;
      const rt::Point at = middle(*built, *hint);
      const rt::Rect box = parts.front()->getBounds(built.get());
      const bool on = t.asGroup ? at.x >= box.x && at.x <= box.x + box.width && at.y >= box.y &&
                                      at.y <= box.y + box.height
                                : liesOnAny(*built, parts, at);
      EXPECT_TRUE(on) << pet.name << ": " << t.hint << " is off " << t.on;
      ++checked;
    }
  }
  EXPECT_GE(checked, 6);
}

// A plaster laid on a wound hides it: it covers it, turned as it is, and lies above it.
TEST_F(PetArtPointsTest, APlasterLaidOnAWoundHidesIt) {
  int checked = 0;
  for (const auto& pet : pets()) {
    const auto built = build(pet);
    const auto plasters = std::dynamic_pointer_cast<PlastersComponent>(
        built->getComponent(ToolsEnum::PLASTERS_COMPONENT));
    if (!plasters) continue;
    for (int i = 0;; ++i) {
      const auto wound = first(*built, "wound_" + std::to_string(i));
      if (!wound) break;
      ASSERT_TRUE(shows(*built, wound)) << pet.name << ": wound_" << i << " shows before";
      plasters->doBandaging(toolPoint(*built, *wound), AssetFactory::getAsset("plaster_view_0"));
      seconds(0.6);
      EXPECT_FALSE(shows(*built, wound))
          << pet.name << ": wound_" << i << " shows past its plaster";
      ++checked;
    }
  }
  EXPECT_GE(checked, 4);
}

// The bandage laid in its pieces hides the wound of the leg it wraps.
TEST_F(PetArtPointsTest, TheBandageLaidHidesTheWoundOfItsLeg) {
  struct Case {
    const char* pet;
    const char* wound;
  };
  const Case cases[] = {{"kitty", "bandageWound"}, {"pony", "bandageWound"}};
  for (const auto& c : cases) {
    const Pet* pet = nullptr;
    for (const auto& p : pets())
      if (std::string(p.name) == c.pet) pet = &p;
    ASSERT_TRUE(pet);
    const auto built = build(*pet);
    const auto bandages = std::dynamic_pointer_cast<BandagesComponent>(
        built->getComponent(ToolsEnum::BANDAGES_COMPONENT));
    ASSERT_TRUE(bandages) << c.pet;
    const auto wound = first(*built, c.wound);
    const auto area = first(*built, "bandagesHotspot");
    ASSERT_TRUE(wound && area) << c.pet;
    ASSERT_TRUE(shows(*built, wound)) << c.pet;
    const auto pieces = *bandages->getBandages();
    for (const auto& piece : pieces)
      bandages->doBandaging(toolPoint(*built, *area), piece);
    seconds(0.6);
    EXPECT_FALSE(shows(*built, wound)) << c.pet << ": " << c.wound << " shows past the bandage";
  }
}

// The stars a pet bursts without a spot of their own, and the shower of the cure, start at the
// middle of its look: on the pet, sick and cured.
TEST_F(PetArtPointsTest, TheMiddleOfEachLookWhereItsOwnStarsBurstLiesOnThePet) {
  for (const auto& pet : pets()) {
    const auto built = build(pet);
    for (const char* look : {"sick", "healthy"}) {
      const auto clip = first(*built, look);
      ASSERT_TRUE(clip) << pet.name << ": " << look;
      const bool shown = clip->visible();
      clip->setVisible(true);
      EXPECT_TRUE(inkNear(*clip, *built, middle(*built, *clip), 2)) << pet.name << ": " << look;
      clip->setVisible(shown);
    }
  }
}

}  // namespace
