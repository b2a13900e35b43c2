/*
 * Writes the stage as a PNG, either at its own size or placed on a screen with its edge pixels
 * repeated into the space around it. Both draw over opaque white and give up first when the stage
 * has no size.
 */
#include "runtime/render/StageShot.h"

#include <algorithm>

#include "runtime/image/Png.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

bool hasSize(const Stage& stage, const std::string& path, std::string* error) {
  if (stage.stageWidth() > 0 && stage.stageHeight() > 0) return true;
  if (error) *error = path + ": the stage has no size";
  return false;
}

Image drawn(const Stage& stage) {
  Image picture(stage.stageWidth(), stage.stageHeight(), 0xffffffff);
  Renderer(Renderer::Cache::None, Renderer::defaultThreads()).draw(picture, stage, {});
  return picture;
}

}  // namespace

bool writeStageShot(const Stage& stage, const std::string& path, std::string* error) {
  if (!hasSize(stage, path, error)) return false;
  return writePng(drawn(stage), path, error);
}

bool writeScreenShot(const Stage& stage, const StageFit& fit, const std::string& path,
                     std::string* error) {
  if (!hasSize(stage, path, error)) return false;
  const Image inner = drawn(stage);
  Image screen(std::max(fit.screenWidth, inner.width), std::max(fit.screenHeight, inner.height));
  for (int y = 0; y < screen.height; ++y) {
    // The clamp needs a stage of at least one pixel, which hasSize ensures. With left 10 and a
    // stage 100 wide, columns 0 to 10 read column 0 and those from 109 on read 99.
    const int from = std::clamp(y - fit.top, 0, inner.height - 1);
    for (int x = 0; x < screen.width; ++x)
      screen.at(x, y) = inner.at(std::clamp(x - fit.left, 0, inner.width - 1), from);
  }
  return writePng(screen, path, error);
}

}  // namespace rt
