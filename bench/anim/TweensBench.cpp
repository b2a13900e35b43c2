#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/anim/Clock.h"
#include "runtime/anim/Tween.h"
#include "runtime/device/Resets.h"
#include "runtime/display/DisplayObject.h"
#include "tweeny/tweeny.h"

namespace {

constexpr int kTweens = 10000;
constexpr double kFrame = 1.0 / 60;
// Long enough that no tween ends while the benchmark runs.
constexpr double kSeconds = 100000;

std::vector<std::shared_ptr<rt::DisplayObject>> makeObjects() {
  std::vector<std::shared_ptr<rt::DisplayObject>> objects;
  for (int i = 0; i < kTweens; ++i)
    objects.push_back(rt::make<rt::DisplayObject>());
  return objects;
}

// One frame of the game's clock: 10,000 running quad-out tweens of x.
void OurClock(benchmark::State& state) {
  rt::resetAll();
  const auto objects = makeObjects();
  for (const auto& o : objects)
    rt::tween::to(o, kSeconds, {{"x", 100}}, {.ease = rt::ease::quadOut});
  rt::anim::advance(kFrame);  // every tween has started
  for (auto _ : state) {
    rt::anim::advance(kFrame);
    benchmark::DoNotOptimize(objects.front()->x());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
  rt::resetAll();
}
BENCHMARK(OurClock)->Unit(benchmark::kMicrosecond);

// The same interpolations with tweeny, each value written to the same objects.
void Tweeny(benchmark::State& state) {
  const auto objects = makeObjects();
  std::vector<tweeny::tween<double>> tweens;
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back(tweeny::from(0.0)
                         .to(100.0)
                         .during(static_cast<int>(kSeconds * 1000))
                         .via(tweeny::easing::quadraticOut));
  const auto frameMs = static_cast<std::int32_t>(kFrame * 1000);
  for (auto _ : state) {
    for (std::size_t i = 0; i < tweens.size(); ++i)
      objects[i]->setX(tweens[i].step(frameMs));
    benchmark::DoNotOptimize(objects.front()->x());
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(Tweeny)->Unit(benchmark::kMicrosecond);

}  // namespace
