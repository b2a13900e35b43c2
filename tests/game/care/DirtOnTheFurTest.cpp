#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CareRoomTest.h"

namespace {

using DirtOnTheFurTest = CareRoomTest;

// The first object of that name in the subtree, depth first; none when there is none.
std::shared_ptr<rt::DisplayObject> named(const rt::DisplayObject& root, const std::string& name) {
  const auto* container = dynamic_cast<const rt::Container*>(&root);
  if (!container) return nullptr;
  for (const auto& child : container->children()) {
    if (child->name() == name) return child;
    if (auto deeper = named(*child, name)) return deeper;
  }
  return nullptr;
}

// The sponge lays its bubbles only on the fur, so a dirt spot reaching past the fur's edge could
// be soaped only by luck and would stay after every shower.
TEST_F(DirtOnTheFurTest, EveryDirtSpotLiesWhollyOnTheFur) {
  for (int careId = 0; careId < 6; ++careId) {
    enterRoom(careId);
    const auto fur = named(pet(), "showerHotspot");
    ASSERT_NE(fur, nullptr) << level->id();
    const auto area = fur->getBounds(nullptr);
    int spots = 0;
    for (int n = 0;; ++n) {
      const auto dirt = named(pet(), "dirt_" + std::to_string(n));
      if (!dirt) break;
      ++spots;
      const auto b = dirt->getBounds(nullptr);
      EXPECT_GE(b.y, area.y) << level->id() << " dirt_" << n;
      EXPECT_GE(b.x, area.x) << level->id() << " dirt_" << n;
      EXPECT_LE(b.x + b.width, area.x + area.width) << level->id() << " dirt_" << n;
      EXPECT_LE(b.y + b.height, area.y + area.height) << level->id() << " dirt_" << n;
    }
    EXPECT_GT(spots, 0) << level->id();
  }
}

}  // namespace
