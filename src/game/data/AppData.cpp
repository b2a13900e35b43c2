#include "data/AppData.h"

#include <algorithm>

#include "runtime/device/Resets.h"

AppData::AppData(Key) {}

std::shared_ptr<AppData> AppData::getInstance() {
  static const bool registered = [] {
    rt::registerReset([] {
      instance_.reset();
      WIDTH_SCALE = HEIGHT_SCALE = NEW_WIDTH = NEW_HEIGHT = 0;
    });
    return true;
  }();
  (void)registered;
  if (!instance_) instance_ = std::make_shared<AppData>(Key{});
  return instance_;
}

void AppData::measureScreen(double fullScreenWidth, double fullScreenHeight) {
  const double w = std::max(fullScreenWidth, fullScreenHeight);
  const double h = std::min(fullScreenWidth, fullScreenHeight);
  appScaleX = w / ORIGINAL_WIDTH;
  appScaleY = h / ORIGINAL_HEIGHT;
  const double larger = std::max(appScaleX, appScaleY);
  const double smaller = std::min(appScaleX, appScaleY);
  WIDTH_SCALE = larger / smaller;
  HEIGHT_SCALE = smaller / larger;
  NEW_WIDTH = ORIGINAL_WIDTH * WIDTH_SCALE;
  NEW_HEIGHT = ORIGINAL_HEIGHT * HEIGHT_SCALE;
}
