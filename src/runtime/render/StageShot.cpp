#include "runtime/render/StageShot.h"

#include "runtime/image/Png.h"
#include "runtime/render/Renderer.h"

namespace rt {

bool writeStageShot(const Stage& stage, const std::string& path, std::string* error) {
  if (stage.stageWidth() <= 0 || stage.stageHeight() <= 0) {
    if (error) *error = path + ": the stage has no size";
    return false;
  }
  Image picture(stage.stageWidth(), stage.stageHeight(), 0xffffffff);
  Renderer(Renderer::Cache::None, Renderer::defaultThreads()).draw(picture, stage, {});
  return writePng(picture, path, error);
}

}  // namespace rt
