/*
 * Checks which backend `rt::openSoundBackend` picks and what it logs. SDL reads its audio driver
 * from the environment, so a test sets that variable before opening and the teardown clears it,
 * together with the log sink that captures the fixture.
 */
#include "runtime/sound/OpenSoundBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/device/Log.h"
#include "runtime/sound/RecordingBackend.h"
#include "runtime/sound/detail/SdlMixerBackend.h"

namespace {

class OpenSoundBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::log::setSink([this](rt::log::Level, const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    rt::log::setSink({});
    unsetenv("SDL_AUDIODRIVER");
  }
  std::vector<std::string> lines;
};

TEST_F(OpenSoundBackendTest, HeadlessRunsSilentlyAndSaysSo) {
  auto backend = rt::openSoundBackend(true);
  EXPECT_NE(dynamic_cast<rt::RecordingBackend*>(backend.get()), nullptr);
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(OpenSoundBackendTest, WithoutAnAudioDeviceTheGameRunsSilentlyAndSaysWhy) {
  // SDL has no driver of this name, so opening fails on a machine with working audio too.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto backend = rt::openSoundBackend(false);
  EXPECT_NE(dynamic_cast<rt::RecordingBackend*>(backend.get()), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no audio device"), std::string::npos) << lines[0];
}

TEST_F(OpenSoundBackendTest, AnAudioDeviceGivesTheMixer) {
  // SDL's dummy driver accepts audio and discards it, so the mixer opens without sound hardware.
  // Success logs nothing.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto backend = rt::openSoundBackend(false);
  EXPECT_NE(dynamic_cast<rt::SdlMixerBackend*>(backend.get()), nullptr);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
