#include "runtime/render/StageShot.h"

#include "runtime/render/Png.h"
#include "runtime/render/RenderToImage.h"

namespace rt {

bool writeStageShot(const Stage& stage, const std::string& path, std::string* error) {
  if (stage.stageWidth() <= 0 || stage.stageHeight() <= 0) {
    if (error) *error = path + ": the stage has no size";
    return false;
  }
  const auto picture = renderToImage(stage, stage.stageWidth(), stage.stageHeight(), 0xffffffff);
  return writePng(*picture, path, error);
}

}  // namespace rt
