#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/Text.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/Renderer.h"

namespace {

// Cairo's fonts are not safe across threads: texts drawn by several bands at once have aborted
// and deadlocked inside Cairo. Hundreds of small turned texts over a strip a few rows high make
// the bands spend their time looking fonts up and letting them go, all at once; a few texts turn
// on every frame, so fonts keep being made while the game thread measures.
TEST(TextThreadsTest, ManyTextsDrawnOnEightThreadsNeitherCrashNorHang) {
  rt::installCairoTextMeasurer();
  auto root = rt::make<rt::Container>();
  std::vector<std::shared_ptr<rt::Text>> texts;
  for (int i = 0; i < 300; ++i) {
    auto text = rt::make<rt::Text>("Wo", 12 + i % 5, 0x4a3428, i % 2 == 0);
    text->setPosition(2 + (i % 20) * 32, 6);
    text->setRotation(i * 0.9);
    root->addChild(text);
    texts.push_back(text);
  }
  rt::Renderer renderer(rt::Renderer::Cache::Shapes, 8);
  rt::Image frame(640, 16, 0xffffffff);

  auto drawing = std::async(std::launch::async, [&] {
    for (int f = 0; f < 1500; ++f) {
      for (int k = 0; k < 10; ++k) {
        auto& text = texts[static_cast<std::size_t>((f * 10 + k) % 300)];
        text->setRotation(text->rotation() + 7.5);
        text->contentBounds();
      }
      renderer.draw(frame, *root, {});
    }
  });
  // A deadlock must fail the test rather than hang the suite: the stuck threads cannot be
  // joined, so the process ends here.
  if (drawing.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
    std::fprintf(stderr, "text drawing on eight threads hung\n");
    std::_Exit(1);
  }
  drawing.get();
  int inked = 0;
  for (const std::uint32_t p : frame.pixels)
    inked += p != 0xffffffff ? 1 : 0;
  EXPECT_GT(inked, 500);
}

}  // namespace
