/*
 * Checks which folders and URL opener `rt::setUpServices` installs for a headless and for a
 * windowed run, and which strings the account predicates accept. The setup tests read the choice
 * back from global accessors, so they rely on the fixture to reset that state after each test. The
 * predicate test needs no fixture.
 */
#include "runtime/services/ServicesSetup.h"

#include "ServicesTest.h"
#include "runtime/services/Analytics.h"
#include "runtime/services/CameraRoll.h"
#include "runtime/services/RecordingUrlOpener.h"
#include "runtime/services/detail/AccountForms.h"
#include "runtime/services/detail/XdgUrlOpener.h"

namespace {

using ServicesSetupTest = ServicesTest;

TEST_F(ServicesSetupTest, AHeadlessRunKeepsEverythingInTheDataFolderAndLaunchesNothing) {
  rt::setUpServices({folder, true});
  EXPECT_EQ(rt::cameraRollFolder(), folder / "snapshots");
  EXPECT_EQ(rt::Analytics::getInstance().logFile(), folder / "analytics.jsonl");
  // The cast looks at the concrete type behind the shared interface; a null result would mean
  // another opener was installed.
  EXPECT_NE(dynamic_cast<rt::RecordingUrlOpener*>(rt::urlOpener().get()), nullptr);
}

TEST_F(ServicesSetupTest, AWindowedRunSavesPicturesForThePlayerAndOpensUrls) {
  rt::setUpServices({folder, false});
  EXPECT_EQ(rt::cameraRollFolder(), rt::defaultCameraRollFolder());
  EXPECT_NE(dynamic_cast<rt::XdgUrlOpener*>(rt::urlOpener().get()), nullptr);
}

TEST(AccountForms, TellTheServicesFormsApart) {
  using namespace rt::account;
  EXPECT_TRUE(isAnalyticsKey("ABCDEFGHIJ0123456789"));
  // Letter case matters here, and so does length: the third string has 19 characters instead of
  // 20.
  EXPECT_FALSE(isAnalyticsKey("abcdefghij0123456789"));
  EXPECT_FALSE(isAnalyticsKey("ABCDEFGHIJ012345678"));
  // Hex digits of either case are accepted, even mixed in one id, but the separators must be
  // hyphens and `g` is no hex digit.
  EXPECT_TRUE(isUuid("3f1c9a52-7d4e-4b8a-9C21-5e6f70a1b2c3"));
  EXPECT_FALSE(isUuid("3f1c9a52-7d4e-4b8a-9c21_5e6f70a1b2c3"));
  EXPECT_FALSE(isUuid("3f1c9a52-7d4e-4b8a-9c21-5e6f70a1b2cg"));
  EXPECT_TRUE(isSenderNumber("104729183650"));
  EXPECT_FALSE(isSenderNumber("10472918365a"));
  EXPECT_TRUE(isAdvertAppId("5d2f8a1c9e3b7a6d4c0f1e2a"));
  // Unlike the UUID, this form takes lower-case hex only.
  EXPECT_FALSE(isAdvertAppId("5D2F8A1C9E3B7A6D4C0F1E2A"));
  EXPECT_TRUE(isAdvertSignature("8c3e1f7a2b9d4e6c0a5f1b3d7e9c2a4f6b8d0e1c"));
  // One digit short: 39 instead of 40.
  EXPECT_FALSE(isAdvertSignature("8c3e1f7a2b9d4e6c0a5f1b3d7e9c2a4f6b8d0e1"));
}

}  // namespace
