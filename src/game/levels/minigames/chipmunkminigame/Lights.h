#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

// The three disco lights hanging from the top edge, swaying by a shear of their pictures from
// the moment they are built, shown or not. Promises: pause holds the sway where it stands and
// resume goes on from there.
class Lights : public rt::Container {
 public:
  Lights();

  const char* className() const override { return "Lights"; }

  // Starts the endless sway; call once the lights are held by a shared pointer.
  void startSway();
  void pause();
  void resume();
  const std::vector<std::shared_ptr<rt::Clip>>& getLights() const { return lights; }

 private:
  std::vector<std::shared_ptr<rt::Clip>> lights;
};
