/*
 * Builds a tool around one picture and answers where its hotspot lies, in the tool's space or on
 * its layer.
 */
#include "tools/ArtTool.h"

#include "mobile/utils/AssetFactory.h"

ArtTool::ArtTool(const std::string& artKey)
    : view(AssetFactory::getAsset(artKey)), hotspot(view->getChildByName("hotspot")) {
  addChild(view);
}

rt::Point ArtTool::hotspotOffset() const {
  if (!hotspot) return {};
  return hotspot->transformTo(this).apply(rt::Point{0, 0});
}

// Adds the offset unscaled: a tool at (100, 50) with offset (10, -5) gives (110, 45).
const rt::Point& ArtTool::hotspotPoint() {
  const rt::Point offset = hotspotOffset();
  return refill(x() + offset.x, y() + offset.y);
}

void ArtTool::keepHotspotUnderTheFinger() {
  if (!hotspot) return;
  hotspot->setVisible(true);
  hotspot->setAlpha(0);
}

// Goes through toLayer, so the tool's own scale and rotation count here.
rt::Point ArtTool::hotspotMiddle() const {
  if (!hotspot) return toLayer({0, 0});
  const rt::Rect b = hotspot->getBounds(this);
  return toLayer({b.x + b.width / 2, b.y + b.height / 2});
}

rt::Point ArtTool::carriedHotspotPoint() const {
  const rt::Point at = hotspot ? rt::Point{hotspot->x(), hotspot->y()} : rt::Point{};
  return toLayer({view->x() + at.x, view->y() + at.y});
}
