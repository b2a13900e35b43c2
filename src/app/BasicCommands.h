#pragma once

#include "app/Script.h"

namespace app {

// wait SECONDS, tap X Y, press X Y, move X Y, release X Y, drag X1 Y1 X2 Y2 SECONDS,
// deactivate, activate, tree FILE, quit. Coordinates are stage pixels.
void addBasicCommands(ScriptCommands& commands);

}  // namespace app
