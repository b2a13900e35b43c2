/*
 * Checks the order in which a state machine calls exit, enter and update, and what it reports as
 * current during each call. The logging states write every call into a shared journal, and the
 * tests compare whole journals, so an extra or missing call fails too. Hooks on enter and exit let
 * a test request another change while one is still under way.
 */
#include "runtime/fsm/StateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using rt::StateMachine;

struct Journal {
  std::vector<std::string> lines;
};

// Logs its calls with what the machine reports as current at that moment.
struct Logged : rt::State {
  Logged(std::string n, StateMachine& m, Journal& j) : name(std::move(n)), machine(m), journal(j) {}
  void enter() override {
    // The note is written before the hook runs, so calls caused by a nested change appear after
    // the one that triggered them.
    note("enter");
    if (onEnter) onEnter();
  }
  void exit() override {
    note("exit");
    if (onExit) onExit();
  }
  // The text form of 0.25 is 0.250000; four characters of it are enough for the journal.
  void update(double dt) override { note("update " + std::to_string(dt).substr(0, 4)); }
  void note(const std::string& what) {
    // With no current state the cast gets a null pointer and returns null, which is logged as
    // none.
    const auto* cur = dynamic_cast<Logged*>(machine.current().get());
    journal.lines.push_back(name + " " + what + " (current " + (cur ? cur->name : "none") + ")");
  }
  std::string name;
  // States hold plain references, so the machine and the journal must outlive every call made on
  // them.
  StateMachine& machine;
  Journal& journal;
  std::function<void()> onEnter, onExit;
};

struct Fixture {
  StateMachine machine;
  Journal journal;
  std::shared_ptr<Logged> make(const std::string& name) {
    return std::make_shared<Logged>(name, machine, journal);
  }
};

TEST(StateMachine, IsEmptyUntilTheFirstChange) {
  StateMachine m;
  EXPECT_EQ(m.current(), nullptr);
  EXPECT_EQ(m.previous(), nullptr);
  // Updating without a state must do nothing and must not follow the null pointer.
  m.update(0.5);
}

TEST(StateMachine, ExitsTheOldWhileCurrentThenEntersTheNewAsCurrent) {
  Fixture f;
  auto cover = f.make("cover"), map = f.make("map");
  f.machine.changeState(cover);
  f.machine.changeState(map);
  f.machine.update(0.25);
  EXPECT_EQ(f.journal.lines,
            (std::vector<std::string>{"cover enter (current cover)", "cover exit (current cover)",
                                      "map enter (current map)", "map update 0.25 (current map)"}));
  EXPECT_EQ(f.machine.current(), map);
  EXPECT_EQ(f.machine.previous(), cover);
}

TEST(StateMachine, ChangingToTheCurrentStateExitsAndEntersAgain) {
  Fixture f;
  auto game = f.make("game");
  f.machine.changeState(game);
  // Asking for the current state is a full restart, and it becomes its own predecessor.
  f.machine.changeState(game);
  EXPECT_EQ(f.journal.lines,
            (std::vector<std::string>{"game enter (current game)", "game exit (current game)",
                                      "game enter (current game)"}));
  EXPECT_EQ(f.machine.previous(), game);
}

TEST(StateMachine, AChangeInsideEnterLeavesTheLastRequestedStateCurrent) {
  Fixture f;
  auto intro = f.make("intro"), comic = f.make("comic"), care = f.make("care");
  // Each state asks for the next from inside its own enter. Every one of them is still exited
  // properly, and previous names comic, the last state left, not the one current before the outer
  // call.
  intro->onEnter = [&] { f.machine.changeState(comic); };
  comic->onEnter = [&] { f.machine.changeState(care); };
  f.machine.changeState(intro);
  EXPECT_EQ(f.journal.lines,
            (std::vector<std::string>{"intro enter (current intro)", "intro exit (current intro)",
                                      "comic enter (current comic)", "comic exit (current comic)",
                                      "care enter (current care)"}));
  EXPECT_EQ(f.machine.current(), care);
  EXPECT_EQ(f.machine.previous(), comic);
}

TEST(StateMachine, AChangeInsideExitReplacesTheOneUnderWay) {
  Fixture f;
  auto play = f.make("play"), map = f.make("map"), cover = f.make("cover");
  f.machine.changeState(play);
  // The hook is set only after play has been entered. Its request comes while play is already
  // leaving, so play must not be exited a second time, and map, now replaced, is never entered or
  // recorded as previous.
  play->onExit = [&] { f.machine.changeState(cover); };
  f.machine.changeState(map);
  EXPECT_EQ(f.journal.lines,
            (std::vector<std::string>{"play enter (current play)", "play exit (current play)",
                                      "cover enter (current cover)"}));
  EXPECT_EQ(f.machine.current(), cover);
  EXPECT_EQ(f.machine.previous(), play);
}

TEST(StateMachine, ChangingToNothingExitsTheCurrentState) {
  Fixture f;
  auto last = f.make("last");
  f.machine.changeState(last);
  f.machine.changeState(nullptr);
  f.machine.update(1);
  EXPECT_EQ(f.machine.current(), nullptr);
  EXPECT_EQ(f.machine.previous(), last);
  // The exit is still the last line although an update followed, so the old state no longer
  // receives updates.
  EXPECT_EQ(f.journal.lines.back(), "last exit (current last)");
}

}  // namespace
