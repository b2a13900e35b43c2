/*
 * Pins down how `Signal` subscribes, dispatches and forgets listeners. Most tests write into a
 * local log through lambdas or a shared `Recorder`, then compare the whole log, which checks order
 * as well as count. Two rules run through them: a dispatch works on the listeners present when it
 * began, and a listener tied to an owner runs only while that owner lives.
 */
#include "runtime/signal/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rt::Signal;

// `log` is borrowed and must be set before a listener runs and outlive the recorder. Two members
// with the same signature let one owner subscribe twice under different identities.
struct Recorder {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void onValue(int v) { log->push_back(name + std::to_string(v)); }
  void onOther(int v) { log->push_back(name + "other" + std::to_string(v)); }
};

std::shared_ptr<Recorder> recorder(std::vector<std::string>& log, std::string name) {
  auto r = std::make_shared<Recorder>();
  r->log = &log;
  r->name = std::move(name);
  return r;
}

TEST(Signal, ListenersRunInTheOrderTheyWereAddedWithEveryPayloadValue) {
  Signal<std::string, bool, int> s;
  std::vector<std::string> log;
  auto owner = std::make_shared<int>();
  s.add([&](std::string id, bool ok, int n) {
    log.push_back("a:" + id + (ok ? "+" : "-") + std::to_string(n));
  });
  // `owner` is passed only to tie the lambda to a lifetime; the lambda does not use it.
  s.add(owner, [&](std::string id, bool, int) { log.push_back("b:" + id); });
  s.addOnce([&](std::string, bool, int) { log.push_back("c"); });
  s.dispatch("level.puppy_care", true, 7);
  EXPECT_EQ(log, (std::vector<std::string>{"a:level.puppy_care+7", "b:level.puppy_care", "c"}));
}

TEST(Signal, AddingAnIdentityAgainKeepsTheFirstSubscription) {
  struct Case {
    const char* what;
    bool firstOnce, secondOnce;
    std::vector<std::string> afterTwoDispatches;
  };
  // The first subscription decides whether the listener is kept. After add then addOnce it stays
  // and logs r1 and r2; after addOnce then add it is spent by the first dispatch and logs r1 only.
  const Case cases[] = {
      {"add, add", false, false, {"r1", "r2"}},
      {"add, addOnce", false, true, {"r1", "r2"}},
      {"addOnce, add", true, false, {"r1"}},
      {"addOnce, addOnce", true, true, {"r1"}},
  };
  for (const auto& c : cases) {
    Signal<int> s;
    std::vector<std::string> log;
    auto r = recorder(log, "r");
    const auto subscribe = [&](bool once) {
      return once ? s.addOnce(r, &Recorder::onValue) : s.add(r, &Recorder::onValue);
    };
    const auto first = subscribe(c.firstOnce);
    // The repeated call returns the id of the existing subscription, so a caller can still remove
    // it.
    EXPECT_EQ(subscribe(c.secondOnce), first) << c.what;
    s.dispatch(1);
    s.dispatch(2);
    EXPECT_EQ(log, c.afterTwoDispatches) << c.what;
  }
}

TEST(Signal, OneOwnerMayListenWithTwoMembersAndRemoveOneOfThem) {
  Signal<int> s;
  std::vector<std::string> log;
  auto r = recorder(log, "r");
  s.add(r, &Recorder::onValue);
  s.add(r, &Recorder::onOther);
  s.remove(r, &Recorder::onValue);
  s.dispatch(3);
  EXPECT_EQ(log, (std::vector<std::string>{"rother3"}));
}

TEST(Signal, AddOnceRunsOnceEvenWhenTheListenerDispatchesAgain) {
  Signal<int> s;
  int calls = 0;
  s.addOnce([&](int v) {
    ++calls;
    // The nested dispatch happens while the once-listener is still running. It must already be
    // unsubscribed by then, or `calls` would reach 2.
    if (v == 0) s.dispatch(1);
  });
  s.dispatch(0);
  s.dispatch(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Signal, ADispatchCallsTheListenersSubscribedWhenItBegan) {
  Signal<> s;
  std::vector<std::string> log;
  // Declared ahead of the first listener, which captures it by reference and reads it only when
  // dispatched, after the id has been assigned.
  rt::ListenerId second;
  s.add([&] {
    log.push_back("first");
    // `second` still runs in this dispatch because it was subscribed when the dispatch began. The
    // listener added below waits for the next one, where the log reads first, added.
    s.remove(second);
    s.add([&] { log.push_back("added"); });
  });
  second = s.add([&] { log.push_back("second"); });
  s.dispatch();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  s.dispatch();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(Signal, RemoveAllInsideADispatchStillFinishesTheSnapshot) {
  Signal<> s;
  int later = 0;
  s.add([&] { s.removeAll(); });
  s.add([&] { ++later; });
  s.dispatch();
  s.dispatch();
  // The first dispatch still reaches the second listener after `removeAll`, which makes 1; the
  // second dispatch finds nobody.
  EXPECT_EQ(later, 1);
}

TEST(Signal, AListenerWhoseOwnerIsGoneIsNeverCalled) {
  Signal<int> s;
  std::vector<std::string> log;
  auto member = recorder(log, "m");
  auto lambdaOwner = std::make_shared<int>();
  s.add(member, &Recorder::onValue);
  s.add(lambdaOwner, [&](int) { log.push_back("lambda"); });
  member.reset();
  lambdaOwner.reset();
  s.dispatch(1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Signal, AnOwnerDestroyedDuringADispatchIsNotCalledAfterwards) {
  Signal<int> s;
  std::vector<std::string> log;
  auto victim = recorder(log, "v");
  // Unlike a removed listener, one whose owner has died is skipped even though it was subscribed
  // when the dispatch began.
  s.add([&](int) { victim.reset(); });
  s.add(victim, &Recorder::onValue);
  s.dispatch(1);
  EXPECT_TRUE(log.empty());
}

TEST(Signal, AListenerKeepsItsOwnerAliveWhileItRuns) {
  Signal<int> s;
  std::vector<std::string> log;
  auto r = recorder(log, "r");
  s.add(r, [&](int v) {
    // Drops the last reference outside the signal. The owner must survive until this lambda
    // returns, and then be gone, so the `onValue` listener of the same owner is not called.
    r.reset();
    log.push_back("still here " + std::to_string(v));
  });
  s.add(r, &Recorder::onValue);
  s.dispatch(5);
  EXPECT_EQ(log, (std::vector<std::string>{"still here 5"}));
}

TEST(Signal, DispatchUntilStopsBeforeTheNextListener) {
  Signal<int&> s;
  std::vector<int> seen;
  s.add([&](int& v) { seen.push_back(v++); });
  s.add([&](int& v) { seen.push_back(v++); });
  s.add([&](int& v) { seen.push_back(v++); });
  int value = 0;
  // The payload is a reference, so each listener raises `value` itself. The first sees 0 and the
  // second sees 1 and leaves 2, which ends the dispatch before the third.
  s.dispatchUntil([&] { return value == 2; }, value);
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST(Signal, AWeakOwnerThatIsAlreadyGoneSubscribesNothing) {
  Signal<int> s;
  std::vector<std::string> log;
  // The shared pointer is a temporary that dies at the end of this statement, so `weak` has
  // expired before it is used.
  std::weak_ptr<Recorder> weak = recorder(log, "gone");
  EXPECT_FALSE(s.add(weak, &Recorder::onValue));
  EXPECT_EQ(s.numListeners(), 0u);
}

}  // namespace
