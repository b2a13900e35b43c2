/*
 * Drives SnapCam in a care room on a headless stage and compares its saved pictures pixel by pixel
 * with what they should hold. open() builds a fresh stage of a given shape, empties the roll
 * folder and places a room; snapRoom() takes the picture, and report() lets the roll finish and
 * deliver its result in one frame. Because frames also move the pet, reference images are rendered
 * between those two calls or before them. Other tests follow the flash, the popups, presses
 * passing through them, and rolls that fail or take no pictures.
 */
#include "components/camera/SnapCam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../GameStageTest.h"
#include "characters/PetParts.h"
#include "components/Lamp.h"
#include "levels/CareLevel.h"
#include "levels/LevelCreator.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/image/Png.h"
#include "runtime/render/RenderToImage.h"
#include "runtime/services/CameraRoll.h"

namespace {

// Opaque white with alpha in the top byte, the same layout that the shifts by 24, 16, 8 and 0
// below take apart.
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

struct Shape {
  int width, height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// Searches depth first, starting with the object itself, and returns the first match or null. The
// object passed in must not be null.
std::shared_ptr<rt::DisplayObject> findNamed(const std::shared_ptr<rt::DisplayObject>& object,
                                             const std::string& name) {
  if (object->name() == name) return object;
  if (const auto container = std::dynamic_pointer_cast<rt::Container>(object))
    for (int i = 0; i < container->numChildren(); ++i)
      if (auto found = findNamed(container->getChildAt(i), name)) return found;
  return nullptr;
}

// A room of exactly 1388 units whose every column says where it stands in the room: red and
// green carry the column, blue is never full, so no column reads as white.
std::shared_ptr<rt::Bitmap> ruler() {
  auto image = std::make_shared<rt::Image>(1388, 768);
  // Column 1000 is 3 * 256 + 232, so it becomes 0xFF03E840. A column number does not fit into one
  // 8-bit channel, hence the two.
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x)
      image->at(x, y) = 0xFF000040u | static_cast<std::uint32_t>(x >> 8) << 16 |
                        static_cast<std::uint32_t>(x & 0xFF) << 8;
  auto bitmap = std::make_shared<rt::Bitmap>(image);
  // Smoothing would blend neighbouring columns, and the test compares exact values.
  bitmap->setSmoothing(false);
  return bitmap;
}

// The snapshot camera in a care room laid out as its stage does, on a headless stage of the
// shape asked, its pictures written to the test's own camera roll folder.
class SnapCamTest : public GameStageTest {
 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    open({1024, 768});
  }

  // Can be called again within a test for another shape or pet. Emptying the folder makes
  // onlyPicture() see just this opening's picture, and setting it again undoes a folder that an
  // earlier case made unusable. The careId must belong to an existing level, since room is used
  // right after the search.
  void open(Shape shape, int careId = 0) {
    restart();
    startStage(shape.width, shape.height);
    rt::installOffscreenDrawer();
    std::filesystem::remove_all(rollFolder());
    rt::setCameraRollFolder(rollFolder());
    host->addFrameStep([](double) { rt::pumpCameraRoll(); }, rt::FramePhase::Start);
    const LevelCreator creator;
    for (const auto& level : creator.getLevels()) {
      const auto care = std::dynamic_pointer_cast<CareLevel>(level);
      // Keeps the first match; this relies on restart() having left room null.
      if (!room && care && care->careID == careId) room = care;
    }
    room->resetLevel();
    room->placeRoom();
    host->runFrames(2);
  }
  // Lets go of the room before the stage beneath it is restarted.
  void restart() {
    room.reset();
    GameStageTest::restart();
  }

  std::filesystem::path rollFolder() const { return dataFolder() / "snapshots"; }
  const std::shared_ptr<GenericCharacter>& pet() const { return room->character(); }
  std::shared_ptr<rt::Container> petsLayer() const { return layer(Displayer::CHARACTER_LAYER); }

  // As the final screen shows it: the cured look.
  void cure() {
    // The pet's first child is taken to be its art clip; the cast does not check this.
    const PetParts parts(std::static_pointer_cast<rt::Clip>(pet()->getChildAt(0)));
    parts.sick()->setVisible(false);
    parts.healthy()->setVisible(true);
    parts.healthy()->setAlpha(1);
  }

  // What the care stage hands the camera: a fresh room, then the pet.
  void snapRoom() {
    // The camera is gone when this returns, before report() runs, so the flash, the save and the
    // popup have to get along without it.
    SnapCam camera;
    camera.addToCameraPicture(DisplayUtils::getAsset("CareLevelBackground"));
    camera.addToCameraPicture(pet());
    camera.doSnapshot();
  }

  // Lets the roll finish and report in the next frame's start.
  void report() {
    rt::waitForCameraRoll();
    host->runFrames(1);
  }

  // A folder that does not exist yet counts as empty. The order of the files is whatever the file
  // system gives.
  std::vector<std::filesystem::path> saved() const {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(rollFolder()))
      for (const auto& entry : std::filesystem::directory_iterator(rollFolder()))
        files.push_back(entry.path());
    return files;
  }
  // Null for no picture and for more than one, so a test that expects a picture also catches a
  // double save.
  std::shared_ptr<const rt::Image> onlyPicture() const {
    const auto files = saved();
    if (files.size() != 1) return nullptr;
    return rt::readPng(files.front().string(), nullptr);
  }

  // The pet alone, standing where it does on screen now, on a clear picture of the snapshot's size.
  std::shared_ptr<rt::Image> petAlone() const {
    // The pet is drawn from its own origin, so its position is given as the matrix. The pose is
    // the one at the moment of the call: a frame run between this and the snapshot would make the
    // two differ.
    return rt::renderToImage(*pet(), static_cast<int>(AppData::NEW_WIDTH), 768, 0,
                             rt::Matrix::translation(pet()->x(), pet()->y()));
  }
  // Pixels that the pet alone covers fully and the picture shows otherwise; `opaque` counts the
  // pixels compared. A soft shade over the fur blends with one rounding on a clear picture and
  // another over the room, so a channel may differ by one.
  static int petMismatches(const rt::Image& picture, const rt::Image& alone, int* opaque) {
    // The loops run over the picture's size, so the other image must be at least as large.
    int wrong = 0;
    *opaque = 0;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        const std::uint32_t p = alone.at(x, y);
        // Soft edges take on the colour of what lies behind them, which is clear here and the room
        // there, so they are not compared.
        if (p >> 24 != 0xFF) continue;
        ++*opaque;
        int apart = 0;
        // Blue, green and red in turn. A channel of 120 against 121 passes; 120 against 122 makes
        // the pixel wrong.
        for (const int shift : {0, 8, 16})
          apart = std::max(apart, std::abs(static_cast<int>(p >> shift & 0xFF) -
                                           static_cast<int>(picture.at(x, y) >> shift & 0xFF)));
        wrong += apart > 1 ? 1 : 0;
      }
    return wrong;
  }

  // Returns shared pointers, so a test can still ask a flash or popup for its parent and alpha
  // after it has left the layer.
  std::vector<std::shared_ptr<rt::DisplayObject>> onLayer(const char* layerName,
                                                          const std::string& artClass) const {
    std::vector<std::shared_ptr<rt::DisplayObject>> found;
    const auto l = layer(layerName);
    for (int i = 0; i < l->numChildren(); ++i)
      if (l->getChildAt(i)->artKey() == artClass) found.push_back(l->getChildAt(i));
    return found;
  }

  // The room of the latest open(); pet() reads through it, so it names another pet after each
  // reopening.
  std::shared_ptr<CareLevel> room;
};

TEST_F(SnapCamTest, ThePictureIsTheRoomsCentreAsWideAsTheScreenAndWhiteBeyondTheRoom) {
  struct Case {
    Shape shape;
    int width, cropLeft;
  };
  // The stage is 768 units high, so 2048 by 1024 becomes 1536 wide and 3000 by 1000 becomes 2304.
  // The crop is half of what the room's 1388 has over that width: (1388 - 1024) / 2 = 182, and
  // (1388 - 2304) / 2 = -458.
  const Case cases[] = {{{1024, 768}, 1024, 182},
                        {{1366, 768}, 1366, 11},
                        {{2048, 1024}, 1536, -74},
                        {{3000, 1000}, 2304, -458}};
  for (const auto& c : cases) {
    open(c.shape);
    SnapCam camera;
    camera.addToCameraPicture(ruler());
    camera.doSnapshot();
    report();
    const auto picture = onlyPicture();
    ASSERT_NE(picture, nullptr) << c.shape.name();
    ASSERT_EQ(picture->width, c.width) << c.shape.name();
    ASSERT_EQ(picture->height, 768) << c.shape.name();
    int wrong = 0;
    for (const int y : {0, 384, 767})
      for (int x = 0; x < picture->width; ++x) {
        // In the 1024 picture column 0 shows room column 182. In the 2304 picture columns 0 to 457
        // are white, 458 shows room column 0, and white starts again at 1846.
        const int inRoom = x + c.cropLeft;
        const std::uint32_t expected = inRoom < 0 || inRoom >= 1388
                                           ? WHITE
                                           : 0xFF000040u |
                                                 static_cast<std::uint32_t>(inRoom >> 8) << 16 |
                                                 static_cast<std::uint32_t>(inRoom & 0xFF) << 8;
        wrong += picture->at(x, y) == expected ? 0 : 1;
      }
    EXPECT_EQ(wrong, 0) << c.shape.name();
  }
}

TEST_F(SnapCamTest, ThePetStandsInThePictureWhereItStandsOnScreenAndGoesBackBelowTheLamp) {
  // The pictures are also written here under the name of their shape, to be looked at by eye.
  const auto folder = std::filesystem::path(::testing::TempDir()) / "snapshots";
  std::filesystem::create_directories(folder);
  const Shape shapes[] = {{1024, 768},  {1920, 1080}, {2732, 2048},
                          {2400, 1080}, {800, 480},   {3000, 1000}};
  for (const Shape& shape : shapes) {
    open(shape);
    cure();
    // Fetched before the snapshot, so that the check below shows the same lamp is still at index
    // 1.
    const auto lamp = petsLayer()->getChildAt(1);
    ASSERT_NE(std::dynamic_pointer_cast<Lamp>(lamp), nullptr);
    const double x = pet()->x();
    snapRoom();

    EXPECT_EQ(pet()->parent(), petsLayer().get()) << shape.name();
    EXPECT_EQ(petsLayer()->getChildIndex(pet().get()), 0) << shape.name();
    EXPECT_EQ(petsLayer()->getChildAt(1), lamp) << shape.name() << ": the lamp stays in front";
    EXPECT_EQ(pet()->x(), x) << shape.name();
    // Taken before the tail swings on.
    const auto alone = petAlone();

    report();
    const auto picture = onlyPicture();
    ASSERT_NE(picture, nullptr) << shape.name();
    // The cast drops the fraction: 1920 by 1080 gives 1365.33 units and a picture 1365 wide.
    EXPECT_EQ(picture->width, static_cast<int>(AppData::NEW_WIDTH)) << shape.name();
    EXPECT_EQ(picture->height, 768) << shape.name();
    int opaque = 0;
    EXPECT_EQ(petMismatches(*picture, *alone, &opaque), 0) << shape.name();
    // Without enough pixels compared, zero mismatches would prove nothing.
    EXPECT_GT(opaque, 20000) << shape.name() << ": the pet is in the picture";
    std::string error;
    EXPECT_TRUE(rt::writePng(*picture, (folder / (shape.name() + ".png")).string(), &error));

    // The room's art reaches 202 units past each side of its 1388; beyond that, white strips.
    const double roomLeft = -202 - (1388 - AppData::NEW_WIDTH) / 2;
    for (const int y : {100, 600}) {
      // Checks both ways: white where a strip is due, and not white where the art should fill the
      // edge.
      EXPECT_EQ(picture->at(0, y) == WHITE, roomLeft > 1) << shape.name();
      EXPECT_EQ(picture->at(picture->width - 1, y) == WHITE, roomLeft > 1) << shape.name();
      if (roomLeft > 1) {
        EXPECT_EQ(picture->at(static_cast<int>(roomLeft) - 2, y), WHITE) << shape.name();
        EXPECT_NE(picture->at(static_cast<int>(roomLeft) + 2, y), WHITE) << shape.name();
      }
    }
  }
}

// The lamp's light lies over the pet on screen but is not in the snapshot: it may warm the pet a
// little, never wash out its colours and outlines.
TEST_F(SnapCamTest, UnderTheLampEveryPetKeepsTheColoursOfItsSnapshot) {
  for (int careId = 0; careId < 6; ++careId) {
    open({1024, 768}, careId);
    cure();
    const auto lamp = std::dynamic_pointer_cast<Lamp>(petsLayer()->getChildAt(1));
    ASSERT_NE(lamp, nullptr);
    ASSERT_TRUE(lamp->isTurnedOn());
    // The stage is drawn before the snapshot, since the snapshot puts a white flash over it.
    const auto screen = rt::renderToImage(*host->stage(), 1024, 768, WHITE);
    const auto alone = petAlone();
    // The reference above is taken first because report() runs a frame, which may move the pet.
    snapRoom();
    report();
    const auto picture = onlyPicture();
    ASSERT_NE(picture, nullptr) << careId;
    long total = 0;
    int opaque = 0, far = 0;
    for (int y = 0; y < picture->height; ++y)
      for (int x = 0; x < picture->width; ++x) {
        if (alone->at(x, y) >> 24 != 0xFF) continue;
        ++opaque;
        int worst = 0;
        for (const int shift : {0, 8, 16}) {
          const int a = static_cast<int>(screen->at(x, y) >> shift & 0xFF);
          const int b = static_cast<int>(picture->at(x, y) >> shift & 0xFF);
          // A pixel is judged by its worst channel, so a shift in one colour is not averaged away
          // by the other two.
          worst = std::max(worst, std::abs(a - b));
        }
        total += worst;
        far += worst > 16 ? 1 : 0;
      }
    ASSERT_GT(opaque, 20000) << careId;
    // Two limits: the mean catches a faint veil over the whole pet, the share of far pixels
    // catches a small spot that is badly off. With 30000 pixels compared, the sum must stay under
    // 120000 and fewer than 300 may differ by more than 16.
    EXPECT_LT(static_cast<double>(total) / opaque, 4.0) << careId << ": the pet is washed out";
    // A blink in the room against the open eyes of the picture is all that may differ more.
    EXPECT_LT(static_cast<double>(far) / opaque, 0.01) << careId;
    std::filesystem::remove_all(rollFolder());
  }
}

TEST_F(SnapCamTest, TheEyesAreOpenInThePictureTakenMidBlinkAndThePetBlinksOnAfter) {
  cure();
  const auto eyesClosed =
      findNamed(std::static_pointer_cast<rt::Clip>(pet()->getChildAt(0))->getChildByName("healthy"),
                "eyesClosed");
  ASSERT_NE(eyesClosed, nullptr);
  // Runs frame by frame and stops at the first one with the eyes closed, so the snapshot falls
  // inside the blink. The limit of 600 keeps a pet that does not blink from hanging the test.
  for (int frame = 0; frame < 600 && !eyesClosed->visible(); ++frame)
    host->runFrames(1);
  ASSERT_TRUE(eyesClosed->visible()) << "caught mid-blink";

  snapRoom();
  // The reference needs open eyes in the same pose, so they are opened by hand, drawn and put back
  // as they were, with no frame run in between.
  const bool closedNow = eyesClosed->visible();
  eyesClosed->setVisible(false);
  const auto openEyed = petAlone();
  eyesClosed->setVisible(closedNow);
  report();
  const auto picture = onlyPicture();
  ASSERT_NE(picture, nullptr);
  int opaque = 0;
  EXPECT_EQ(petMismatches(*picture, *openEyed, &opaque), 0) << "the picture shows the eyes open";

  // Eyes seen closed within 600 frames show that taking the picture has not left them open for
  // good.
  bool blinked = false;
  for (int frame = 0; frame < 600 && !blinked; ++frame) {
    host->runFrames(1);
    blinked = eyesClosed->visible();
  }
  EXPECT_TRUE(blinked);
}

TEST_F(SnapCamTest, AFlashCoversTheScreenAndFadesAwayAfterAMoment) {
  snapRoom();
  auto flashes = onLayer(Displayer::CAMERA_LAYER, "CameraFlash");
  ASSERT_EQ(flashes.size(), 1u);
  const auto flash = flashes.front();
  EXPECT_EQ(flash->x(), 0);
  EXPECT_EQ(flash->y(), 0);
  // Bounds in stage coordinates must enclose the full 1024 by 768.
  const auto covered = flash->getBounds(nullptr);
  EXPECT_LE(covered.x, 0);
  EXPECT_LE(covered.y, 0);
  EXPECT_GE(covered.x + covered.width, 1024);
  EXPECT_GE(covered.y + covered.height, 768);

  // At 60 frames a second this is about 0.18 s, just inside the full white. The next steps reach
  // about 1.02 s, in the middle of the fade, and 1.77 s, just past its end.
  host->runFrames(11);
  EXPECT_EQ(flash->alpha(), 1) << "full white for 0.2 s";
  host->runFrames(50);
  EXPECT_GT(flash->alpha(), 0);
  EXPECT_LT(flash->alpha(), 0.5) << "a quick start, a slow end";
  host->runFrames(45);
  EXPECT_EQ(flash->parent(), nullptr) << "gone 1.7 s after the press";
}

TEST_F(SnapCamTest, APopupSaysWhetherThePictureWasSavedForTwoAndAHalfSeconds) {
  struct Case {
    bool writable;
    const char* shown;
    const char* notShown;
  };
  const Case cases[] = {{true, "ImageSavedPopup", "ImageErrorPopup"},
                        {false, "ImageErrorPopup", "ImageSavedPopup"}};
  for (const auto& c : cases) {
    // Must come before the folder is spoiled, because open() sets a usable one.
    open({1920, 1080});
    if (!c.writable) {
      std::filesystem::create_directories(dataFolder());
      std::ofstream(dataFolder() / "not-a-folder") << "x";
      // A path below a plain file, so the folder cannot be created.
      rt::setCameraRollFolder(dataFolder() / "not-a-folder" / "snapshots");
    }
    snapRoom();
    EXPECT_TRUE(onLayer(Displayer::POPUP_LAYER, c.shown).empty()) << "not before the roll reports";
    report();
    const auto popups = onLayer(Displayer::POPUP_LAYER, c.shown);
    ASSERT_EQ(popups.size(), 1u) << c.shown;
    EXPECT_TRUE(onLayer(Displayer::POPUP_LAYER, c.notShown).empty()) << c.shown;
    const auto popup = popups.front();
    // The popup is drawn at interface scale, and its centre must still fall on the middle of the
    // screen, 384 being half of 768.
    EXPECT_DOUBLE_EQ(popup->scaleX(), DisplayUtils::INTERFACE_SCALE) << c.shown;
    EXPECT_NEAR(popup->x() + popup->width() / 2, AppData::NEW_WIDTH / 2, 0.5) << c.shown;
    EXPECT_NEAR(popup->y() + popup->height() / 2, 384, 0.5) << c.shown;
    EXPECT_EQ(popup->alpha(), 1) << c.shown;
    // About 2.47 s after the report, just short of the two and a half seconds; the four frames
    // further down bring it to about 2.53 s.
    host->runFrames(148);
    EXPECT_EQ(popup->parent(), layer(Displayer::POPUP_LAYER).get()) << c.shown;
    EXPECT_EQ(popup->alpha(), 1) << c.shown << ": no fade";
    host->runFrames(4);
    EXPECT_EQ(popup->parent(), nullptr) << c.shown;
    // Looks in the usual roll folder, which stays empty in the failing case.
    EXPECT_EQ(saved().size(), c.writable ? 1u : 0u) << c.shown;
  }
}

TEST_F(SnapCamTest, AfterAFailedSaveTheCameraStillWorks) {
  std::ofstream(dataFolder() / "not-a-folder") << "x";
  rt::setCameraRollFolder(dataFolder() / "not-a-folder");
  snapRoom();
  report();
  EXPECT_EQ(onLayer(Displayer::POPUP_LAYER, "ImageErrorPopup").size(), 1u);
  // The pet goes back to its layer even though nothing was saved.
  EXPECT_EQ(pet()->parent(), petsLayer().get());

  rt::setCameraRollFolder(rollFolder());
  snapRoom();
  report();
  EXPECT_EQ(onLayer(Displayer::POPUP_LAYER, "ImageSavedPopup").size(), 1u);
  // Exactly one file is there, so the failed attempt left nothing behind in this folder.
  EXPECT_NE(onlyPicture(), nullptr);
}

TEST_F(SnapCamTest, TheFlashAndThePopupLetPressesThrough) {
  // Something pressable under the middle of the screen, where both cover it.
  auto target = std::make_shared<rt::Shape>();
  // The fill has alpha 0: nothing is seen, yet the whole screen area takes presses.
  target->addPath().rect(0, 0, 1024, 768).fill = rt::Paint::solid(0xFFFFFF, 0);
  int clicks = 0;
  target->pointer().click.add([&](rt::PointerEvent&) { ++clicks; });
  layer(Displayer::UI_LAYER)->addChild(target);

  // The target is in place before the flash and popup appear, so they come up over it.
  snapRoom();
  report();
  ASSERT_EQ(onLayer(Displayer::CAMERA_LAYER, "CameraFlash").size(), 1u);
  ASSERT_EQ(onLayer(Displayer::POPUP_LAYER, "ImageSavedPopup").size(), 1u);
  host->press({512, 384});
  host->release({512, 384});
  EXPECT_EQ(clicks, 1) << "through the flash and the popup";

  // About 1.8 s: the flash has gone after 1.7 s while the popup stands for 2.5 s, which leaves the
  // popup alone over the target.
  host->runFrames(110);
  ASSERT_TRUE(onLayer(Displayer::CAMERA_LAYER, "CameraFlash").empty());
  ASSERT_EQ(onLayer(Displayer::POPUP_LAYER, "ImageSavedPopup").size(), 1u);
  host->press({512, 384});
  host->release({512, 384});
  EXPECT_EQ(clicks, 2) << "through the popup alone";
}

TEST_F(SnapCamTest, ARollThatTakesNoPicturesLeavesEverythingAsItWas) {
  rt::setCameraRollSupported(false);
  // The position is kept to show that the pet is not moved, or is put back exactly, when no
  // picture is taken.
  const double x = pet()->x();
  snapRoom();
  EXPECT_EQ(pet()->parent(), petsLayer().get());
  EXPECT_EQ(petsLayer()->getChildIndex(pet().get()), 0);
  EXPECT_EQ(pet()->x(), x);
  EXPECT_EQ(layer(Displayer::CAMERA_LAYER)->numChildren(), 0);
  // Waiting and then running 30 frames gives a late popup or file the chance to appear before its
  // absence is checked.
  rt::waitForCameraRoll();
  host->runFrames(30);
  EXPECT_EQ(layer(Displayer::POPUP_LAYER)->numChildren(), 0);
  EXPECT_TRUE(saved().empty());
}

TEST_F(SnapCamTest, AnEmptyPictureTakesNoSnapshot) {
  // With nothing added to it the camera must do nothing at all: no flash, no popup and no file,
  // even though the roll itself works.
  SnapCam camera;
  camera.doSnapshot();
  rt::waitForCameraRoll();
  host->runFrames(30);
  EXPECT_EQ(layer(Displayer::CAMERA_LAYER)->numChildren(), 0);
  EXPECT_EQ(layer(Displayer::POPUP_LAYER)->numChildren(), 0);
  EXPECT_TRUE(saved().empty());
}

}  // namespace
