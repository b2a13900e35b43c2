#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../GameStageTest.h"
#include "data/ToolsManager.h"
#include "runtime/display/Stage.h"

// The tools on a 1536 x 1152 stage, so a design unit is 1.5 stage pixels and a mix-up of pixels
// and units shows. The pointer is moved and released through the stage host, one frame each.
class ToolsStageTest : public GameStageTest {
 protected:
  static constexpr double kScale = 1.5;

  void SetUp() override {
    GameStageTest::SetUp();
    startStage(1536, 1152);
    tools = ToolsManager::getInstance();
  }

  // The tool of the key, put on the tools layer and taken into the hand with the pointer at the
  // design point, the way the care stage picks it.
  template <class T = GenericTool>
  std::shared_ptr<T> pick(const std::string& key, rt::Point at = {300, 200}) {
    auto tool = std::dynamic_pointer_cast<T>(tools->getTool(key));
    pointTo(at);
    layer(Displayer::TOOLS_LAYER)->addChild(tool);
    tool->activate();
    return tool;
  }
  // The pointer to a design point (one frame).
  void pointTo(rt::Point at) { host->move({at.x * kScale, at.y * kScale}); }
  void releaseAt(rt::Point at) { host->release({at.x * kScale, at.y * kScale}); }
  rt::Point pointer() const {
    const auto p = host->stage()->pointer();
    return {p.x / kScale, p.y / kScale};
  }
  void frames(long n) { host->runFrames(n); }
  // Runs frames until `seconds` have passed since `startedAt` (host time).
  void runUntil(double startedAt, double seconds) {
    while (host->time() - startedAt < seconds - 1e-9)
      host->runFrames(1);
  }
  int startsOf(const std::string& key) const {
    int n = 0;
    for (const auto& e : sound->events())
      n += e.action == rt::RecordingBackend::Action::Start && e.key == key ? 1 : 0;
    return n;
  }

  std::shared_ptr<ToolsManager> tools;
};

// Counts what a tool reports.
struct Reports : std::enable_shared_from_this<Reports> {
  int completes = 0, actions = 0, releases = 0;
  std::vector<std::string> order;
  void complete() {
    ++completes;
    order.push_back("complete");
  }
  void act() {
    ++actions;
    order.push_back("action");
  }
  void released(rt::PointerEvent&) { ++releases; }
  void listenTo(GenericTool& tool) {
    const auto self = shared_from_this();
    tool.getCompleteSignal().add(self, &Reports::complete);
    tool.getActionSignal().add(self, &Reports::act);
    tool.getMouseUp().add(self, &Reports::released);
  }
};
