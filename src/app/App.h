#pragma once

#include <functional>
#include <memory>

#include "app/AppOptions.h"
#include "app/Script.h"
#include "runtime/display/Stage.h"

namespace app {

// Builds what the run shows on the stage before the first frame (buildEntry for the game).
using EntryBuilder =
    std::function<void(const std::shared_ptr<rt::Stage>& stage, const AppOptions& options)>;

// Every command a script may use; a new command is one more add here.
ScriptCommands scriptCommands();

// The whole run: options, then the stage host (headless or in the window), the entry, the script.
// Returns the exit code: 0 when the run ended well, 1 when it failed, 2 on bad options or a bad
// script (checked before anything runs).
int runApp(int argc, const char* const* argv, const EntryBuilder& buildEntry);

}  // namespace app
