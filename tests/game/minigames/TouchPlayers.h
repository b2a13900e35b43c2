#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../../e2e/DisplayTree.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Stage.h"

class GameHarness;

// Players for the five minigames that know only what the screen shows (the display tree as it
// is drawn: what is visible and where) and act only by pointer events, at a child's pace:
// - a new target at most every 0.8 s (the gap drawn from 0.8 to 1.5 s), a tap again on the same
//   target at most every 0.3 s (0.3 to 0.5 s);
// - every action is decided on what the screen showed 0.3 s before, and on how things there were
//   moving (a look 0.1 s earlier still), as a child sees a shoe run along a belt;
// - the finger lands up to 25 units from where it aims; a drag moves at most 800 units a second.
// Every draw comes from the player's own seeded source, so a run can be repeated.
namespace touch {

// The stage as the `tree` command writes it, but only what shows: a hidden object is listed
// without its bounds or anything below it.
Tree shownTree(const rt::Stage& stage);

// What a player can do with the screen: look at it, let time pass, touch it (stage pixels).
class Screen {
 public:
  virtual ~Screen() = default;
  virtual Tree look() = 0;
  virtual void frames(long count) = 0;
  virtual void press(rt::Point at) = 0;
  virtual void move(rt::Point to) = 0;
  virtual void release(rt::Point at) = 0;
  // The screen's size in stage pixels.
  virtual rt::Point size() const = 0;
  // Stage pixels in one unit of the 768-unit-high screen.
  double unit() const { return size().y / 768.0; }
};

// The running game on the headless harness.
class HarnessScreen : public Screen {
 public:
  explicit HarnessScreen(GameHarness& h);
  Tree look() override;
  void frames(long count) override;
  void press(rt::Point at) override;
  void move(rt::Point to) override;
  void release(rt::Point at) override;
  rt::Point size() const override;

 private:
  GameHarness& h_;
};

enum class Game { Puppy, Kitty, Pony, Bunny, Chipmunk };
const char* gameName(Game game);

// How one minigame went: the run that was won (1 to 3), or 0 when all three were lost or time
// ran out; and what the last run ended with.
struct Result {
  int wonOnRun = 0;
  std::string note;
};

// Plays the minigame that shows on the screen, replaying a lost run as a child does, until a run
// is won or three are lost; returns with the win or the last loss panel on the screen.
Result playToWin(Screen& screen, Game game, unsigned seed, double secondsPerRun = 240);

// One run as a child who knows the game plays it, until a panel shows or the time runs out.
void playRun(Screen& screen, Game game, unsigned seed, double seconds);

// Watches the game until there is something to do, does it once (a tap, or a carrot carried to
// the cart) and returns; false when nothing came up in that time.
bool actOnce(Screen& screen, Game game, unsigned seed, double seconds);

// Plays the kitty game the wrong way round: jumps only under bombs, until a panel shows or the
// time runs out.
void jumpUnderBombs(Screen& screen, unsigned seed, double seconds);

}  // namespace touch
