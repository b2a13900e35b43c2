/*
 * Sets up a stage of 800 by 600 with a pointer on it and writes down, as strings in one shared
 * log, what the listening objects hear. Every object passed to listen adds its lines to that log
 * in the order the events arrive, and take hands the lines over.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Drag.h"
#include "runtime/input/PointerInput.h"

namespace input_test {

// A stage with a pointer and a log of the pointer events its objects hear.
struct Scene {
  std::shared_ptr<rt::Stage> stage = rt::make<rt::Stage>(800, 600, 132);
  rt::PointerInput pointer{stage};
  std::vector<std::string> log;

  // The drag belongs to no scene, so one left over from an earlier test is ended here.
  Scene() { rt::stopDrag(); }
  ~Scene() { rt::stopDrag(); }

  static std::shared_ptr<rt::Shape> box(const std::string& name, double x, double y, double w,
                                        double h) {
    auto s = rt::make<rt::Shape>();
    s->setName(name);
    s->addPath().rect(x, y, w, h).fill = rt::Paint::solid(0xffd23f);
    return s;
  }
  static std::shared_ptr<rt::Container> group(const std::string& name) {
    auto c = rt::make<rt::Container>();
    c->setName(name);
    return c;
  }
  // Logs "<event> <listening object> <target>" for the four per-object signals.
  void listen(const std::shared_ptr<rt::DisplayObject>& o) {
    auto& p = o->pointer();
    // The listener's name is copied now, so set it before calling listen; the target's is read at
    // each event.
    const auto record = [this, o](const char* what) {
      return [this, what, name = o->name()](rt::PointerEvent& e) {
        log.push_back(std::string(what) + " " + name + " " + e.target->name());
      };
    };
    p.mouseDown.add(o, record("down"));
    p.mouseUp.add(o, record("up"));
    p.mouseOut.add(o, record("out"));
    p.click.add(o, record("click"));
  }
  // Empties the log, so the next call gives only later events.
  std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

}  // namespace input_test
