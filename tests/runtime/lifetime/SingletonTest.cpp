/*
 * Checks that a singleton is made once, can reach itself from its second step, and is replaced by
 * a reset that also clears its class-wide state. Registry has a second step and static state,
 * while Settings has neither. Instances outlive a test, so the fixture resets them afterwards.
 */
#include "runtime/lifetime/Singleton.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "runtime/device/Resets.h"

namespace {

// A singleton with a second step that reaches its own instance, and class-wide state of its own.
class Registry : public rt::TwoStep {
 public:
  explicit Registry(rt::SingletonKey) {}

  static inline int classWide = 0;
  bool initSawItself = false;

 private:
  friend class rt::Singleton<Registry>;
  static void resetClassState() { classWide = 0; }

  // Here instance() must already return this object, so it has to be stored before its second step
  // runs.
  void init() override { initSawItself = rt::Singleton<Registry>::instance().get() == this; }
};

// A plain one: no second step, no class-wide state.
class Settings {
 public:
  explicit Settings(rt::SingletonKey) {}
  int volume = 5;
};

static_assert(!std::is_default_constructible_v<rt::SingletonKey>, "only Singleton makes a key");
static_assert(!std::is_default_constructible_v<Settings>, "no second instance");

class SingletonTest : public ::testing::Test {
 protected:
  void TearDown() override { rt::resetAll(); }
};

TEST_F(SingletonTest, EveryUseReachesTheSameInstanceWhoseInitSawItself) {
  const auto* first = rt::Singleton<Registry>::instance().get();
  EXPECT_EQ(rt::Singleton<Registry>::instance().get(), first);
  EXPECT_TRUE(first->initSawItself);
}

TEST_F(SingletonTest, TheTestResetGivesAFreshInstanceAndClearsClassState) {
  rt::Singleton<Settings>::instance()->volume = 9;
  const auto before = rt::Singleton<Registry>::instance();
  // Anything but the initial 0 will do: the last check then fails if the reset skips class state.
  Registry::classWide = 3;

  rt::resetAll();

  EXPECT_EQ(rt::Singleton<Settings>::instance()->volume, 5);
  EXPECT_NE(rt::Singleton<Registry>::instance(), before);
  EXPECT_EQ(Registry::classWide, 0);
}

}  // namespace
