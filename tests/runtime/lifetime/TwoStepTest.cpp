#include "runtime/lifetime/TwoStep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// A base whose second step reads what its subclass's constructor stored and hands out a weak
// reference to itself, the two things a constructor cannot do.
class Widget : public std::enable_shared_from_this<Widget>, public rt::TwoStep {
 public:
  explicit Widget(rt::CreateKey) {}

  std::vector<std::string> steps;
  std::weak_ptr<Widget> self;

 protected:
  virtual std::string label() const { return "widget"; }

 private:
  void init() override {
    steps.push_back("init " + label());
    self = weak_from_this();
  }
};

class NamedWidget : public Widget {
 public:
  NamedWidget(rt::CreateKey key, std::string name) : Widget(key), name_(std::move(name)) {}

 private:
  std::string label() const override { return name_; }

  std::string name_;
};

// Only held by a shared pointer, with no second step.
class Plain {
 public:
  Plain(rt::CreateKey, int v) : value(v) {}
  int value;
};

static_assert(!std::is_default_constructible_v<rt::CreateKey>, "only create makes a key");
static_assert(!std::is_constructible_v<NamedWidget, std::string>, "no object without its init");
static_assert(!std::is_constructible_v<Plain, int>, "no object outside a shared pointer");

TEST(TwoStepTest, InitRunsOnceOnTheWholeHeldObject) {
  const auto widget = rt::create<NamedWidget>("kite");
  EXPECT_EQ(widget->steps, std::vector<std::string>{"init kite"});
  EXPECT_EQ(widget->self.lock(), widget);
}

TEST(TwoStepTest, AClassWithoutASecondStepIsOnlyConstructed) {
  EXPECT_EQ(rt::create<Plain>(7)->value, 7);
}

}  // namespace
