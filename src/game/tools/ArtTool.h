#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "tools/GenericTool.h"

// A tool drawn by one picture made from its art key, added as its child at (0, 0). Promises:
// - the picture's "hotspot" child, when it has one, is the clip the pet's parts are tested
//   against; hotspotOffset() is where that child's origin lies in the tool's space;
// - a tool without a "hotspot" answers none from getHotspot.
class ArtTool : public GenericTool {
 public:
  explicit ArtTool(const std::string& artKey);

  std::shared_ptr<rt::DisplayObject> getHotspot() const { return hotspot; }
  const std::shared_ptr<rt::Clip>& getView() const { return view; }

 protected:
  rt::Point hotspotOffset() const;
  // The origin plus the hotspot's offset, refilled into the tool's point.
  const rt::Point& hotspotPoint();
  // The middle of the hotspot's shape on the tools layer, the origin for a tool without one.
  rt::Point hotspotMiddle() const;
  // For a tool whose working end is its hotspot, with the finger on it: the hotspot draws
  // nothing yet takes the finger's lift, so the tool never stays stuck to the pointer.
  void keepHotspotUnderTheFinger();
  // For tools whose picture is carried inside the tool object: a point of the tool's own space,
  // and the picture's position plus its hotspot's, on the tools layer.
  rt::Point toLayer(rt::Point inTool) const { return localMatrix().apply(inTool); }
  rt::Point carriedHotspotPoint() const;

  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::DisplayObject> hotspot;
};
