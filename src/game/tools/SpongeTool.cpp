/*
 * Tilts the sponge picture, then shifts it left and down.
 */
#include "tools/SpongeTool.h"

SpongeTool::SpongeTool() : FingerTool("menu.sponge_icon") {
  view->setRotation(45);
  view->setPosition(view->x() - view->width() / 4, view->y() + view->height() / 4);
}
