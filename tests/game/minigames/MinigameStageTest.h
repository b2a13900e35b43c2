#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/ui/GenericUI.h"
#include "levels/GenericMinigameLevel.h"
#include "levels/LevelManager.h"
#include "mobile/ui/UIFactory.h"
#include "mobile/ui/buttons/CloseBtn.h"
#include "mobile/ui/windows/SettingsWindow.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/services/Analytics.h"
#include "ui/UiStageTest.h"

// A stand-in game: it reports what the test tells it to and counts the frame's calls.
class FakeMinigame : public GenericMinigameLevel {
 public:
  using GenericMinigameLevel::GenericMinigameLevel;
  const char* className() const override { return "FakeMinigame"; }
  void initLevel() override {
    ++inits;
    soundtrackName = music;
  }
  void resetLevel() override {
    ++resets;
    isPaused = false;
  }
  void updateGame(double) override { ++frames; }
  bool paused() const { return isPaused; }
  bool hintsOver() const { return tutorialShown && tutorialShown2; }

  std::string music = "soundtrack.pony_minigame";
  int inits = 0, resets = 0, frames = 0;
};

// The shared buttons and layers on a 1024 x 768 stage, one minigame level run by the level
// manager every frame as the game's tick does, analytics written to the test's folder.
class MinigameStageTest : public UiStageTest {
 protected:
  void SetUp() override {
    UiStageTest::SetUp();
    rt::Analytics::getInstance().setLogFile(dataFolder() / "analytics.jsonl");
    host->addFrameStep([](double dt) { LevelManager::getInstance()->update(dt); },
                       rt::FramePhase::AfterLogic);
  }

  // `prepare` runs on the new level before its first start.
  template <class Level>
  std::shared_ptr<Level> startMinigame(const std::string& id,
                                       const std::function<void(Level&)>& prepare = {}) {
    auto level = rt::create<Level>();
    level->setId(id);
    if (prepare) prepare(*level);
    const auto manager = LevelManager::getInstance();
    manager->setLevels({level});
    manager->setLevel(id);
    manager->levelCompleted.add(
        [this](std::string, bool success, std::string) { reports.push_back(success); });
    manager->startLevel();
    return level;
  }

  std::shared_ptr<GenericButton> button(const char* key) const { return ui->getButton(key); }
  bool buttonShown(const char* key) const {
    const auto b = button(key);
    return b->visible() && b->parent() == layer(Displayer::UI_LAYER).get();
  }
  // A shared button tapped where it shows, and its delayed report waited for.
  void pressButton(const char* key) {
    host->tap(centreOf(*button(key)));
    host->wait(0.35);
  }
  bool settingsOpen() const {
    return find<SettingsWindow>(*layer(Displayer::POPUP_LAYER)) != nullptr;
  }
  void closeSettings() {
    const auto window = find<SettingsWindow>(*layer(Displayer::POPUP_LAYER));
    ASSERT_NE(window, nullptr);
    host->wait(0.7);
    host->tap(centreOf(*find<CloseBtn>(*window)));
    host->wait(0.7);
  }
  std::shared_ptr<rt::DisplayObject> onTutorialLayer(const std::string& artKey) const {
    for (const auto& child : layer(Displayer::TUTORIAL_LAYER)->children())
      if (child->artKey() == artKey) return child;
    return nullptr;
  }
  int analyticsCount(const std::string& text) const {
    std::ifstream in(dataFolder() / "analytics.jsonl");
    int n = 0;
    for (std::string line; std::getline(in, line);)
      n += line.find("\"" + text + "\"") != std::string::npos;
    return n;
  }

  // A point of the background layer, where the minigames' scenes live, in stage pixels.
  rt::Point onStage(rt::Point scene) const {
    return layer(Displayer::BACKGROUND_LAYER)->localToGlobal(scene);
  }

  std::vector<bool> reports;
};

// Rule draws for a scene: the scripted values in order, then `rest` for ever.
inline GenericMinigameLevel::RandomSource scripted(std::vector<double> values, double rest) {
  auto queue = std::make_shared<std::vector<double>>(std::move(values));
  return [queue, rest] {
    if (queue->empty()) return rest;
    const double v = queue->front();
    queue->erase(queue->begin());
    return v;
  };
}
