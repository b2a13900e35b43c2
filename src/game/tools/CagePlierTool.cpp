/*
 * Shuts without a sound and keeps its hotspot touchable.
 */
#include "tools/CagePlierTool.h"

CagePlierTool::CagePlierTool() : JawsTool("tools.cage_tool_view") {
  keepHotspotUnderTheFinger();
}

void CagePlierTool::closePliers() {
  view->gotoAndStop("closed");
  opened = false;
}
