/*
 * Wraps the for-parents art in a container without moving it.
 */
#include "mobile/ui/text/ForParentsText.h"

#include "mobile/utils/DisplayUtils.h"

ForParentsText::ForParentsText() {
  addChild(DisplayUtils::getAsset("ForParentsTextGraphics"));
}
