#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "runtime/display/Stage.h"

namespace app {

// Puts the game's entry object on the stage, before the first frame. The one place where the
// game joins the app: until the entry object exists, the stage stays empty.
void buildEntry(const std::shared_ptr<rt::Stage>& stage, const AppOptions& options);

}  // namespace app
