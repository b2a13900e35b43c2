// The app with a scene that hands the camera roll a picture as it starts and shows its notice:
// a label reading "waiting", then "saved" or "not saved".

#include "app/App.h"
#include "runtime/display/Text.h"
#include "runtime/services/CameraRoll.h"

namespace {

// Large enough that writing it takes a while on any machine.
rt::Image noisyPicture() {
  rt::Image image(2048, 2048);
  std::uint32_t v = 1;
  for (auto& pixel : image.pixels) {
    v = v * 1664525U + 1013904223U;
    pixel = 0xff000000U | (v >> 8);
  }
  return image;
}

void buildScene(const std::shared_ptr<rt::Stage>& stage, const app::AppOptions&) {
  auto label = rt::make<rt::Text>("waiting", 20);
  label->setName("label");
  stage->addChild(label);
  auto roll = rt::CameraRoll::create();
  roll->complete().add(label, [weak = std::weak_ptr(label)](const std::string&) {
    if (const auto l = weak.lock()) l->setText("saved");
  });
  roll->error().add(label, [weak = std::weak_ptr(label)](const std::string&) {
    if (const auto l = weak.lock()) l->setText("not saved");
  });
  roll->add(noisyPicture());
}

}  // namespace

int main(int argc, char** argv) {
  return app::runApp(argc, argv, buildScene);
}
