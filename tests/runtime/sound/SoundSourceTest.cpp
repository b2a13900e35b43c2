/*
 * Resolves sound keys against a temporary resource folder and checks which file is chosen, or that
 * a placeholder is returned and reported with one debug line. The files hold a single byte, so the
 * choice depends on names and not on audio content.
 */
#include "runtime/sound/SoundSource.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/device/Log.h"

namespace {

namespace fs = std::filesystem;

TEST(SoundSource, AKeyResolvesToItsFileOrElseItsPlaceholder) {
  const fs::path root = fs::temp_directory_path() / ("mossmend-sound-" + std::to_string(getpid()));
  // A folder that carries the name of a sound file must not be taken for one.
  fs::create_directories(root / "sound" / "sound.folder.ogg");
  for (const char* name :
       {"sound.ogg_only.ogg", "sound.wav_only.wav", "sound.both.ogg", "sound.both.wav"})
    std::ofstream(root / "sound" / name) << "x";

  struct Case {
    const char* key;
    const char* file;
  };
  // When both formats exist, the ogg file is preferred.
  const Case cases[] = {{"sound.ogg_only", "sound.ogg_only.ogg"},
                        {"sound.wav_only", "sound.wav_only.wav"},
                        {"sound.both", "sound.both.ogg"},
                        {"sound.none", nullptr},
                        {"sound.folder", nullptr}};
  std::vector<std::string> lines;
  rt::log::setSink([&](rt::log::Level level, const std::string& line) {
    if (level == rt::log::Level::Debug) lines.push_back(line);
  });
  for (const auto& c : cases) {
    // Lines of earlier cases would otherwise spoil the count of exactly one below.
    lines.clear();
    const auto source = rt::resolveSoundSource(root, c.key);
    if (c.file) {
      EXPECT_EQ(source.file, root / "sound" / c.file) << c.key;
      EXPECT_TRUE(lines.empty()) << c.key;
    } else {
      EXPECT_TRUE(source.isPlaceholder()) << c.key;
      ASSERT_EQ(lines.size(), 1u) << c.key << ": a placeholder is said once";
      EXPECT_NE(lines[0].find(c.key), std::string::npos) << lines[0];
    }
  }
  EXPECT_TRUE(rt::resolveSoundSource(root / "missing", "sound.both").isPlaceholder());
  // The sink refers to a local vector, so it has to go before the test returns.
  rt::log::setSink({});
  fs::remove_all(root);
}

}  // namespace
