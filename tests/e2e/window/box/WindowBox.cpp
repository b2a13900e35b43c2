// A box on a WindowHost that turns from coral to grass when pressed. Writes the stage to
// BEFORE.png once the first frame is shown and to AFTER.png on the release after a press. With
// "fullscreen", a 640x480 window opens in full screen and AFTER.png is written when it leaves it.
#include <cstdio>
#include <string>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/StageShot.h"
#include "runtime/window/WindowHost.h"

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "fullscreen")) {
    std::fprintf(stderr, "usage: window_box BEFORE.png AFTER.png [fullscreen]\n");
    return 2;
  }
  rt::WindowOptions options;
  if (argc == 4)
    options = {.width = 640, .height = 480, .dpi = {}, .fullscreen = true, .narrowest = 0};
  std::string error;
  auto host = rt::WindowHost::open(options, &error);
  if (!host) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  rt::Stage stage(host->stageWidth(), host->stageHeight(), host->dpi());
  auto box = rt::make<rt::Shape>();
  const rt::Rect area =
      rt::Rect::of(stage.stageWidth() / 2.0 - 100, stage.stageHeight() / 2.0 - 100, 200, 200);
  auto paint = [&](std::uint32_t rgb) {
    box->clearPaths();
    box->addPath().rect(area.x, area.y, area.width, area.height).fill = rt::Paint::solid(rgb);
  };
  paint(0xff7f6e);
  stage.addChild(box);

  bool pressed = false, shownFirst = false;
  auto shot = [&](const char* path) {
    if (!rt::writeStageShot(stage, path, &error)) std::fprintf(stderr, "%s\n", error.c_str());
  };
  rt::WindowHost::Handlers handlers;
  handlers.pointer = [&](rt::PointerPhase phase, rt::Point at) {
    if (phase == rt::PointerPhase::Press && area.contains(at)) {
      pressed = true;
      paint(0x9ed36a);
    } else if (phase == rt::PointerPhase::Release && pressed) {
      shot(argv[2]);
    }
  };
  bool full = host->fullscreen();
  handlers.frame = [&](double) {
    if (!shownFirst) shot(argv[1]);
    shownFirst = true;
    if (full && !host->fullscreen()) shot(argv[2]);
    full = host->fullscreen();
  };
  host->run(stage, handlers);
  return 0;
}
