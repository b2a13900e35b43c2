#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EveryQuest.h"
#include "levels/CareLevel.h"
#include "levels/levelselect/LevelSelectButton.h"
#include "minigames/FromTheMap.h"
#include "runtime/input/PointerTarget.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/IntroComicState.h"

namespace {

// The screens a child holds: two phones by their diagonal, and a tablet by its own DPI.
struct Device {
  const char* name;
  int width, height;
  double dpi;
  friend void PrintTo(const Device& d, std::ostream* out) { *out << d.name; }
};
double dpiOf(int width, int height, double inches) {
  return std::hypot(width, height) / inches;
}
const Device kDevices[] = {
    {"phone43", 800, 480, dpiOf(800, 480, 4.3)},
    {"phone64", 2400, 1080, dpiOf(2400, 1080, 6.4)},
    {"tablet10", 2732, 2048, 264},
};

// Whatever listens for presses and takes them now: buttons, window controls, shelf items, the
// lamp's switch, the minigames' items, the map's drag.
bool takesPresses(const rt::DisplayObject& o) {
  if (!o.hasPointerSignals() || !o.mouseEnabled() || !GameHarness::shown(o)) return false;
  for (const rt::Container* a = o.parent(); a != nullptr; a = a->parent())
    if (!a->mouseChildren()) return false;
  auto& p = const_cast<rt::DisplayObject&>(o).pointer();
  return p.mouseDown.numListeners() + p.click.numListeners() + p.mouseUp.numListeners() > 0;
}

std::string nameOf(const rt::DisplayObject& o) {
  std::string art = o.artKey();
  if (const auto* c = dynamic_cast<const rt::Container*>(&o); art.empty() && c)
    for (const auto& child : c->children())
      if (!child->artKey().empty()) {
        art = child->artKey();
        break;
      }
  if (const auto* c = dynamic_cast<const rt::Container*>(&o); art.empty() && c)
    for (const auto& child : c->children())
      if (const auto* inner = dynamic_cast<const rt::Container*>(child.get()))
        for (const auto& grandchild : inner->children())
          if (!grandchild->artKey().empty()) art = grandchild->artKey();
  return std::string(o.className()) + (art.empty() ? "" : " " + art) +
         (o.name().empty() ? "" : " '" + o.name() + "'");
}

// Every control on the screen takes a press anywhere in a fingertip square (7 mm of the glass)
// about the middle of what it shows (or of its press box), moved inward where it meets the
// screen's edge; a press there that lands on another control, or on nothing, is a fault. Items of
// one kind that a game's field packs closer than a fingertip (the bunny's mounds) share the square
// between them. A control the screen or a mask cuts (a level button of the map scrolled to the
// edge, a shoe coming out of the curtain) is left out: the map's drag or the belt brings it in.
std::vector<std::string> fingerFaults(rt::Stage& stage, const std::string& screen,
                                      const rt::Container* field) {
  std::vector<std::shared_ptr<rt::DisplayObject>> controls;
  const std::function<void(const std::shared_ptr<rt::DisplayObject>&)> walk =
      [&](const std::shared_ptr<rt::DisplayObject>& o) {
        if (takesPresses(*o)) controls.push_back(o);
        if (const auto c = std::dynamic_pointer_cast<rt::Container>(o))
          for (const auto& child : c->children())
            walk(child);
      };
  walk(stage.shared_from_this());
  const rt::Rect screenRect = rt::Rect::of(0, 0, stage.stageWidth(), stage.stageHeight());
  const double side = stage.fingertipPixels();
  const auto shownBy = [&](const rt::DisplayObject& o) {
    return o.pressBox() ? o.transformTo(&stage).apply(*o.pressBox()) : o.getBounds(&stage);
  };
  const auto distanceTo = [&](const rt::DisplayObject& o, rt::Point at) {
    const rt::Rect r = shownBy(o);
    return std::hypot(std::max({r.x - at.x, 0.0, at.x - r.right()}),
                      std::max({r.y - at.y, 0.0, at.y - r.bottom()}));
  };
  // The innermost control that is or holds the object.
  const auto heldBy = [&](const rt::DisplayObject* o) -> const rt::DisplayObject* {
    const rt::DisplayObject* holder = nullptr;
    for (const auto& c : controls)
      if (const auto* box = dynamic_cast<const rt::Container*>(c.get());
          c.get() == o || (box && box->contains(o)))
        holder = c.get();
    return holder;
  };
  // Whether the press still reaches the control with its press box and fingertip taken away.
  const auto drawnThere = [&](const rt::DisplayObject& o, rt::Point at) {
    auto& grown = const_cast<rt::DisplayObject&>(o);
    const auto box = grown.pressBox();
    const bool fingertip = grown.fingertip();
    grown.setPressBox(std::nullopt);
    grown.setFingertip(false);
    const bool drawn = heldBy(rt::findPointerTarget(stage, at).get()) == &o;
    grown.setPressBox(box);
    grown.setFingertip(fingertip);
    return drawn;
  };
  // Whether no mask cuts what the control shows.
  const auto unmasked = [](const rt::DisplayObject& o, const rt::Rect& r) {
    const rt::Point corners[] = {{r.x + 1, r.y + 1},
                                 {r.right() - 1, r.y + 1},
                                 {r.x + 1, r.bottom() - 1},
                                 {r.right() - 1, r.bottom() - 1}};
    for (const rt::DisplayObject* a = &o; a != nullptr; a = a->parent())
      for (const auto& corner : corners)
        if (!a->maskAdmits(corner)) return false;
    return true;
  };
  std::vector<std::string> faults;
  for (const auto& control : controls) {
    if (control.get() == &stage) continue;
    const rt::Rect bounds = control->getBounds(&stage);
    const rt::Rect shown = shownBy(*control);
    if (bounds.x < -0.5 || bounds.y < -0.5 || bounds.right() > screenRect.width + 0.5 ||
        bounds.bottom() > screenRect.height + 0.5 || !unmasked(*control, shown))
      continue;
    const double cx =
        std::clamp(shown.x + shown.width / 2, side / 2, stage.stageWidth() - side / 2);
    const double cy =
        std::clamp(shown.y + shown.height / 2, side / 2, stage.stageHeight() - side / 2);
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) {
        const rt::Point at{cx + side * (i / 4.0 - 0.5) * 0.98, cy + side * (j / 4.0 - 0.5) * 0.98};
        const auto target = rt::findPointerTarget(stage, at);
        const auto* holder = dynamic_cast<const rt::Container*>(control.get());
        if (target == control || (holder && holder->contains(target.get()))) continue;
        // In a packed field a press on what a neighbour draws there (a carrot standing up in
        // front), or nearer what the neighbour shows, is the neighbour's.
        if (const auto* other = heldBy(target.get());
            other && other != control.get() && field && field->contains(other) &&
            field->contains(control.get()) &&
            std::string(other->className()) == control->className() &&
            (drawnThere(*other, at) || distanceTo(*other, at) < distanceTo(*control, at)))
          continue;
        faults.push_back(screen + ": " + nameOf(*control) + " misses a press at " +
                         std::to_string(static_cast<int>(at.x)) + "," +
                         std::to_string(static_cast<int>(at.y)) + ", which goes to " +
                         nameOf(*target));
        i = j = 5;
      }
  }
  return faults;
}

std::shared_ptr<CareLevel> careLevel() {
  return std::dynamic_pointer_cast<CareLevel>(LevelManager::getInstance()->currentLevel());
}
template <class S>
bool currentIs() {
  const auto level = careLevel();
  return level && std::dynamic_pointer_cast<S>(level->fsm.current()) != nullptr;
}

using Check = std::function<void(GameHarness&, const std::string& screen)>;

// Opens a window, checks it, and closes it with its control of that class.
void checkWindow(FromTheMap& run, const std::function<void()>& open, const char* screen,
                 const char* closeClass, const Check& check) {
  open();
  run.h.wait(1);
  check(run.h, screen);
  const auto close = run.h.findAll(
      [&](const rt::DisplayObject& o) { return o.className() == std::string(closeClass); });
  ASSERT_FALSE(close.empty()) << screen;
  run.tapOn(*close.back());
  run.h.wait(1);
}

// The cover, its four windows, the gallery, the map, and the puppy's care level from its comic to
// its end, each checked as a player meets it.
void visitMenusAndCare(GameHarness::Options screen, const Check& check) {
  FromTheMap run(0, "ui.puppy_care_button_view", 0, screen);
  GameHarness& h = run.h;
  h.startToCover();
  check(h, "cover");
  checkWindow(
      run, [&] { run.press(GenericUI::SETTINGS_BUTTON); }, "settings window", "CloseBtn", check);
  checkWindow(
      run, [&] { run.press(GenericUI::CREDITS_BUTTON); }, "credits window", "CloseBtn", check);
  checkWindow(
      run, [&] { run.press(GenericUI::FOR_PARENTS_BUTTON); }, "for-parents window", "CloseBtn",
      check);
  // The rate button shows only at a care level's end; its window is the same wherever it opens.
  checkWindow(
      run,
      [&] { GenericUI::getInstance()->getButton(GenericUI::RATE_APP_BUTTON)->pressed.dispatch(); },
      "rate window", "InfoCloseBtn", check);
  run.press(GenericUI::GALLERY_BUTTON);
  h.wait(1);
  check(h, "gallery");
  run.press(GenericUI::NEXT_BUTTON);
  h.wait(1);
  run.press(GenericUI::PLAY_BUTTON);
  h.wait(12);
  check(h, "map");
  ASSERT_TRUE(run.tapLevelButtonUntil(currentIs<IntroComicState>));
  h.wait(1);
  check(h, "comic");
  run.press(GenericUI::NEXT_BUTTON);
  ASSERT_TRUE(currentIs<CareState>());
  h.wait(1);
  check(h, "care room");
  auto& pet = *careLevel()->character();
  for (const auto& quest : everyQuest())
    pet.completeQuest(quest);
  pet.checkQuests();
  h.wait(2);
  check(h, "dress-up");
  run.press(GenericUI::CHECK_BUTTON);
  h.wait(3);
  check(h, "care level's end");
}

// Each of the five minigames a few seconds in (the pony's once shoes are out on the belt).
void visitMinigames(GameHarness::Options screen, const Check& check) {
  struct Game {
    int level;
    const char* button;
    double seconds;
  };
  const Game games[] = {{1, "ui.puppy_minigame_button_view", 3},
                        {3, "ui.cat_minigame_button_view", 3},
                        {5, "ui.pony_minigame_button_view", 9},
                        {7, "ui.bunny_minigame_button_view", 3},
                        {9, "ui.chip_minigame_button_view", 3}};
  for (const Game& game : games) {
    FromTheMap run(game.level, game.button, 0, screen);
    ASSERT_TRUE(run.play()) << game.button;
    run.h.wait(game.seconds);
    check(run.h, game.button);
  }
}

class FingerTargets : public ::testing::TestWithParam<Device> {
 protected:
  GameHarness::Options screen() const {
    return {.width = GetParam().width,
            .height = GetParam().height,
            .dpi = GetParam().dpi,
            .dataFolder = {}};
  }
  // A minigame's scene is a packed field; the menus and the care level have none.
  Check fingerSized(bool sceneIsAField = false) const {
    return [name = GetParam().name, sceneIsAField](GameHarness& h, const std::string& screen) {
      const auto scenes = Displayer::getInstance()->getLayer(Displayer::BACKGROUND_LAYER);
      for (const auto& fault :
           fingerFaults(h.stage(), screen, sceneIsAField ? scenes.get() : nullptr))
        ADD_FAILURE() << name << ": " << fault;
    };
  }
};

TEST_P(FingerTargets, EveryControlOfTheMenusAndTheCareLevelTakesAFingertip) {
  visitMenusAndCare(screen(), fingerSized());
}

TEST_P(FingerTargets, EveryButtonAndItemOfTheMinigamesTakesAFingertip) {
  visitMinigames(screen(), fingerSized(true));
}

INSTANTIATE_TEST_SUITE_P(Devices, FingerTargets, ::testing::ValuesIn(kDevices),
                         [](const ::testing::TestParamInfo<Device>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace

namespace {

struct Shape {
  int width, height;
  friend void PrintTo(const Shape& s, std::ostream* out) { *out << s.width << "x" << s.height; }
};

// Every button a screen shows lies wholly on the screen, on every shape from the 20:9 phone to
// the upright tablet; a portrait or square screen shows the 4:3 stage between two bands. The
// map's level buttons scroll with the map and are left out.
class ButtonsOnScreen : public ::testing::TestWithParam<Shape> {
 protected:
  GameHarness::Options screen() const {
    return {.width = GetParam().width, .height = GetParam().height, .dpi = 132, .dataFolder = {}};
  }
  static Check wholeOnScreen() {
    return [](GameHarness& h, const std::string& screen) {
      const rt::Rect stage = rt::Rect::of(0, 0, h.stage().stageWidth(), h.stage().stageHeight());
      const auto buttons = h.findAll([](const rt::DisplayObject& o) {
        return dynamic_cast<const GenericButton*>(&o) != nullptr &&
               dynamic_cast<const LevelSelectButton*>(&o) == nullptr && GameHarness::shown(o);
      });
      for (const auto& b : buttons) {
        const rt::Rect r = b->getBounds(nullptr);
        EXPECT_TRUE(r.x >= -0.5 && r.y >= -0.5 && r.right() <= stage.width + 0.5 &&
                    r.bottom() <= stage.height + 0.5)
            << screen << ": " << nameOf(*b) << " at " << r.x << "," << r.y << " " << r.width << "x"
            << r.height << " on a " << stage.width << "x" << stage.height << " stage";
      }
    };
  }
};

TEST_P(ButtonsOnScreen, EveryButtonOfTheMenusAndTheCareLevelIsWhollyOnTheScreen) {
  visitMenusAndCare(screen(), wholeOnScreen());
}

TEST_P(ButtonsOnScreen, EveryButtonOfTheMinigamesIsWhollyOnTheScreen) {
  visitMinigames(screen(), wholeOnScreen());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ButtonsOnScreen,
                         ::testing::Values(Shape{1024, 768}, Shape{1920, 1080}, Shape{2732, 2048},
                                           Shape{2400, 1080}, Shape{800, 480}, Shape{768, 1024},
                                           Shape{1000, 1000}),
                         [](const ::testing::TestParamInfo<Shape>& param) {
                           return "s" + std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height);
                         });

}  // namespace
