#pragma once

#include <memory>
#include <optional>
#include <string>

#include "components/tutorial/TutorialPointer.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

class GenericCharacter;
class GenericTool;

// How a child uses each tool on the pet, read from what the pet shows at the moment: the finger
// goes down at a given start (the shelf item, or the tool where it lies), carries the tool to
// where it works and there holds it, rubs it over the part, or strokes it across. The tool's
// working end is under the finger, so the finger goes where the part is drawn. Positions are in
// design units on the tutorial layer. Promises:
// - a rubbing tool rubs over every part that still shows its condition, a held tool is held on
//   the first such part, so each showing points at what is left to do;
// - none when the pet shows nothing more for the tool.
namespace carehints {

using Gesture = TutorialPointer::Gesture;

// The middle of what the object draws, in design units.
rt::Point middleOf(const rt::DisplayObject& object);

// The gesture that uses the tool, with the finger going down at `from`; `tool` is the tool
// object when it is out (its pieces, its set), else none.
std::optional<Gesture> useTool(const std::string& toolKey, rt::Point from,
                               const GenericCharacter& pet, const GenericTool* tool);

// A tap: down and up again at the point.
Gesture tap(rt::Point at);

}  // namespace carehints
