#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CarePlay.h"

// A care level played as a child plays it, by taps and drags at places read from the stage: the
// map's button, the comic's next, the shelf's items, the pet's parts, the console's choices and
// the final buttons. A tool is held from the press on its shelf item until it is let go; while it
// is held, moves aim the tool's own hit spot (its "hotspot" child, else its origin) at the parts.
class CareVisit {
 public:
  CareVisit(CarePlay& play, std::string petClass) : play_(play), petClass_(std::move(petClass)) {}

  // Cover, play, the map's button for this level, the flight and the comic's next; false when
  // the room never opened.
  bool fromTheMap(const std::string& mapButtonArt);
  // Play from the cover: true when the map shows.
  bool toTheMap();
  // Taps the map's button showing this picture, dragging the map first when it lies off the
  // screen; false when it is not on the map.
  bool tapMapButton(const std::string& picture);
  // How the level's comic is met: read to its last panel, or skipped as soon as next shows.
  enum class Comic { Read, Skipped };
  // The map's button for the level, the flight, the comic and its next: true when the room shows.
  bool intoTheRoom(const std::string& mapButtonArt, Comic comic = Comic::Read);
  // The comic's panels fully shown when next was tapped.
  int panelsSeen() const { return panelsSeen_; }

  // The stage now.
  Tree look() { return play_.look(); }
  // A shown part of the pet (`name` in its sick or healthy look, or anywhere in it).
  std::optional<TreeNode> part(const std::string& name, const std::string& lookName = "sick");
  std::vector<TreeNode> parts(const std::string& prefix, const std::string& lookName = "sick");
  // A shown shelf item showing this picture.
  std::optional<TreeNode> shelfItem(const std::string& picture);

  // Presses the shelf item and keeps the finger down; false when it is not shown or no tool
  // came into the hand.
  bool take(const std::string& picture, const std::string& spotName = "hotspot");
  bool take(const TreeNode& item, const std::string& spotName = "hotspot");
  // The shown picture of the first shelf item of this kind whose shutter is open.
  std::optional<TreeNode> shelfItemOfKind(const std::string& className);
  // A part of the tool out (in the hand or on the pet), by name.
  std::optional<TreeNode> toolPart(const std::string& name);
  // Every part of the tool out with that name, shown or not, in order.
  std::vector<TreeNode> toolParts(const std::string& name);
  // Waits until the part shows on the tool; none when it never does.
  std::optional<TreeNode> waitForToolPart(const std::string& name, double seconds);
  // The hit area of the tray the pliers drop their catch in.
  std::optional<TreeNode> trayHotspot();
  // Presses a tool that waits on the pet and keeps the finger down; false when none waits.
  bool takeUpAgain();
  // Moves the held finger so the tool's hit spot glides to the point.
  void aimAt(rt::Point target, double pixelsPerFrame = 14);
  void aimAt(const TreeNode& node) { aimAt({node.centreX(), node.centreY()}); }
  // Moves the held finger itself to the part.
  void aimAtByFinger(const TreeNode& node);
  // Rubs the hit spot back and forth over the part.
  void rub(const TreeNode& node, int strokes = 3);
  void letGo();
  // Whether a tool is in the hand or on the pet.
  bool toolOut();

  // Taps the first shown choice of the open console; false when none shows.
  bool chooseInConsole(int choice = 0);
  // Waits for the collections to open, presses each the given number of times, then check, the
  // camera and next; true when the map shows again.
  bool dressUpAndFinish(int accessoryPresses, int clothesPresses);

  // The settings button, then its exit: true when the map shows.
  bool leaveBySettings();

  CarePlay& play() { return play_; }
  // Every time a tool is let go the device goes to the background for a while and comes back.
  bool backgroundAfterEachTool = false;

 private:
  std::optional<TreeNode> tool();
  std::optional<TreeNode> toolSpot(const std::string& spotName = "hotspot");
  void tapPicture(const TreeNode& picture);
  // A shown shared button by its picture.
  std::optional<TreeNode> button(const std::string& picture);
  // Taps the collection until its picture steps on; false when it never does.
  bool pressCollection(const TreeNode& collection);
  bool waitFor(const std::function<bool(const Tree&)>& ready, double seconds);

  CarePlay& play_;
  std::string petClass_;
  rt::Point finger_;
  rt::Point spotOffset_;
  bool held_ = false;
  int panelsSeen_ = 0;
};
