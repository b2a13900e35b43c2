#pragma once

#include <functional>
#include <memory>
#include <string>

#include "../GameStageTest.h"
#include "characters/CarePet.h"
#include "runtime/image/Png.h"
#include "runtime/render/RenderToImage.h"

// The care pets built from the game's own art on a 1024 x 768 stage, one design unit a pixel.
class CarePetStageTest : public GameStageTest {
 public:
  using Make = std::function<std::shared_ptr<CarePet>(std::shared_ptr<rt::Clip>)>;

  template <class Pet>
  static Make maker() {
    return [](std::shared_ptr<rt::Clip> view) { return rt::create<Pet>(std::move(view)); };
  }

 protected:
  void SetUp() override {
    GameStageTest::SetUp();
    startStage(1024, 768);
  }

  std::shared_ptr<CarePet> place(const Make& make, const std::string& viewKey) {
    auto pet = make(AssetFactory::getAsset(viewKey));
    pet->setPosition(260, 110);
    host->stage()->addChild(pet);
    return pet;
  }

  void seconds(double s) { host->runFrames(static_cast<long>(s * 60 + 0.5)); }

  static std::shared_ptr<rt::DisplayObject> at(const CarePet& pet, const std::string& path) {
    return PetParts(std::static_pointer_cast<rt::Clip>(pet.getChildAt(0))).child(path);
  }

  // The pet alone on a sky-blue card, written where the test run keeps its files.
  static void draw(const CarePet& pet, const std::string& file) {
    const auto picture = rt::renderToImage(pet, 520, 580, 0xFF9FD8F5);
    std::string error;
    ASSERT_TRUE(rt::writePng(*picture, ::testing::TempDir() + file, &error)) << error;
  }

  int heard(const std::string& key) const {
    int count = 0;
    for (const auto& event : sound->events())
      if (event.action == rt::RecordingBackend::Action::Start && event.key == key) ++count;
    return count;
  }
};
