/*
 * Runs a deferred backend against a recording device and counts how often the device is opened.
 * Voices are started, paused, stopped and levelled before the opening, and then the device is
 * asked what it received. The same ids are used on both sides of the opening.
 */
#include "runtime/sound/DeferredSoundBackend.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/sound/RecordingBackend.h"

namespace {

rt::VoiceStart voice(const char* key, double volume = 1) {
  rt::VoiceStart v;
  v.key = key;
  v.group = "effects";
  v.volume = volume;
  return v;
}

class DeferredSoundBackendTest : public ::testing::Test {
 protected:
  std::shared_ptr<rt::RecordingBackend> device = std::make_shared<rt::RecordingBackend>();
  int opens = 0;
  // The lambda reads `device` and `opens` through `this`, so both are declared first: they are
  // built before the backend and destroyed after it.
  rt::DeferredSoundBackend backend{[this] {
    ++opens;
    return device;
  }};
};

// The device opens after the first frame, never before; what was asked of it until then is heard
// from where it has got to.
TEST_F(DeferredSoundBackendTest,
       TheDeviceOpensAfterTheFirstFrameAndTakesOverTheVoicesWhereTheyAre) {
  const auto music = backend.start(voice("music", 0.8));
  const auto chime = backend.start(voice("chime"));
  const auto knock = backend.start(voice("knock"));
  ASSERT_TRUE(music && chime && knock);
  backend.pause(*chime);
  backend.stop(*knock);
  // The level set while waiting replaces the starting volume of 0.8 in what the device receives.
  backend.setLevel(*music, 0.3, true);
  backend.advance(0.1);
  EXPECT_EQ(opens, 0) << "the first frame is not held up";
  EXPECT_TRUE(backend.isSounding(*music));
  EXPECT_FALSE(backend.isSounding(*knock));
  // The second advance opens the device. `music` has then run for 0.1 + 0.05 = 0.15 s, which
  // becomes its start time, while `chime` was paused before any time passed and stays at 0.
  backend.advance(0.05);
  ASSERT_EQ(opens, 1);
  EXPECT_EQ(backend.opened(), device);

  const auto heard = device->voices();
  ASSERT_EQ(heard.size(), 2u) << "the stopped knock is not started";
  EXPECT_EQ(heard[0].start.key, "music");
  EXPECT_NEAR(heard[0].start.startTime, 0.15, 1e-12);
  EXPECT_DOUBLE_EQ(heard[0].volume, 0.3);
  EXPECT_TRUE(heard[0].muted);
  EXPECT_EQ(heard[1].start.key, "chime");
  EXPECT_DOUBLE_EQ(heard[1].start.startTime, 0) << "paused all along";
  EXPECT_TRUE(heard[1].paused);

  // The ids handed out before keep working on the device.
  backend.resume(*chime);
  EXPECT_FALSE(device->voices()[1].paused);
  backend.stop(*music);
  EXPECT_EQ(device->voices().size(), 1u);
  const auto later = backend.start(voice("later"));
  ASSERT_TRUE(later);
  EXPECT_TRUE(backend.isSounding(*later));
  backend.advance(0.1);
  // Further advances must not open the device again.
  EXPECT_EQ(opens, 1);
}

}  // namespace
