#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <set>

#include "GameTest.h"
#include "components/ui/GenericUI.h"
#include "data/AppData.h"
#include "harness/GameHarness.h"
#include "levels/LevelManager.h"
#include "minigames/MinigameBots.h"
#include "runtime/display/Container.h"
#include "runtime/input/PointerTarget.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/StageShot.h"
#include "states/levelstates/MinigameState.h"

namespace {

// Of play on the game's own clock, for each seed.
constexpr double kPlaySeconds = 4 * 60;

// A minigame played as a child who knows the game plays it, until a panel shows or time is up.
using MinigamePlayer = std::function<void(GameHarness&, double seconds, unsigned choice)>;

// Each seed starts with the levels before one level completed, and plays that level now and then:
// the puppy's care level, or a minigame, played through to a win or a loss by its player.
struct Start {
  unsigned seed;
  int levelsDone;
  const char* levelButton;  // the picture of the next level's button
  MinigamePlayer player;    // none for a care level
};
const Start kStarts[] = {
    {1, 0, "ui.puppy_care_button_view", nullptr},
    {2, 1, "ui.puppy_minigame_button_view",
     [](GameHarness& h, double s, unsigned) { minigameBots::puppy(h, s); }},
    {13, 3, "ui.cat_minigame_button_view",
     [](GameHarness& h, double s, unsigned c) { minigameBots::kitty(h, s, c % 2 == 0); }},
    {4, 5, "ui.pony_minigame_button_view",
     [](GameHarness& h, double s, unsigned) { minigameBots::pony(h, s); }},
    {5, 7, "ui.bunny_minigame_button_view",
     [](GameHarness& h, double s, unsigned) { minigameBots::bunny(h, s); }},
    {6, 9, "ui.chip_minigame_button_view",
     [](GameHarness& h, double s, unsigned) { minigameBots::chipmunk(h, s); }},
};

// A child at play: taps whatever can be pressed on the screen (buttons, window controls, switches,
// level buttons), now and then the level to play next, and in a minigame now and then plays it
// properly to its end; drags anywhere, waits, and puts the device away for a while now and then,
// for minutes of play on each seed, while the screen is drawn as the window draws it and now and
// then as a shot. The game must neither crash nor get stuck; the sanitizer build turns any memory
// fault on the way into a failure.
class PlayBot : public GameTest {
 protected:
  // The centre of a shown object that listens to the pointer, when a press there would reach it.
  static std::optional<rt::Point> pressPoint(GameHarness& h, const rt::DisplayObject& o) {
    if (!o.hasPointerSignals() || !GameHarness::shown(o)) return std::nullopt;
    const auto b = o.getBounds(nullptr);
    const rt::Point centre{b.x + b.width / 2, b.y + b.height / 2};
    const auto target = rt::findPointerTarget(h.stage(), centre);
    const auto* asContainer = dynamic_cast<const rt::Container*>(&o);
    if (target.get() == &o || (asContainer != nullptr && asContainer->contains(target.get())))
      return centre;
    return std::nullopt;
  }
  static std::vector<rt::Point> pressable(GameHarness& h) {
    std::vector<rt::Point> points;
    for (const auto& o :
         h.findAll([](const rt::DisplayObject& d) { return d.hasPointerSignals(); }))
      if (const auto p = pressPoint(h, *o)) points.push_back(*p);
    return points;
  }
  // Heads for the level to play next as a child who wants to play it does: play on the cover;
  // on the map, a drag toward the level's button until it shows, then a tap on it.
  static void headForLevel(GameHarness& h, const char* levelButton) {
    const auto& play = *GenericUI::getInstance()->getButton(GenericUI::PLAY_BUTTON);
    if (h.onScreen(MossmendGame::START_STATE) && GameHarness::shown(play)) {
      if (const auto p = pressPoint(h, play)) h.tap(p->x, p->y);
      return;
    }
    const auto picture = h.findByArtKey(levelButton);
    if (!h.onScreen(MossmendGame::LEVEL_SELECT_STATE) || !picture || !GameHarness::shown(*picture))
      return;
    const auto b = picture->getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    const double width = h.stage().stageWidth();
    if (x < 0.1 * width || x > 0.9 * width) {
      const double middle = width / 2, step = x < 0 ? 0.3 * width : -0.3 * width;
      h.drag(middle, 0.4 * h.stage().stageHeight(), middle + step, 0.4 * h.stage().stageHeight(),
             0.4);
      h.wait(1);
      return;
    }
    h.tap(x, y);
  }
  static bool inMinigame(const GameHarness& h) {
    const auto level = LevelManager::getInstance()->currentLevel();
    return h.onScreen(MossmendGame::PLAY_STATE) && level &&
           std::dynamic_pointer_cast<MinigameState>(level->fsm.current()) != nullptr &&
           !minigameBots::ended(h);
  }
  static bool panelShown(const GameHarness& h, const char* key) {
    const auto panel = h.findByArtKey(key);
    return panel && GameHarness::shown(*panel);
  }
};

TEST_F(PlayBot, TapsDragsPausesPlaysAndPicturesInAnyOrderNeverBreakTheGame) {
  bool played = false;
  int wins = 0, losses = 0;
  for (const Start& start : kStarts) {
    const unsigned seed = start.seed;
    GameHarness h;
    AppData::setDataFolder(h.dataFolder());
    for (int i = 0; i < start.levelsDone; ++i)
      AppData::getInstance()->storeLevelCompletion(i, true);
    AppData::getInstance()->saveData();
    h.startToCover();
    // Kept from frame to frame with its shape pictures and threads, as the window keeps it.
    rt::Renderer screen(rt::Renderer::Cache::Shapes, rt::Renderer::defaultThreads());
    rt::Image frame(h.stage().stageWidth(), h.stage().stageHeight());
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    bool reached = false, wonBefore = false, lostBefore = false;
    const double end = h.host().time() + kPlaySeconds;
    while (h.host().time() < end) {
      const int what = pick(100);
      if (start.player && inMinigame(h)) {
        reached = true;
        if (what < 40) {
          start.player(h, 30 + pick(120), static_cast<unsigned>(random()));
          continue;
        }
      }
      if (what < 38) {
        const auto points = pressable(h);
        if (points.empty()) {
          h.frames(1);
          continue;
        }
        const auto p = points[static_cast<std::size_t>(pick(static_cast<int>(points.size())))];
        h.tap(p.x, p.y);
      } else if (what < 58) {
        headForLevel(h, start.levelButton);
      } else if (what < 65) {
        h.drag(pick(1024), pick(768), pick(1024), pick(768), 0.1 * (1 + pick(8)));
      } else if (what < 81) {
        h.wait(0.1 * (1 + pick(30)));
      } else if (what < 90) {
        // Away for a moment or for minutes, as a window sent to the background and back.
        h.deactivate();
        h.wait(what < 88 ? 0.1 * pick(20) : 5 + pick(40));
        h.activate();
      } else if (what < 98) {
        screen.draw(frame, h.stage(), {});
      } else {
        std::string error;
        ASSERT_TRUE(rt::writeStageShot(h.stage(), (h.dataFolder() / "shot.png").string(), &error))
            << "seed " << seed << ": " << error;
      }
      played = played || h.onScreen(MossmendGame::PLAY_STATE);
      // Each end of a minigame, however it came.
      const bool won = panelShown(h, MinigameState::WIN_PANEL);
      const bool lost = panelShown(h, MinigameState::LOSE_PANEL);
      wins += won && !wonBefore;
      losses += lost && !lostBefore;
      wonBefore = won;
      lostBefore = lost;
    }
    h.wait(5);
    const auto events = h.analyticsEvents();
    const std::set<std::string> seen(events.begin(), events.end());
    EXPECT_TRUE(seen.count("User entered map screen")) << "seed " << seed << " never got far";
    EXPECT_FALSE(pressable(h).empty()) << "seed " << seed << ": nothing can be pressed any more";
    if (start.player) {
      EXPECT_TRUE(reached) << "seed " << seed << " never reached its minigame";
    }
  }
  EXPECT_TRUE(played) << "no seed ever started a level";
  EXPECT_GT(wins, 0) << "no minigame was ever won";
  EXPECT_GT(losses, 0) << "no minigame was ever lost";
}

}  // namespace
