#pragma once

#include <memory>
#include <string>

#include "tools/JawsTool.h"
#include "tools/SlidingTray.h"

// The pliers: they pull one catch at a time off the pet (a kitty's thistle, a bunny's thistle
// ball, one of the bear's three piranhas) and drop it into a tray that rises from the bottom edge
// while they are carried. Promises:
// - closed on a catch, the tool takes no pointer events, so lifting the finger is not heard and
//   the jaws keep following until they reach the tray;
// - the tray keeps every catch dropped into it for the life of the tool object;
// - throwThistle with no known kind held drops nothing.
class PlierTool : public JawsTool {
 public:
  PlierTool();

  void activate() override;
  void deactivate() override;
  void openPliers() override;
  void closePliers() override;
  // The kind of catch the jaws close on: "spike", "ball", "red", "blue" or "orange".
  void setThistle(const std::string& kind) { closedState = kind; }
  // The jaws' tip is over the tray.
  bool checkPlierInTray() const;
  void throwThistle();
  const std::shared_ptr<rt::Clip>& getTray() const { return tray_.clip(); }

 private:
  void setInput(bool on);
  static void playDrop(double volume);

  SlidingTray tray_;
  std::string closedState;
};
