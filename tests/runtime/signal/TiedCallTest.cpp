/*
 * Checks that a `TiedCall` passes bound values ahead of call-time ones, and that dropping it stops
 * later runs without cutting short the current one.
 */
#include "runtime/signal/TiedCall.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Pet {
  std::vector<std::string> log;
  void eat(std::string food, int bites) { log.push_back(food + std::to_string(bites)); }
};

TEST(TiedCall, ValuesGivenWithTheMemberComeBeforeTheCallsOwnArguments) {
  auto pet = std::make_shared<Pet>();
  const rt::TiedCall<int> call(pet, &Pet::eat, std::string("carrot"));
  call(3);
  EXPECT_EQ(pet->log, std::vector<std::string>{"carrot3"});
  EXPECT_EQ(call.identity(), rt::CallIdentity::of(pet.get(), &Pet::eat));
}

TEST(TiedCall, ARunUnderWayFinishesWhenItIsDroppedAndItNeverRunsAgain) {
  auto owner = std::make_shared<int>();
  rt::TiedCall<> call;
  int runs = 0;
  bool finished = false;
  call = rt::TiedCall<>(owner, [&] {
    ++runs;
    // Drops the call from inside its own function; the captures must stay valid until the lambda
    // returns, since the next line still writes through one.
    call.drop();
    finished = true;
  });
  call();
  call();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(call.alive());
}

}  // namespace
