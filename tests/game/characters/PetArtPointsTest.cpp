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
const char* const kSeries[] = {"wound_",        "infection_",      "blister_",   "cream_",
                               "dirt_",         "wetness_",        "thistles_",  "eyeRheum_",
                               "eyeHotspot_",   "hooves_",         "lockHotspot_", "xrayHotspot_",
                               "bandagesHotspot_"};
const char* const kSingles[] = {"eyeHotspot",  "mouthHotspot",    "fixedMouth", "fixedEye",
                                "poopHotspot", "bandagesHotspot", "eyesRed"};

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
  static rt::Point middle(const CarePet& pet, const rt::DisplayObject& part) {
    const rt::Rect b = part.getBounds(&pet);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  static rt::Point origin(const CarePet& pet, const rt::DisplayObject& part) {
    return part.transformTo(&pet).apply({0, 0});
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
      const auto part = first(*built, named);
      ASSERT_TRUE(part) << pet.name << ": " << named;
      EXPECT_TRUE(lies(*built, *part, middle(*built, *ring)))
          << pet.name << ": " << circle.child << " is off " << named;
    }
  }
}

// Where the hint hand points for a tool lies on what that tool treats.
TEST_F(PetArtPointsTest, EveryHintTargetLiesOnWhatItsToolTreats) {
  struct Target {
    const char* hint;
    const char* on;
  };
  const Target targets[] = {
      {"mouthTutHotspot", "mouthHotspot"}, {"sprayTutHotspot", "restingFleas"},
      {"iceTutHotspot", "iceHotspot"},     {"shineTutHotspot", "shineHotspot"},
      {"poopTutHotspot", "poopHotspot"},   {"whiskersTutHotspot", "whisker_0"},
  };
  int checked = 0;
  for (const auto& pet : pets()) {
    const auto built = build(pet);
    for (const auto& t : targets) {
      const auto hint = first(*built, t.hint);
      if (!hint) continue;
      const auto part = first(*built, t.on);
      ASSERT_TRUE(part) << pet.name << ": " << t.on;
      EXPECT_TRUE(lies(*built, *part, middle(*built, *hint)))
          << pet.name << ": " << t.hint << " is off " << t.on;
      ++checked;
    }
  }
  EXPECT_GE(checked, 6);
}

}  // namespace
