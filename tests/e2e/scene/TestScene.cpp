// The app with a scene of its own: a button that, when clicked, fades to half, renames its
// label and shows the lamp on its second frame.

#include "app/App.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"

namespace {

// The children are placed relative to the scene, so with the scene at (100, 50) the button covers
// 100 to 300 across and 50 to 150 down on the stage, the label sits at (100, 200) and the lamp at
// (350, 50).
void buildScene(const std::shared_ptr<rt::Stage>& stage, const app::AppOptions&) {
  auto scene = rt::make<rt::Container>();
  scene->setName("scene");
  scene->setPosition(100, 50);
  auto button = rt::make<rt::Shape>();
  button->setName("button");
  button->addPath().rect(0, 0, 200, 100).fill = rt::Paint::solid(0xffd23f);
  auto label = rt::make<rt::Text>("say \"hi\"", 20);
  label->setName("label");
  label->setPosition(0, 150);
  auto lamp = rt::make<rt::Clip>();
  lamp->setName("lamp");
  lamp->setArtKey("menu.lamp");
  auto bulb = rt::make<rt::Shape>();
  bulb->setName("bulb");
  bulb->addPath().circle(5, 5, 5).fill = rt::Paint::solid(0xfff4dc);
  lamp->addTimelineChild(bulb, {2});
  lamp->setTotalFrames(2);
  lamp->setPosition(250, 0);
  lamp->setVisible(false);
  scene->addChild(button);
  scene->addChild(label);
  scene->addChild(lamp);
  stage->addChild(scene);

  // The button's own click signal holds this handler. A shared pointer to the button captured here
  // would make the button keep itself alive, so the handler takes weak pointers and locks them on
  // each click.
  button->pointer().click.add(button,
                              [weakButton = std::weak_ptr(button), weakLabel = std::weak_ptr(label),
                               weakLamp = std::weak_ptr(lamp)](rt::PointerEvent&) {
                                const auto b = weakButton.lock();
                                const auto l = weakLabel.lock();
                                const auto c = weakLamp.lock();
                                // If one of the three is gone, the click changes nothing, rather
                                // than only some of them.
                                if (!b || !l || !c) return;
                                b->setAlpha(0.5);
                                l->setText("tapped\ntwice?");
                                c->gotoAndStop(2);
                              });
}

}  // namespace

int main(int argc, char** argv) {
  return app::runApp(argc, argv, buildScene);
}
