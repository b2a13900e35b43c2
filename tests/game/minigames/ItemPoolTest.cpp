#include <gtest/gtest.h>

#include <memory>

#include "levels/minigames/ItemPool.h"

namespace {

struct Item {};

// A late end animation may retire an item that is already back on the stash; without the guard
// the stash would hold it twice, and two spawns would share one item on the screen.
TEST(ItemPoolTest, AnItemRetiredTwiceIsHandedOutOnlyOnce) {
  ItemPool<Item> pool(1, [] { return std::make_shared<Item>(); });
  const auto item = pool.take();
  EXPECT_TRUE(pool.retire(item));
  EXPECT_FALSE(pool.retire(item)) << "already on the stash";
  EXPECT_EQ(pool.stashed(), 1u);

  const auto first = pool.take();
  const auto second = pool.take();
  EXPECT_EQ(first, item);
  EXPECT_NE(second, first) << "the stash ran dry, so a new item is made";
  EXPECT_EQ(pool.inPlay().size(), 2u);
}

TEST(ItemPoolTest, RetiringTakesTheItemOutOfPlayAndASnapshotKeepsTheStepGoing) {
  ItemPool<Item> pool(3, [] { return std::make_shared<Item>(); });
  const auto a = pool.take(), b = pool.take(), c = pool.take();
  int stepped = 0;
  for (const auto& item : pool.snapshot()) {
    ++stepped;
    if (item != c) pool.retire(item);
  }
  EXPECT_EQ(stepped, 3) << "every item in play takes its step, whoever leaves meanwhile";
  ASSERT_EQ(pool.inPlay().size(), 1u);
  EXPECT_EQ(pool.inPlay().front(), c);
  EXPECT_EQ(pool.take(), b) << "the item stashed last comes out first";
  EXPECT_EQ(pool.take(), a);
}

}  // namespace
