#pragma once

#include <memory>
#include <string>

#include "runtime/display/Container.h"
#include "tools/ITool.h"

// The base of every tool: a container that goes on the tools layer with the tool's art as its
// child, so presses and releases on the art reach the tool. Promises:
// - both flags are false and the operations do nothing until a tool gives them work; getPoint
//   answers the tool's origin;
// - while a tool follows the finger, its working end (workingEnd) lies under the finger, so a
//   child puts the finger on the spot to treat it;
// - the release signal is the tool object's own pointer-release event;
// - disconnect() leaves the tool unable to reach anyone: its signals lose their listeners and its
//   pending animations are dropped.
class GenericTool : public rt::Container, public ITool {
 public:
  // The tool is running its own action.
  bool isAnimating = false;
  // The tool is busy and the shelf must not hand out another.
  bool isActive = false;
  // The tool's key, written by the registry.
  std::string id;

  const char* className() const override { return "GenericTool"; }

  void activate() override {}
  void deactivate() override {}
  void update(double) override {}
  void animate() override {}
  const rt::Point& getPoint() override { return refill(x(), y()); }
  rt::Signal<rt::PointerEvent&>& getMouseUp() override { return pointer().mouseUp; }
  const std::string& getID() const override { return id; }
  rt::Signal<>& getCompleteSignal() override { return complete; }
  rt::Signal<>& getActionSignal() override { return action; }

  virtual void disconnect();

  // Where the tool acts on the pet, in the tools layer's units: the point the care stage hands
  // the pet, or for a tool tested by its hotspot the middle of that hotspot.
  virtual rt::Point workingEnd() { return getPoint(); }

 protected:
  // Puts the working end under the pointer and follows it from there.
  void followFinger();
  // Follows the pointer keeping the present offset between it and the origin.
  void follow();
  // Makes one part of the tool follow the pointer, placed so the working end lies under the
  // finger however the tool is placed.
  void followWith(const std::shared_ptr<rt::DisplayObject>& part);
  // Shifts the object that follows (the tool or one of its parts) so the working end lies
  // under the pointer; the tool must be on its layer.
  void bringWorkingEndUnderFinger(rt::DisplayObject& moved);
  // Ends the drag when it is this tool's or one of its parts'.
  void stopFollowing();
  bool isFollowing() const;
  // The pointer in stage pixels.
  rt::Point pointerOnStage() const;
  const rt::Point& refill(double px, double py);
  static double appScaleY();

  rt::Signal<> complete;
  rt::Signal<> action;

 private:
  rt::Point coords_;
};
