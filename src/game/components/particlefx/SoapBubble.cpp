/*
 * Wraps one factory picture in a container when it is constructed.
 */
#include "components/particlefx/SoapBubble.h"

#include "mobile/utils/AssetFactory.h"

SoapBubble::SoapBubble() {
  addChild(AssetFactory::getAsset("tools.shower_bubble_view"));
}
