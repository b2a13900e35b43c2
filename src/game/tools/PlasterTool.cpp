/*
 * Guards the base pick-up with a chosen design and a filled list. setPlaster appends, while the
 * base carries the front piece.
 */
#include "tools/PlasterTool.h"

#include "mobile/utils/AssetFactory.h"

void PlasterTool::setPlaster(const std::string& key) {
  currentBandages->push_back(AssetFactory::getAsset(key, 0, 0));
  bandageCounter = 0;
  plasterSelected = true;
}

void PlasterTool::activate() {
  if (!plasterSelected || currentBandages->empty()) return;
  isIdle = false;
  isDisposable = false;
  DressingTool::activate();
}

void PlasterTool::deactivate() {
  stopFollowing();
  // A piece that is not disposable stays both child and list entry, so it can be picked up again.
  if (!isDisposable || !carrying()) return;
  removeChild(view);
  std::erase(*currentBandages, view);
  plasterSelected = false;
}

void PlasterTool::reset() {
  plasterSelected = false;
  currentBandages = std::make_shared<BandageList>();
}
