/*
 * Checks how containers keep their children, how stage notices travel down the tree and what a
 * clone takes along. Containers are given short names so that the order of children, or of
 * notices, can be compared as plain text. A child belongs to at most one parent, and the tests
 * follow what happens to that link when it is moved, removed or left behind by a destroyed parent.
 * Notices are written to a log local to each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Shapes.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace {

using rt::Container;
using rt::DisplayObject;

std::shared_ptr<Container> named(const std::string& name) {
  auto c = rt::make<Container>();
  c->setName(name);
  return c;
}

// Joins the names from index 0 upwards, so the last letter is the topmost child.
std::string order(const Container& c) {
  std::string out;
  for (const auto& child : c.children())
    out += child->name();
  return out;
}

TEST(Children, AddingMovingAndRemovingKeepTheOrder) {
  auto c = rt::make<Container>();
  auto a = named("a"), b = named("b"), d = named("d");
  c->addChild(a);
  c->addChild(b);
  c->addChild(d);
  EXPECT_EQ(order(*c), "abd");
  // The child is taken out before it goes back in, so re-adding never leaves it in the list twice.
  c->addChild(a);
  EXPECT_EQ(order(*c), "bda") << "re-adding moves to the top";
  c->addChildAt(a, 0);
  EXPECT_EQ(order(*c), "abd");
  c->addChildAt(named("e"), 99);
  EXPECT_EQ(order(*c), "abde") << "an index past the end clamps";
  // Moving d to the front shifts a and b up by one, which is why b is found at index 2 below.
  c->setChildIndex(d.get(), 0);
  EXPECT_EQ(order(*c), "dabe");
  EXPECT_EQ(c->getChildIndex(b.get()), 2);
  EXPECT_EQ(c->getChildAt(1), a);
  // Looking up a missing index or name gives null and does not throw; removeChildAt further down
  // behaves the same way.
  EXPECT_EQ(c->getChildAt(7), nullptr);
  EXPECT_EQ(c->getChildByName("b"), b);
  EXPECT_EQ(c->getChildByName("zz"), nullptr);
  c->removeChild(b);
  c->removeChild(b);
  EXPECT_EQ(order(*c), "dae") << "removing a detached child does nothing";
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(c->removeChildAt(5), nullptr);
  c->removeChildren();
  EXPECT_EQ(c->numChildren(), 0);
  EXPECT_EQ(a->parent(), nullptr);
  // The child is already detached here, and removing it once more must be harmless.
  a->removeFromParent();
}

TEST(Children, AddingUnderAnotherParentReparentsAndKeepsThePosition) {
  auto first = named("first"), second = named("second");
  auto child = named("x");
  child->setPosition(12, 34);
  first->addChild(child);
  second->addChild(child);
  EXPECT_EQ(first->numChildren(), 0);
  EXPECT_EQ(child->parent(), second.get());
  // The position is carried over as stored numbers, now read in the new parent's space.
  EXPECT_EQ(child->x(), 12);
  EXPECT_TRUE(second->contains(child.get()));
  EXPECT_FALSE(first->contains(child.get()));
}

TEST(Children, ContainsCoversItselfAndEveryDescendant) {
  auto root = named("root"), mid = named("mid"), leaf = named("leaf"), stranger = named("s");
  root->addChild(mid);
  mid->addChild(leaf);
  // An object counts as containing itself, so a caller that wants only real descendants has to
  // rule that case out.
  EXPECT_TRUE(root->contains(root.get()));
  EXPECT_TRUE(root->contains(leaf.get()));
  EXPECT_FALSE(mid->contains(root.get()));
  EXPECT_FALSE(root->contains(stranger.get()));
  EXPECT_FALSE(root->contains(nullptr));
}

TEST(Children, AnObjectCannotBeAddedInsideItself) {
  auto root = named("root"), mid = named("mid");
  root->addChild(mid);
  // Either call would close a loop in the parent chain. The refusal has to come before anything is
  // changed, which the two checks after it confirm.
  EXPECT_THROW(mid->addChild(root), std::invalid_argument);
  EXPECT_THROW(mid->addChild(mid), std::invalid_argument);
  EXPECT_EQ(order(*root), "mid");
  EXPECT_EQ(mid->numChildren(), 0);
}

TEST(Children, AChildHeldElsewhereOutlivesItsParent) {
  auto child = named("kept");
  {
    auto parent = named("p");
    parent->addChild(child);
  }
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_FALSE(child->isOnStage());
}

// Records the stage notices of an object under a label.
void listen(const std::shared_ptr<DisplayObject>& o, std::vector<std::string>& log) {
  // The name is copied when the listener is added, but the log is held by reference and must still
  // exist whenever a notice fires.
  o->addedToStage().add(o, [&log, name = o->name()] { log.push_back("+" + name); });
  o->removedFromStage().add(o, [&log, name = o->name()] { log.push_back("-" + name); });
}

TEST(StageNotices, ReachEveryDescendantWhenTheChainJoinsOrLeaves) {
  auto stage = rt::make<rt::Stage>(800, 600, 96);
  auto window = named("window"), panel = named("panel");
  auto toggle = named("toggle");
  panel->addChild(toggle);
  window->addChild(panel);
  std::vector<std::string> log;
  for (const auto& o : std::vector<std::shared_ptr<DisplayObject>>{window, panel, toggle})
    listen(o, log);

  stage->addChild(window);
  // Parents hear the notice before their children, on joining and on leaving alike.
  EXPECT_EQ(log, (std::vector<std::string>{"+window", "+panel", "+toggle"}));
  log.clear();
  stage->removeChild(window);
  EXPECT_EQ(log, (std::vector<std::string>{"-window", "-panel", "-toggle"}));
  log.clear();
  panel->removeChild(toggle);
  EXPECT_TRUE(log.empty()) << "leaving an off-stage parent is no stage notice";
  // The toggle was taken out while the window was off the stage, so only the two objects still in
  // the chain hear this second joining.
  stage->addChild(window);
  EXPECT_EQ(log, (std::vector<std::string>{"+window", "+panel"}));
}

TEST(StageNotices, FollowWhereAReparentedObjectEndsUp) {
  struct Case {
    const char* what;
    bool fromOnStage, toOnStage;
    std::vector<std::string> heard;
  };
  // Only a change between on and off counts. A move from one on-stage parent to another is silent,
  // with no passing removal and addition.
  const Case cases[] = {
      {"off to on", false, true, {"+x"}},
      {"on to off", true, false, {"-x"}},
      {"on to on", true, true, {}},
      {"off to off", false, false, {}},
  };
  for (const auto& c : cases) {
    auto stage = rt::make<rt::Stage>(800, 600, 96);
    auto from = named("from"), to = named("to");
    if (c.fromOnStage) stage->addChild(from);
    if (c.toOnStage) stage->addChild(to);
    auto x = named("x");
    from->addChild(x);
    std::vector<std::string> log;
    // Listening starts after x has joined its first parent, so the log holds only what the move
    // itself causes.
    listen(x, log);
    to->addChild(x);
    EXPECT_EQ(log, c.heard) << c.what;
    EXPECT_EQ(x->isOnStage(), c.toOnStage) << c.what;
  }
}

TEST(StageNotices, AListenerMayRearrangeTheTreeWhileTheNoticeRuns) {
  auto stage = rt::make<rt::Stage>(800, 600, 96);
  auto window = named("window");
  auto first = named("first"), second = named("second");
  window->addChild(first);
  window->addChild(second);
  std::vector<std::string> log;
  // The first child's listener removes its sibling halfway through the notice. The walk over the
  // children must survive that change, and the sibling hears neither an addition nor a removal,
  // since the log records both.
  first->addedToStage().add(first, [&] { window->removeChild(second); });
  listen(second, log);
  stage->addChild(window);
  EXPECT_TRUE(log.empty()) << "a child removed before its turn hears nothing";
  EXPECT_FALSE(second->isOnStage());
}

TEST(Clone, CopiesPropertiesAndChildrenButNotTheParentOrListeners) {
  auto original = named("orig");
  original->setPosition(3, 4);
  original->setRotation(30);
  original->setAlpha(0.5);
  original->setTint(0xff0000, 0.25);
  original->setColorMultiplier(1, 0.5, 0.25);
  original->setArtKey("ui.play_button");
  original->setMouseChildren(false);
  original->addChild(testing_shapes::box(0, 0, 10, 10));
  int heard = 0;
  original->addedToStage().add(original, [&] { ++heard; });
  auto holder = named("holder");
  holder->addChild(original);

  // The clone comes back as a base pointer; the cast also proves that it is still a container.
  auto copy = std::dynamic_pointer_cast<Container>(original->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_EQ(copy->name(), "orig");
  EXPECT_EQ(copy->rotation(), 30);
  EXPECT_EQ(copy->alpha(), 0.5);
  EXPECT_EQ(copy->tint(), (rt::Tint{0xff0000, 0.25}));
  EXPECT_EQ(copy->colorMultiplier(), (rt::ColorMultiplier{1, 0.5, 0.25}));
  EXPECT_EQ(copy->artKey(), "ui.play_button");
  EXPECT_FALSE(copy->mouseChildren());
  ASSERT_EQ(copy->numChildren(), 1);
  // Children are cloned as well, so changing one in the copy can't alter the original.
  EXPECT_NE(copy->getChildAt(0), original->getChildAt(0));
  auto stage = rt::make<rt::Stage>(800, 600, 96);
  stage->addChild(copy);
  // The original never reaches the stage, so any count here could come only from a listener
  // carried over to the copy.
  EXPECT_EQ(heard, 0);
}

}  // namespace
