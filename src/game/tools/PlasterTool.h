#pragma once

#include <string>

#include "tools/DressingTool.h"

// Carries one new plaster of the design chosen in the plaster console. A plaster dropped off the
// pet lies where it was let go until it is picked again or, marked disposable, put down for good.
class PlasterTool : public DressingTool {
 public:
  bool isIdle = false;
  bool isDisposable = false;
  bool plasterSelected = false;

  // key: "plaster_view_0" to "plaster_view_7".
  void setPlaster(const std::string& key);
  void activate() override;
  void deactivate() override;
  void reset();

 protected:
  bool ready() const override { return plasterSelected; }
};
