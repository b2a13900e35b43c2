#pragma once

#include <memory>
#include <string>

#include "runtime/display/Geometry.h"

class ArtTool;
class BandageTool;
class CagePlierTool;
class CareState;
class CoolerTool;
class EyeDropsTool;
class GenericCharacter;
class GenericTool;
class HammerTool;
class MultipleBandageTool;
class PillTool;
class PlasterTool;
class PlierTool;
class PolishTool;
class PoopBinTool;
class SeringeTool;
class SprayingTool;
class ThermometerTool;
class XrayTool;

// One frame of the care stage: the hint hand's idle countdown, then the tool in hand handed to the
// pet's component for it, then the pet's own frame. The tools are looked up in one table by key;
// each row names the quest whose hint circles may pulse while its tool is out and the step that
// treats the pet. Promises:
// - with no tool in hand only the hint hand counts down: the pet's own frame does not run;
// - a step may end the frame before the pet's own frame, and then no circle pulses in it;
// - a tool with no row (the aerosol, the two outfit placeholders) does nothing of its own and the
//   pet's frame runs; so does a tool whose pet lacks the component it treats;
// - a waiting syringe, polish or plaster is put away after the stage's idle wait without a press,
//   the syringe and the polish at once when their quest is done.
class CareToolDispatch {
 public:
  static void update(CareState& state, double dt);

 private:
  // A step answers true when the frame ends with it.
  using Step = bool (CareToolDispatch::*)();
  struct Row {
    const char* tool;
    // The quest whose circles pulse while the tool is out; none for most.
    const char* hint;
    Step step;
  };
  static const Row rows[];
  static const Row* rowOf(const std::string& tool);

  CareToolDispatch(CareState& state, std::shared_ptr<GenericTool> tool, double dt);

  // The tool seen as its own class; runs the step only when it is one.
  template <class T, bool (CareToolDispatch::*step)(T&)>
  bool as();
  // The tool hands out one point object it refills on every call: each use takes its own copy.
  rt::Point point() const;
  void stopHint() const;
  // The wait of a tool left lying; true once it runs out. A quest done cuts it short.
  bool idleRunsOut(const char* doneQuest = nullptr);
  // Puts a waiting tool away as its release would, and drops the press that would take it up.
  void putAwayWaiting();

  bool sponge();
  bool shower(SprayingTool& tool);
  bool towel();
  bool blower(SprayingTool& tool);
  bool hammer(HammerTool& tool);
  bool eyeWipe();
  bool thermometer(ThermometerTool& tool);
  bool pill(PillTool& tool);
  bool poopBin(PoopBinTool& tool);
  bool fleaSpray(SprayingTool& tool);
  bool cream(ArtTool& tool);
  bool shineSpray(SprayingTool& tool);
  bool straightener(ArtTool& tool);
  bool disinfection();
  bool eyeDrops(EyeDropsTool& tool);
  bool cooler(CoolerTool& tool);
  bool syringe(SeringeTool& tool);
  bool bandage(BandageTool& tool);
  bool multipleBandage(MultipleBandageTool& tool);
  bool plaster(PlasterTool& tool);
  bool xray(XrayTool& tool);
  bool pliers(PlierTool& tool);
  bool cageCutter(CagePlierTool& tool);
  bool polish(PolishTool& tool);

  CareState& state_;
  // Held for the whole frame: a put-away inside it lets go of the stage's own.
  std::shared_ptr<GenericTool> tool_;
  std::shared_ptr<GenericCharacter> pet_;
  double dt_;
};
