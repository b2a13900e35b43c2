#include "app/App.h"

#include <chrono>
#include <iostream>
#include <memory>

#include "app/BasicCommands.h"
#include "app/Printable.h"
#include "app/RuntimeSetup.h"
#include "data/Blueprint_SD.h"
#include "mobile/ui/InterfaceManifest.h"
#include "runtime/art/ArtCheck.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/artsheet/ContactSheet.h"
#include "runtime/device/Log.h"
#include "runtime/device/Resets.h"
#include "runtime/host/StageHost.h"
#include "runtime/render/StageShot.h"
#include "runtime/window/WindowHost.h"

namespace app {

namespace {

constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;
constexpr double kDefaultDpi = 132;

// The script is read whole before anything else happens, so a bad line changes nothing.
std::optional<std::vector<ScriptAction>> readScript(const AppOptions& options) {
  if (!options.script) return std::vector<ScriptAction>{};
  try {
    return scriptCommands().parseFile(*options.script);
  } catch (const ScriptError& e) {
    std::cerr << e.what() << "\n";
    return std::nullopt;
  }
}

// Every file the game's registry and its interface classes draw from, each of which must be there.
std::vector<std::filesystem::path> registryArtFiles() {
  auto& library = rt::ArtLibrary::shared();
  std::vector<std::filesystem::path> files;
  for (const auto& entry : Blueprint_SD::getInstance()->entries())
    if (Blueprint_SD::isDrawn(entry.key)) files.push_back(library.fileForKey(entry.key));
  for (const auto name : InterfaceManifest::CLASSES)
    files.push_back(library.fileForClass(std::string(name)));
  return files;
}

// While the splash shows, every art file is loaded once, so that a damaged install is refused as
// the game starts rather than when the damaged picture's screen first opens. Headless, the whole
// check runs at the second frame, so a run fails at the same frame every time; in a window it
// takes a few milliseconds of each frame from the second on. The first damaged file is thrown.
void addArtCheck(rt::FrameLoop& loop, bool headless) {
  loop.addFrameStep(
      [check = std::shared_ptr<rt::ArtCheck>(), headless, frames = 0](double) mutable {
        if (++frames < 2) return;
        if (!check)
          check = std::make_shared<rt::ArtCheck>(rt::ArtLibrary::shared().assetFolder(),
                                                 registryArtFiles());
        if (check->done() && !check->fault()) return;
        check->step(headless ? std::chrono::steady_clock::duration(std::chrono::hours(1))
                             : std::chrono::milliseconds(4));
        if (check->fault()) throw *check->fault();
      },
      rt::FramePhase::Start);
}

// The one message a run with damaged art ends with: it names the file and what is wrong.
std::string damagedInstallMessage(const rt::ArtError& e) {
  return "Mossmend cannot start: its installation is damaged (" + printable(e.what(), 600) +
         "). Install the game again; the saved progress is kept as it is.";
}

// Builds the entry on the host's stage and runs the script; false when it asked to quit.
bool runEntryAndScript(rt::StageHost& host, const AppOptions& options,
                       const EntryBuilder& buildEntry, const std::vector<ScriptAction>& actions) {
  buildEntry(host.stage(), options);
  ScriptRun run{host};
  runScript(actions, run);
  return !run.quit;
}

// Without a script the run is one frame: the entry is built and sees its first resize notice.
int runHeadless(const AppOptions& options, const EntryBuilder& buildEntry) {
  const auto actions = readScript(options);
  if (!actions) return 2;
  setUpRuntime(options);
  const rt::StageFit fit =
      stageOnScreen(options.width.value_or(kDefaultWidth), options.height.value_or(kDefaultHeight));
  rt::StageHost host(fit.width, fit.height, options.dpi.value_or(kDefaultDpi));
  host.setScreen(fit);
  addRuntimeFrameSteps(host.loop(), true);
  addArtCheck(host.loop(), true);
  try {
    if (runEntryAndScript(host, options, buildEntry, *actions) && actions->empty())
      host.runFrames(1);
  } catch (const rt::ArtError& e) {
    std::cerr << damagedInstallMessage(e) << "\n";
    return 1;
  } catch (const std::exception& e) {
    rt::log::error(e.what());
    return 1;
  }
  return 0;
}

// The window paces the frames; a script runs on them as it would headless, then play goes on
// until the window is closed.
int runWindowed(const AppOptions& options, const EntryBuilder& buildEntry) {
  const auto actions = readScript(options);
  if (!actions) return 2;
  std::string error;
  auto window = rt::WindowHost::open(
      {options.width, options.height, options.dpi, options.fullscreen, kNarrowestStage}, &error);
  if (!window) {
    std::cerr << error << "\n";
    return 1;
  }
  setUpRuntime(options);
  rt::StageHost host(window->stageWidth(), window->stageHeight(), window->dpi());
  host.setScreen(window->screen());
  rt::FrameLoop& loop = host.loop();
  addRuntimeFrameSteps(loop, false);
  addArtCheck(loop, false);
  const rt::WindowHost::Handlers handlers{
      .pointer =
          [&loop](rt::PointerPhase phase, rt::Point p) {
            switch (phase) {
              case rt::PointerPhase::Press:
                loop.queuePress(p);
                break;
              case rt::PointerPhase::Move:
                loop.queueMove(p);
                break;
              case rt::PointerPhase::Release:
                loop.queueRelease(p);
                break;
            }
          },
      .activation = [&loop](bool active) { loop.queueActivation(active); },
      .frame = [&loop](double seconds) { loop.runFrame(seconds); }};
  bool closed = false;
  host.setFrameRunner([&](rt::FrameLoop&) {
    if (!closed) closed = !window->step(*host.stage(), handlers);
  });
  try {
    if (runEntryAndScript(host, options, buildEntry, *actions) && !closed)
      window->run(*host.stage(), handlers);
  } catch (const rt::ArtError& e) {
    const std::string message = damagedInstallMessage(e);
    std::cerr << message << "\n";
    window->showError(message);
    return 1;
  } catch (const std::exception& e) {
    rt::log::error(e.what());
    return 1;
  }
  return 0;
}

int writeArtSheet(const AppOptions& options) {
  std::string error;
  if (!rt::writeContactSheet(rt::ArtLibrary::shared(), options.artSheetPrefix, *options.artSheet,
                             &error)) {
    std::cerr << "art sheet: " << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

ScriptCommands scriptCommands() {
  ScriptCommands commands;
  addBasicCommands(commands);
  commands.add("shot", [](const ScriptArgs& args) -> ScriptAction {
    args.expect(1, "FILE.png");
    return [path = args.word(0)](ScriptRun& run) {
      std::string error;
      if (!rt::writeScreenShot(*run.host.stage(), run.host.screen(), path, &error))
        throw std::runtime_error("shot " + printable(path, 200) + ": " + error);
    };
  });
  return commands;
}

int runApp(int argc, const char* const* argv, const EntryBuilder& buildEntry) {
  const auto parsed = parseOptions(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  const auto& options = std::get<AppOptions>(parsed);
  rt::log::setVerbose(options.verbose);
  if (options.assetsDir) rt::ArtLibrary::useAssetFolder(*options.assetsDir);
  if (options.artSheet) return writeArtSheet(options);
  const int exitCode =
      options.headless ? runHeadless(options, buildEntry) : runWindowed(options, buildEntry);
  // The game's instances go first, while the runtime they call on still exists; left to the end
  // of the process they would be destroyed in whatever order they happened to be made.
  rt::resetAll();
  return exitCode;
}

}  // namespace app
