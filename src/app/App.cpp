#include "app/App.h"

#include <iostream>

#include "app/BasicCommands.h"
#include "runtime/anim/Clock.h"
#include "runtime/device/Log.h"
#include "runtime/device/Random.h"
#include "runtime/host/HeadlessHost.h"

namespace app {

namespace {

int runWindowed(const AppOptions&, const EntryBuilder&) {
  std::cerr << "no display found: run with --headless, or from a desktop session\n";
  return 1;
}

// Without a script the run is one frame: the entry is built and sees its first resize notice.
int runHeadless(const AppOptions& options, const EntryBuilder& buildEntry) {
  std::vector<ScriptAction> actions;
  if (options.script) {
    try {
      actions = scriptCommands().parseFile(*options.script);
    } catch (const ScriptError& e) {
      std::cerr << e.what() << "\n";
      return 2;
    }
  }
  rt::HeadlessHost host(options.width, options.height, options.dpi);
  host.addFrameStep([](double realDt) { rt::anim::advance(realDt); });
  try {
    buildEntry(host.stage(), options);
    ScriptRun run{host};
    if (actions.empty())
      host.runFrames(1);
    else
      runScript(actions, run);
  } catch (const std::exception& e) {
    rt::log::error(e.what());
    return 1;
  }
  return 0;
}

}  // namespace

ScriptCommands scriptCommands() {
  ScriptCommands commands;
  addBasicCommands(commands);
  return commands;
}

int runApp(int argc, const char* const* argv, const EntryBuilder& buildEntry) {
  const auto parsed = parseOptions(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  const auto& options = std::get<AppOptions>(parsed);
  rt::log::setVerbose(options.verbose);
  if (options.seed) rt::seedRandom(*options.seed);
  return options.headless ? runHeadless(options, buildEntry) : runWindowed(options, buildEntry);
}

}  // namespace app
