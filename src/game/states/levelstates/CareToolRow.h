#pragma once

#include <string>

#include "states/levelstates/CareToolTurn.h"

// What the care stage does with one tool, step by step in the order a turn meets them: the shelf
// press (refused?, then prepared), the tool taken into the hand, each frame, its action, its
// completion, its release and its re-arming. A hook left empty does nothing; the stage does the
// part common to every tool around each hook.
struct CareToolRow {
  // How a release ends.
  enum class Release {
    // The tool goes back to the shelf.
    PutAway,
    // The hook has done all there is to do: the tool stays or goes later.
    Kept,
  };

  const char* tool;
  // The quest whose hint circles pulse while the tool is out; none for most.
  const char* hint = nullptr;
  // The outfit collections: a press dresses the pet up instead of taking a tool.
  bool dressesUp = false;
  // True refuses the press: the item goes back and the shelf unlocks.
  bool (*refused)(CareToolTurn&) = nullptr;
  // The tool's set-up for this pet, before it goes on the tools layer.
  void (*prepared)(CareToolTurn&) = nullptr;
  // After the tool is on the tools layer, activated and listened to.
  void (*taken)(CareToolTurn&) = nullptr;
  // The tool treating the pet in one frame; true ends the frame before the pet's own.
  bool (*step)(CareToolTurn&) = nullptr;
  void (*action)(CareToolTurn&) = nullptr;
  void (*completed)(CareToolTurn&) = nullptr;
  // After the stage has stopped the hints; an empty hook puts the tool away.
  Release (*released)(CareToolTurn&) = nullptr;
  // The tool's component may work once more: when a waiting tool is taken up or put away.
  void (*rearmed)(CareToolTurn&) = nullptr;
};

// The row of a tool key; none for a key the stage does nothing particular with.
const CareToolRow* careToolRow(const std::string& tool);
