// Art files come from disk and from artists' editors: whatever the bytes, the loader gives a clip
// or an ArtError, never a crash, a hang or a half-built tree.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "runtime/art/ArtError.h"
#include "runtime/art/detail/ArtLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const auto clip = rt::loadArt(bytes, "fuzz.svg", MOSSMEND_SOURCE_DIR "/fuzz/seeds/art");
    // What the game does with art next: copy it, measure it, hit it, step its frames.
    const auto copy = clip->clone();
    (void)copy->getBounds(copy.get());
    (void)clip->hitsShape({1, 1});
    clip->gotoAndStop(clip->totalFrames());
  } catch (const rt::ArtError&) {
  }
  return 0;
}
