// Creating clips from a parsed template against parsing the file for every clip: why the art
// library parses each file once.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/art/ArtClass.h"
#include "runtime/art/detail/ArtLoader.h"

namespace {

constexpr int kClips = 1000;

// A pet-sized file of 50 drawn elements (ten named parts of five) with frames, arcs, text and a
// gradient.
std::string fiftyElements() {
  std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-100 -100 200 200'>"
      "<defs><radialGradient id='fur'><stop offset='0' stop-color='#a0683c'/>"
      "<stop offset='1' stop-color='#7a4a28'/></radialGradient></defs>";
  for (int i = 0; i < 10; ++i) {
    const std::string n = std::to_string(i);
    svg += "<g id='part_" + n + "' transform='translate(" + n + " 3) rotate(" + n + ")'>";
    svg += "<circle r='20' fill='url(#fur)' stroke='#4a3428' stroke-width='3'/>";
    svg += "<path d='M-10 0 a10 10 0 0 1 20 0 q5 8 0 12 l-20 0z' fill='#fff4dc' data-frames='" +
           std::to_string(i % 2 + 1) + "'/>";
    svg += "<rect id='hotspot_" + n +
           "' x='-5' y='-5' width='10' height='10' rx='3' "
           "fill='#fff' fill-opacity='0'/>";
    svg += "<text font-size='12' text-anchor='middle'>" + n + "</text></g>";
  }
  return svg + "</svg>";
}

void BM_CreateFromTemplate(benchmark::State& state) {
  const rt::ArtClass art("bench.pet", rt::loadArt(fiftyElements(), "pet.svg", ""));
  for (auto _ : state)
    for (int i = 0; i < kClips; ++i)
      benchmark::DoNotOptimize(art.create());
  state.SetItemsProcessed(state.iterations() * kClips);
}
BENCHMARK(BM_CreateFromTemplate)->Unit(benchmark::kMillisecond);

void BM_ParseEveryTime(benchmark::State& state) {
  const std::string svg = fiftyElements();
  for (auto _ : state)
    for (int i = 0; i < kClips; ++i)
      benchmark::DoNotOptimize(rt::loadArt(svg, "pet.svg", ""));
  state.SetItemsProcessed(state.iterations() * kClips);
}
BENCHMARK(BM_ParseEveryTime)->Unit(benchmark::kMillisecond);

}  // namespace
