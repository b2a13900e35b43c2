/*
 * Times pointer input at three levels: the search for the object under a point, a whole press
 * heard by ten listeners, and a bare signal dispatch to ten listeners. The gap between the last
 * two is roughly what a press costs beyond calling its listeners.
 */
#include <benchmark/benchmark.h>

#include "runtime/display/Shape.h"
#include "runtime/input/PointerInput.h"
#include "runtime/input/PointerTarget.h"

namespace {

// 20 layers of 10 groups of 9 shapes: 2,000 objects under the stage, most of them art without
// input, the press landing on the bottom layer so the search walks nearly all of them.
std::shared_ptr<rt::Stage> twoThousandObjects() {
  auto stage = rt::make<rt::Stage>(1024, 768, 132);
  for (int layer = 0; layer < 20; ++layer) {
    auto l = rt::make<rt::Container>();
    l->setScale(1.25);
    for (int g = 0; g < 10; ++g) {
      auto group = rt::make<rt::Container>();
      group->setPosition(g * 90.0, layer * 30.0);
      group->setRotation(g * 7.0);
      for (int s = 0; s < 9; ++s) {
        auto shape = rt::make<rt::Shape>();
        shape->addPath().rect(s * 8.0, 0, 6, 20, 3, 3).fill = rt::Paint::solid(0x9ed36a);
        // Only the 90 shapes of layer 0 take the mouse; that layer is added first, so it lies
        // lowest.
        shape->setMouseEnabled(layer == 0);
        group->addChild(shape);
      }
      l->addChild(group);
    }
    stage->addChild(l);
  }
  return stage;
}

void BM_TargetIn2000Objects(benchmark::State& state) {
  const auto stage = twoThousandObjects();
  // Divided by the layer's scale of 1.25 the point is (16, 8), on the left edge of the first
  // group's third shape, which spans x 16 to 22 and y 0 to 20.
  for (auto _ : state)
    benchmark::DoNotOptimize(rt::findPointerTarget(*stage, {20, 10}));
}
BENCHMARK(BM_TargetIn2000Objects);

void BM_PressToTenListeners(benchmark::State& state) {
  auto stage = rt::make<rt::Stage>(1024, 768, 132);
  auto button = rt::make<rt::Shape>();
  button->addPath().rect(0, 0, 100, 100).fill = rt::Paint::solid(0xffd23f);
  stage->addChild(button);
  int heard = 0;
  for (int i = 0; i < 10; ++i)
    button->pointer().mouseDown.add(button, [&heard](rt::PointerEvent&) { ++heard; });
  rt::PointerInput pointer(stage);
  for (auto _ : state)
    pointer.press({50, 50});
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_PressToTenListeners);

void BM_SignalDispatchToTenListeners(benchmark::State& state) {
  rt::Signal<int> signal;
  // The int's value is never used; it serves as the listeners' owner and stays alive through every
  // dispatch.
  auto owner = std::make_shared<int>();
  int sum = 0;
  for (int i = 0; i < 10; ++i)
    signal.add(owner, [&sum](int v) { sum += v; });
  for (auto _ : state)
    signal.dispatch(1);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SignalDispatchToTenListeners);

}  // namespace
