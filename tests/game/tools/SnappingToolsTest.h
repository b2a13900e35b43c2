#pragma once

#include <memory>
#include <vector>

#include "ToolsStageTest.h"
#include "tools/SnappingTool.h"

// When each report arrived, in seconds after the animate call.
struct Timings {
  std::vector<double> completes, actions;
};

class SnappingToolsTest : public ToolsStageTest {
 protected:
  // Times the tool's reports from now on.
  std::shared_ptr<Timings> watch(GenericTool& tool) {
    auto t = std::make_shared<Timings>();
    started = host->time();
    tool.getCompleteSignal().add(t, [this, t] { t->completes.push_back(host->time() - started); });
    tool.getActionSignal().add(t, [this, t] { t->actions.push_back(host->time() - started); });
    return t;
  }
  // Starts the tool's work on the spot the way the care stage does, and times its reports.
  std::shared_ptr<Timings> snap(SnappingTool& tool, rt::Point spot) {
    auto t = watch(tool);
    tool.animate();
    tool.setCoords(spot);
    return t;
  }
  void at(double seconds) { runUntil(started, seconds); }

  double started = 0;
};

inline constexpr double kFrame = 1.0 / 60;
