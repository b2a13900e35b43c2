/*
 * Gives scripts their commands for waiting, pointer input, activation, tree dumps and quitting. A
 * parser checks and converts its words while the script is being parsed and returns a closure
 * holding the finished values, so the closure has nothing left to refuse about its arguments. When
 * runScript calls it, the closure reaches the stage host through the ScriptRun it is given.
 */
#include "app/BasicCommands.h"

#include <cmath>
#include <stdexcept>

#include "app/Printable.h"
#include "app/TreeText.h"
#include "runtime/storage/ReplaceFile.h"

namespace app {

namespace {

using PointerCall = void (rt::StageHost::*)(rt::Point);

// The member function is captured as a pointer, so one parser body serves tap, press, move and
// release.
ScriptCommands::Parser pointerCommand(PointerCall call) {
  return [call](const ScriptArgs& a) -> ScriptAction {
    a.expect(2, "X Y");
    const rt::Point p{a.number(0), a.number(1)};
    return [call, p](ScriptRun& run) { (run.host.*call)(p); };
  };
}

// Through a temporary, as a shot is: a pipe or a link planted under the name is replaced, never
// opened.
void writeTree(const rt::Stage& stage, const std::string& path) {
  std::string error;
  if (!rt::replaceFile(path, treeText(stage), &error))
    throw std::runtime_error("tree " + printable(path, 200) +
                             ": cannot be written: " + printable(error, 300));
}

}  // namespace

void addBasicCommands(ScriptCommands& commands) {
  commands.add("wait", [](const ScriptArgs& a) -> ScriptAction {
    a.expect(1, "SECONDS");
    const double seconds = a.seconds(0);
    return [seconds](ScriptRun& run) { run.host.wait(seconds); };
  });
  commands.add("tap", pointerCommand(&rt::StageHost::tap));
  commands.add("press", pointerCommand(&rt::StageHost::press));
  commands.add("move", pointerCommand(&rt::StageHost::move));
  commands.add("release", pointerCommand(&rt::StageHost::release));
  commands.add("drag", [](const ScriptArgs& a) -> ScriptAction {
    a.expect(5, "X1 Y1 X2 Y2 SECONDS");
    const std::vector<rt::Point> path{{a.number(0), a.number(1)}, {a.number(2), a.number(3)}};
    // A part frame counts as a whole one. Taking off 1e-9 first keeps a rounding error in the
    // division from adding a frame: 12.0000000001 gives 12, while 12.1 gives 13.
    const auto frames =
        static_cast<long>(std::ceil(a.seconds(4) / rt::StageHost::kFrameSeconds - 1e-9));
    return [path, frames](ScriptRun& run) { run.host.drag(path, frames); };
  });
  commands.add("deactivate", [](const ScriptArgs& a) -> ScriptAction {
    a.expect(0, "");
    return [](ScriptRun& run) { run.host.deactivate(); };
  });
  commands.add("activate", [](const ScriptArgs& a) -> ScriptAction {
    a.expect(0, "");
    return [](ScriptRun& run) { run.host.activate(); };
  });
  commands.add("tree", [](const ScriptArgs& a) -> ScriptAction {
    a.expect(1, "FILE");
    const std::string path = a.word(0);
    return [path](ScriptRun& run) { writeTree(*run.host.stage(), path); };
  });
  commands.add("quit", [](const ScriptArgs& a) -> ScriptAction {
    a.expect(0, "");
    // This sets a flag and no more; runScript reads it once the action returns and skips the rest.
    return [](ScriptRun& run) { run.quit = true; };
  });
}

}  // namespace app
