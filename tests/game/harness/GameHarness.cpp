/*
 * Runs the whole game without a window for tests and lets them see what it did. The constructor
 * clears the process, picks a data folder, sizes the host and sets up the runtime; start() then
 * puts the entry object on the stage, and input and time go through the host. Results are read
 * back from the display tree, the recording sound backend, the recorded URLs and the files in the
 * data folder. Setup and start() must use the same folder, or the record and the log would be
 * looked for in the wrong place.
 */
#include "harness/GameHarness.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>

#include "app/Entry.h"
#include "app/RuntimeSetup.h"
#include "runtime/art/ArtLibrary.h"
#include "runtime/device/Resets.h"
#include "runtime/services/RecordingUrlOpener.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/sound/SoundManager.h"

namespace {

std::filesystem::path newDataFolder() {
  // A random number in the name keeps harnesses that run side by side out of each other's files.
  auto folder = std::filesystem::temp_directory_path() /
                ("mossmend-harness-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  return folder;
}

// Drops whatever an earlier game left in the process before this one's host exists.
GameHarness::Options freshProcess(GameHarness::Options options) {
  rt::resetAll();
  return options;
}

app::AppOptions appOptions(const std::filesystem::path& dataFolder) {
  app::AppOptions options;
  options.headless = true;
  options.dataDir = dataFolder.string();
  return options;
}

void collect(const std::shared_ptr<rt::DisplayObject>& object,
             const std::function<bool(const rt::DisplayObject&)>& match,
             std::vector<std::shared_ptr<rt::DisplayObject>>& out) {
  // A parent is added before its children, and children by rising index. Visibility is not asked,
  // so hidden branches are searched as well.
  if (match(*object)) out.push_back(object);
  if (const auto container = std::dynamic_pointer_cast<rt::Container>(object))
    for (int i = 0; i < container->numChildren(); ++i)
      collect(container->getChildAt(i), match, out);
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

// Members are initialised in the order the header declares them, and this list relies on it:
// options_ comes first, so the reset runs before the host is made, and the folder and sizes can be
// read from it. A folder passed in by the caller is not owned and outlives the harness.
GameHarness::GameHarness(Options options)
    : options_(freshProcess(std::move(options))),
      dataFolder_(options_.dataFolder.empty() ? newDataFolder() : options_.dataFolder),
      ownsFolder_(options_.dataFolder.empty()),
      host_(app::stageOnScreen(options_.width, options_.height).width,
            app::stageOnScreen(options_.width, options_.height).height, options_.dpi) {
  host_.setScreen(app::stageOnScreen(options_.width, options_.height));
  rt::ArtLibrary::useAssetFolder(std::filesystem::path(MOSSMEND_SOURCE_DIR) / "assets");
  app::setUpRuntime(appOptions(dataFolder_));
  // The backend exists only after setUpRuntime. Throwing when it is not a recording one lets
  // sound() and the other readers use sound_ without a null check.
  sound_ =
      std::dynamic_pointer_cast<rt::RecordingBackend>(rt::SoundManager::getInstance().backend());
  if (!sound_) throw std::logic_error("GameHarness: the headless run has no recording sound");
  app::addRuntimeFrameSteps(host_.loop(), true);
}

GameHarness::~GameHarness() {
  // The game is dropped before its folder is deleted, so that nothing of it still uses the files.
  // The error code form of remove_all reports a failed delete without throwing, which would end
  // the process from a destructor.
  rt::resetAll();
  if (ownsFolder_) {
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
  }
}

void GameHarness::start() {
  app::buildEntry(host_.stage(), appOptions(dataFolder_));
}

void GameHarness::startToCover() {
  start();
  // One frame more than the splash's duration, so that the step that ends it has run too.
  wait(MobileSplashScreen::DURATION_SECONDS);
  frames(1);
}

void GameHarness::wait(double seconds) {
  host_.wait(seconds);
}
void GameHarness::frames(long count) {
  host_.runFrames(count);
}
void GameHarness::longFrame(double seconds) {
  host_.runLongFrame(seconds);
}
void GameHarness::tap(double x, double y) {
  host_.tap({x, y});
}
void GameHarness::press(double x, double y) {
  host_.press({x, y});
}
void GameHarness::move(double x, double y) {
  host_.move({x, y});
}
void GameHarness::release(double x, double y) {
  host_.release({x, y});
}
void GameHarness::drag(double x1, double y1, double x2, double y2, double seconds) {
  // Adding 0.5 before the cast rounds to the nearest whole frame: a quotient of 29.99 gives 30,
  // where the cast alone would give 29.
  host_.drag({{x1, y1}, {x2, y2}}, static_cast<long>(seconds / rt::StageHost::kFrameSeconds + 0.5));
}
void GameHarness::deactivate() {
  host_.deactivate();
}
void GameHarness::activate() {
  host_.activate();
}

std::shared_ptr<Main> GameHarness::main() const {
  const auto& stage = host_.stage();
  // Looks only at the stage's direct children, and gives null when none of them is a Main, as
  // before start().
  for (int i = 0; i < stage->numChildren(); ++i)
    if (auto main = std::dynamic_pointer_cast<Main>(stage->getChildAt(i))) return main;
  return nullptr;
}

std::shared_ptr<MossmendGame> GameHarness::game() const {
  const auto entry = main();
  return entry ? entry->getGame() : nullptr;
}

bool GameHarness::onScreen(const std::string& screenId) const {
  const auto g = game();
  // The current state is tested for null first, so that having no state cannot count as a match
  // for an id that finds none.
  return g && g->currentState() && g->currentState() == g->stateById(screenId);
}

std::vector<std::shared_ptr<rt::DisplayObject>> GameHarness::findAll(
    const std::function<bool(const rt::DisplayObject&)>& match) const {
  std::vector<std::shared_ptr<rt::DisplayObject>> out;
  // The search begins with the stage itself, so match is asked about it as well.
  collect(host_.stage(), match, out);
  return out;
}

std::shared_ptr<rt::DisplayObject> GameHarness::find(const std::string& name) const {
  // Names may repeat; the first match in depth-first order is returned, or null when there is
  // none.
  const auto all = findAll([&](const rt::DisplayObject& o) { return o.name() == name; });
  return all.empty() ? nullptr : all.front();
}

std::shared_ptr<rt::DisplayObject> GameHarness::findByArtKey(const std::string& key) const {
  const auto all = findAll([&](const rt::DisplayObject& o) { return o.artKey() == key; });
  return all.empty() ? nullptr : all.front();
}

bool GameHarness::shown(const rt::DisplayObject& object) {
  // Only the visible flags count, from the object up to its topmost ancestor; transparency and
  // being attached to the stage are not looked at.
  for (const rt::DisplayObject* o = &object; o; o = o->parent())
    if (!o->visible()) return false;
  return true;
}

rt::RecordingBackend& GameHarness::sound() const {
  return *sound_;
}

std::vector<std::string> GameHarness::soundsStarted() const {
  std::vector<std::string> keys;
  // Stops and other actions are skipped, and a key started twice is listed twice.
  for (const auto& e : sound_->events())
    if (e.action == rt::RecordingBackend::Action::Start) keys.push_back(e.key);
  return keys;
}

bool GameHarness::isHeard(const std::string& key) const {
  return sound_->isHeard(key);
}

rt::Record GameHarness::savedRecord() const {
  return rt::Record::open(dataFolder_, AppData::RECORD_NAME);
}

std::vector<GameHarness::LogLine> GameHarness::analyticsLines() const {
  std::vector<LogLine> lines;
  std::ifstream in(dataFolder_ / "analytics.jsonl");
  // Each line is a JSON object of its own. The file is read anew on each call; if it does not
  // exist the loop never runs and the list is empty, while a line that is not valid JSON throws.
  for (std::string text; std::getline(in, text);) {
    const auto line = nlohmann::json::parse(text);
    lines.push_back({line.value("kind", ""), line.value("text", "")});
  }
  return lines;
}

std::vector<std::string> GameHarness::analyticsEvents() const {
  std::vector<std::string> texts;
  for (const auto& line : analyticsLines())
    if (line.kind == "event") texts.push_back(line.text);
  return texts;
}

std::vector<std::string> GameHarness::analyticsKinds() const {
  std::vector<std::string> kinds;
  for (const auto& line : analyticsLines())
    kinds.push_back(line.kind);
  return kinds;
}

int GameHarness::analyticsCount(const std::string& text) const {
  int n = 0;
  // Compares whole texts and counts events only, so a session line with the same text adds
  // nothing.
  for (const auto& event : analyticsEvents())
    n += event == text;
  return n;
}

std::vector<std::string> GameHarness::urlsOpened() const {
  const auto recording = std::dynamic_pointer_cast<rt::RecordingUrlOpener>(rt::urlOpener());
  // An opener that does not record gives an empty list, the same answer as when no URL was opened.
  return recording ? recording->opened() : std::vector<std::string>{};
}
