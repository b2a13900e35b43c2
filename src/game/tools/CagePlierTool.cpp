#include "tools/CagePlierTool.h"

CagePlierTool::CagePlierTool() : JawsTool("tools.cage_tool_view") {
  hotspot->setVisible(false);
}

void CagePlierTool::closePliers() {
  view->gotoAndStop("closed");
  opened = false;
}
