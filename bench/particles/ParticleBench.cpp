// Synthetic: a steady stream of plain stars holding 100, 1,000 or 5,000 live particles, aged,
// moved, spun, dragged, drifted and sized, updated on the animation clock and drawn whole at
// 1920x1080 with no window: the particle system's own cost. What the player's window does with
// the game's presets is BM_ParticlesInWindow. Allocations are counted by replacing
// operator new, so a regression in the pooling shows as allocs/frame above zero.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <numbers>

#include "runtime/anim/Clock.h"
#include "runtime/display/Container.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"
#include "runtime/particles/Age.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/ImageClasses.h"
#include "runtime/particles/Motion.h"
#include "runtime/particles/ParticleRenderer.h"
#include "runtime/particles/RangeInit.h"
#include "runtime/particles/RingZone.h"
#include "runtime/particles/ScaleByEnergy.h"
#include "runtime/particles/Steady.h"
#include "runtime/particles/Velocity.h"
#include "runtime/render/Renderer.h"

namespace {
// Atomic because allocations may come from several threads at once. The count only ever grows, so
// a benchmark takes a reading before its loop and subtracts it afterwards.
std::atomic<std::size_t> allocations{0};
}  // namespace

// Has external linkage, unlike the counter it reads, so the window benchmark in another source
// file can declare it and share the same count.
std::size_t countedAllocations() {
  return allocations.load();
}

// Replaces the global allocator for the whole program, so it has to stay outside the unnamed
// namespace. The standard array and nothrow forms forward here by default and are counted too.
void* operator new(std::size_t size) {
  // Relaxed order is enough: only the total matters, and no other data is published through it.
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc may return null for zero bytes, which would be taken here for exhausted memory, so an
  // empty request asks for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr double kFrame = 1.0 / 60;
// The midpoint of the 0.9 to 1.8 second lifetimes given to the emitter below. Change the two
// together, or the live count drifts from the benchmark's argument.
constexpr double kMeanLife = 1.35;

std::shared_ptr<rt::DisplayObject> star(std::uint32_t rgb) {
  auto s = rt::make<rt::Shape>();
  rt::Path& p = s->addPath();
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart alternate between radius 12 and 5, giving five points. Starting
    // at minus 90 degrees puts the first corner at (0, -12), straight up with y pointing down.
    const double r = i % 2 == 0 ? 12 : 5, a = i * std::numbers::pi / 5 - std::numbers::pi / 2;
    if (i == 0)
      p.moveTo(r * std::cos(a), r * std::sin(a));
    else
      p.lineTo(r * std::cos(a), r * std::sin(a));
  }
  p.close();
  p.fill = rt::Paint::solid(rgb);
  return s;
}

// A steady stream whose births match its deaths at about 1,000 live particles, run long enough
// that the pools and every list have reached their working size.
struct Scene {
  std::shared_ptr<rt::Container> stage = rt::make<rt::Container>();
  std::shared_ptr<rt::ParticleRenderer> renderer = rt::make<rt::ParticleRenderer>();
  std::shared_ptr<rt::Emitter> emitter = std::make_shared<rt::Emitter>();

  explicit Scene(std::size_t live) {
    // Births per second times mean life gives the steady count: for 1,000 live, 1000 / 1.35 is
    // about 741 births a second, and 741 * 1.35 comes back to about 1,000.
    emitter->setCounter(std::make_shared<rt::Steady>(static_cast<double>(live) / kMeanLife));
    emitter->addInitializer(std::make_shared<rt::Lifetime>(0.9, 1.8));
    emitter->addInitializer(std::make_shared<rt::ImageClasses>(
        std::vector<rt::WeightedClass>{
            {"fx.orange_star", 1}, {"fx.blue_star", 1}, {"fx.yellow_star", 2}},
        [](const std::string& name) {
          // A name that matches neither of the first two becomes yellow, so a class added to the
          // list above needs its own branch here.
          return star(name == "fx.orange_star" ? 0xFF9900
                      : name == "fx.blue_star" ? 0x3399FF
                                               : 0xFFEE00);
        },
        live * 3 / 2));
    emitter->addInitializer(std::make_shared<rt::ScaleInit>(0.2, 0.6));
    emitter->addInitializer(std::make_shared<rt::AlphaInit>(0.85, 1));
    emitter->addInitializer(
        std::make_shared<rt::Velocity>(std::make_shared<rt::RingZone>(rt::Point{}, 600, 100)));
    emitter->addInitializer(std::make_shared<rt::AngularVelocityInit>(0, 3));
    emitter->addAction(std::make_shared<rt::Age>(rt::Age::Ease::CubicIn));
    emitter->addAction(std::make_shared<rt::Move>());
    emitter->addAction(std::make_shared<rt::Spin>());
    emitter->addAction(std::make_shared<rt::LinearDrag>(0.5));
    emitter->addAction(std::make_shared<rt::RandomDrift>(70, 70));
    emitter->addAction(std::make_shared<rt::ScaleByEnergy>(0.6, 0));
    // The centre of the 1920x1080 frame that the draw benchmarks use.
    emitter->setPosition(960, 540);
    renderer->addEmitter(emitter);
    stage->addChild(renderer);
    emitter->start();
    // 600 frames are ten seconds, over five of the longest lifetimes, so the particles born during
    // the initial build-up are gone before anything is measured.
    for (int frame = 0; frame < 600; ++frame)
      rt::anim::advance(kFrame);
  }
};

void report(benchmark::State& state, const Scene& scene, std::size_t allocated) {
  // A single reading taken after the loop, not an average over the frames.
  state.counters["live"] = static_cast<double>(scene.emitter->particles().size());
  state.counters["allocs/frame"] =
      static_cast<double>(allocated) / static_cast<double>(state.iterations());
}

void BM_Synthetic_Update(benchmark::State& state) {
  Scene scene(static_cast<std::size_t>(state.range(0)));
  // Read after the scene is built and warmed, so set-up allocations stay out of the figure.
  const std::size_t before = allocations.load();
  for (auto _ : state)
    rt::anim::advance(kFrame);
  // The difference is worked out before report runs, so what the counters themselves allocate is
  // not included.
  report(state, scene, allocations.load() - before);
}
BENCHMARK(BM_Synthetic_Update)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The clock is not advanced inside the loop, so every iteration draws the same particles as the
// warm-up left them.
void BM_Synthetic_Draw(benchmark::State& state) {
  Scene scene(static_cast<std::size_t>(state.range(0)));
  rt::Image frame(1920, 1080);
  rt::Renderer renderer;
  const std::size_t before = allocations.load();
  for (auto _ : state) {
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0xFF000000u);
    renderer.draw(frame, *scene.stage, {});
  }
  report(state, scene, allocations.load() - before);
}
BENCHMARK(BM_Synthetic_Draw)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_Synthetic_UpdateAndDraw(benchmark::State& state) {
  Scene scene(static_cast<std::size_t>(state.range(0)));
  rt::Image frame(1920, 1080);
  rt::Renderer renderer;
  const std::size_t before = allocations.load();
  for (auto _ : state) {
    // The clock goes first so that the draw shows the particles as just updated.
    rt::anim::advance(kFrame);
    std::fill(frame.pixels.begin(), frame.pixels.end(), 0xFF000000u);
    renderer.draw(frame, *scene.stage, {});
  }
  report(state, scene, allocations.load() - before);
}
BENCHMARK(BM_Synthetic_UpdateAndDraw)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
