#include <gtest/gtest.h>

#include <string>

#include "CareRoomTest.h"

namespace {

using CareRoomPressTest = CareRoomTest;

// The finger finds every open item of every shelf where a player sees it.
TEST_F(CareRoomPressTest, EveryOpenItemTakesAPressAtItsPicture) {
  for (int careId = 0; careId < 6; ++careId) {
    enterRoom(careId);
    const auto& items = level->menu->getItems();
    int pressed = 0;
    // From the last slot back, so the shelf's starting slot 0 proves nothing by itself.
    for (int slot = 7; slot >= 0; --slot) {
      const auto& i = items[static_cast<std::size_t>(slot)];
      if (i->restricted()) continue;
      ++pressed;
      level->menu->unlockMenu();
      pressItem(i->id());
      lift();
      EXPECT_EQ(level->menu->currentItem(), slot) << level->id() << " " << i->id();
    }
    EXPECT_GT(pressed, 0) << level->id();
  }
}

}  // namespace
