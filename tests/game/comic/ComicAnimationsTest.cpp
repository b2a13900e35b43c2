/*
 * Plays the small animations of the comic panels and reads back positions, alpha, visibility and
 * sound counts at chosen moments. The tests build bare clips with the child names a component
 * works on, create the component, drive it with resume and pause, and move time on with wait or
 * runFrames. A pause means something different from one component to the next: a glow finishes its
 * fade, snow freezes, a car completes its drive. The last two tests go through ComicPicture, which
 * chooses components by child name and plays the panel's entrance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../care/CareStageTest.h"
#include "../charactercomps/LookClips.h"
#include "components/charactercomps/BlinkingComponent.h"
#include "components/charactercomps/ComicBlinkingComponent.h"
#include "components/charactercomps/ComicTremorsComponent.h"
#include "components/comiccomps/BarkingDogComponent.h"
#include "components/comiccomps/ComicCarComponent.h"
#include "components/comiccomps/ComicPicture.h"
#include "components/comiccomps/HelpingGirlComponent.h"
#include "components/comiccomps/PulsatingClipComponent.h"
#include "components/comiccomps/RainComponent.h"
#include "components/comiccomps/SnowfallingComponent.h"

namespace {

class ComicAnimationsTest : public CareStageTest {
 protected:
  // Counts voices by key without asking whether they are heard, which is why the sound test checks
  // isHeard too.
  int voicesOf(const std::string& key) const {
    int n = 0;
    for (const auto& voice : sound->voices())
      n += voice.start.key == key ? 1 : 0;
    return n;
  }
  // A picture on the stage with drawn content, holding the named children.
  std::shared_ptr<rt::Clip> picture(const std::vector<std::string>& children) {
    auto pic = lookWith(children);
    // Goes in at index 0, beneath the named children, and gives the picture a drawn area of 400 by
    // 200 around its origin.
    pic->addChildAt(filledRect(-200, -100, 400, 200), 0);
    host->stage()->addChild(pic);
    return pic;
  }
};

TEST_F(ComicAnimationsTest, APulseRepeatsUntilPausedAndAPausedGlowStillFadesOut) {
  auto glow = namedClip("glow");
  glow->addChild(filledRect(0, 0, 10, 10));
  auto pulse = rt::create<PulsatingClipComponent>(glow, 0.6);
  // Creating the component already hides the glow; nothing has been resumed yet.
  EXPECT_EQ(glow->alpha(), 0);
  pulse->resume();
  wait(0.7);
  EXPECT_EQ(glow->alpha(), 1);
  wait(0.8);  // 1.5 s: faded out at 1.4 s, the next pulse began at 1.46 s
  EXPECT_GT(glow->alpha(), 0);
  EXPECT_LT(glow->alpha(), 0.5);

  wait(0.2);  // half way up the next fade in
  pulse->pause();
  // Long enough to tell a stopped pulse from a running one: with a new pulse every 1.46 s, one
  // would have begun at 4.38 s and be part way up now, at 4.7 s.
  wait(3);
  EXPECT_EQ(glow->alpha(), 0);
  EXPECT_FALSE(glow->visible());
}

TEST_F(ComicAnimationsTest, RainStepsThroughItsFramesAndASingleFrameKeepsShowing) {
  for (int frames : {1, 3}) {
    auto rain = namedClip("rain");
    for (int i = 0; i < frames; ++i)
      rain->addChild(namedClip("rain_" + std::to_string(i)));
    auto component = rt::create<RainComponent>(rain);
    // Lists all visible frames, so two showing at once would fail as surely as the wrong one.
    const auto shown = [&] {
      std::vector<int> out;
      for (int i = 0; i < frames; ++i)
        if (rain->getChildAt(i)->visible()) out.push_back(i);
      return out;
    };
    EXPECT_EQ(shown(), std::vector<int>{0}) << frames;
    // Resuming steps at once, from frame 0 to 1, and the next step follows within 0.05 s. With a
    // single frame each step lands on frame 0 again.
    component->resume();
    EXPECT_EQ(shown(), std::vector<int>{frames > 1 ? 1 : 0}) << frames;
    host->runFrames(3);  // 0.05 s
    EXPECT_EQ(shown(), std::vector<int>{frames > 1 ? 2 : 0}) << frames;
    // A pause keeps the current frame in view; it neither hides the rain nor goes back to the
    // first frame.
    component->pause();
    wait(1);
    EXPECT_EQ(shown(), std::vector<int>{frames > 1 ? 2 : 0}) << frames;
  }
}

TEST_F(ComicAnimationsTest, RainAndWindAreOneSoundEachThatPausesAndContinues) {
  struct Case {
    const char* key;
    // A factory, because each case needs two components that play the same sound.
    std::function<std::shared_ptr<GenericComponent>()> make;
  };
  const Case cases[] = {
      {"sound.rain",
       [] {
         auto rain = namedClip("rain");
         rain->addChild(namedClip("rain_0"));
         return std::shared_ptr<GenericComponent>(rt::create<RainComponent>(rain));
       }},
      {"sound.wind",
       [this] {
         auto pic = picture({"picMask"});
         // The mask gets drawn content, which gives it an area for the snow to cover.
         pic->getChild<rt::Clip>("picMask")->addChild(filledRect(-100, -50, 200, 100));
         return std::shared_ptr<GenericComponent>(
             rt::create<SnowfallingComponent>(pic, pic->getChildByName("picMask")));
       }},
  };
  for (const auto& c : cases) {
    auto first = c.make();
    auto second = c.make();
    first->resume();
    second->resume();
    host->runFrames(1);
    EXPECT_EQ(voicesOf(c.key), 1) << c.key;
    EXPECT_TRUE(sound->isHeard(c.key)) << c.key;
    // The voice belongs to the key and not to one component: pausing the first silences it though
    // the second was not paused, and resuming the second brings it back.
    first->pause();
    host->runFrames(1);
    EXPECT_FALSE(sound->isHeard(c.key)) << c.key;
    // Read after the pause, so an unchanged count shows that the resume below started no new
    // sound.
    const int startsBefore = startsOf(c.key);
    second->resume();
    host->runFrames(1);
    EXPECT_TRUE(sound->isHeard(c.key)) << c.key;
    EXPECT_EQ(startsOf(c.key), startsBefore) << c.key << " continued, not started again";
    first->pause();
    host->runFrames(1);
  }
}

TEST_F(ComicAnimationsTest, SnowFallsOverItsMaskAndPausedFlakesStayWhereTheyAre) {
  auto pic = picture({"picMask"});
  const auto mask = pic->getChild<rt::Clip>("picMask");
  mask->setPosition(50, 20);
  // With its position the mask covers x from 50 to 250 and y from 20 to 120. The flake bounds
  // below allow ten units more on each side.
  mask->addChild(filledRect(0, 0, 200, 100));
  auto snow = rt::create<SnowfallingComponent>(pic, mask);
  // The flakes are drawn in front of everything else in the picture and clipped by the mask.
  EXPECT_EQ(pic->getChildAt(pic->numChildren() - 1), snow->renderer());
  EXPECT_EQ(snow->renderer()->mask(), mask);
  wait(0.5);  // falling before any resume
  ASSERT_GT(snow->renderer()->numChildren(), 0);
  for (int i = 0; i < snow->renderer()->numChildren(); ++i) {
    const auto flake = snow->renderer()->getChildAt(i);
    EXPECT_GE(flake->x(), 40);
    EXPECT_LE(flake->x(), 260);
    EXPECT_GE(flake->y(), 10);
    EXPECT_LE(flake->y(), 130);
  }
  snow->pause();
  const auto flake = snow->renderer()->getChildAt(0);
  const double x = flake->x(), y = flake->y();
  // The count is kept as well, since a paused snowfall must neither add flakes nor remove them.
  const int flakes = snow->renderer()->numChildren();
  wait(1);
  EXPECT_EQ(flake->x(), x);
  EXPECT_EQ(flake->y(), y);
  EXPECT_EQ(snow->renderer()->numChildren(), flakes);
}

TEST_F(ComicAnimationsTest, TheDogBarksTwiceAndTheCatAnswersUnlessPausedFirst) {
  for (double pauseAt : {0.5, 2.0}) {
    // Sound starts add up over both passes of the loop, so each pass compares against its own
    // earlier reading.
    const int meows = startsOf("sound.comic_cat_meow");
    const int barks = startsOf("sound.comic_dog_bark");
    auto dog = namedClip("barkingDog");
    const auto bark = namedClip("bark");
    dog->addChild(bark);
    auto component = rt::create<BarkingDogComponent>(dog);
    EXPECT_FALSE(bark->visible());
    component->resume();
    host->runFrames(1);
    EXPECT_TRUE(bark->visible());
    wait(pauseAt);
    component->pause();
    EXPECT_FALSE(bark->visible());
    // Leaves time for a meow that the pause failed to cancel to turn up in the count.
    wait(2);
    EXPECT_EQ(startsOf("sound.comic_dog_bark") - barks, 2) << pauseAt;
    // The pause at 0.5 s comes before the answer and cancels it; the one at 2 s comes after it.
    // Both barks count either way.
    EXPECT_EQ(startsOf("sound.comic_cat_meow") - meows, pauseAt > 1.1 ? 1 : 0) << pauseAt;
    EXPECT_FALSE(bark->visible());
  }
}

TEST_F(ComicAnimationsTest, TheCarDrivesOffItsWidthWithItsSkidAndShadow) {
  auto car = namedClip("car");
  // The drawn width sets the length of the drive: 120 to the left takes the car from 100 to -20,
  // the shadow from 100 to -20 and the skid from 130 to 10.
  car->addChild(filledRect(0, 0, 120, 40));
  car->setPosition(100, 50);
  auto skid = lookWith({"skid_0", "skid_1"});
  // Only skid_0 shows at first, so the swap made by resume can be seen on both children.
  skid->getChildByName("skid_1")->setVisible(false);
  skid->setPosition(130, 90);
  auto shadow = namedClip("shadow");
  shadow->setPosition(100, 60);
  auto drive = rt::create<ComicCarComponent>(car, skid, shadow);
  drive->resume();
  EXPECT_FALSE(skid->getChildByName("skid_0")->visible());
  EXPECT_TRUE(skid->getChildByName("skid_1")->visible());
  drive->pause();  // a drive under way completes
  wait(1.1);
  EXPECT_EQ(car->x(), -20);
  // The car also moves 20 down, from 50 to 70, and the shadow keeps its distance of 10 below it,
  // going from 60 to 80.
  EXPECT_EQ(car->y(), 70);
  EXPECT_EQ(car->alpha(), 1);
  EXPECT_EQ(shadow->x(), -20);
  EXPECT_EQ(shadow->y(), 80);
  EXPECT_FALSE(shadow->visible());
  EXPECT_EQ(skid->x(), 10);
  EXPECT_EQ(skid->scaleX(), 1.7);
  EXPECT_FALSE(skid->visible());
  EXPECT_EQ(startsOf("sound.car_start"), 1);
}

TEST_F(ComicAnimationsTest, TheGirlStepsTwentyToTheRightAsSheFadesIn) {
  auto girl = namedClip("girl");
  girl->setX(80);
  auto step = rt::create<HelpingGirlComponent>(girl);
  // Creation moves her 20 to the left of her place and makes her transparent, so the step ends at
  // the x the art gave her, 80.
  EXPECT_EQ(girl->x(), 60);
  EXPECT_EQ(girl->alpha(), 0);
  step->resume();
  wait(0.6);
  EXPECT_EQ(girl->x(), 80);
  EXPECT_EQ(girl->alpha(), 1);
}

TEST_F(ComicAnimationsTest, APanelFindsItsAnimationsByThePicturesChildren) {
  struct Case {
    std::vector<std::string> children;
    std::vector<std::string> components;
  };
  const auto pet = [](std::vector<std::string> parts) {
    parts.insert(parts.begin(), "pet");
    return parts;
  };
  // The expected types are compared in order, which is the panel's own and not that of the
  // children: the blinking comes before the girl although "girl" is listed ahead of
  // "girlEyesClosed". A car without its skid and shadow gets no component.
  const Case cases[] = {
      {{}, {}},
      {{"car"}, {}},
      {{"car", "skid", "shadow"}, {typeid(ComicCarComponent).name()}},
      {{"glow", "girl", "girlEyesClosed"},
       {typeid(PulsatingClipComponent).name(), typeid(ComicBlinkingComponent).name(),
        typeid(HelpingGirlComponent).name()}},
      {pet({}), {typeid(BlinkingComponent).name()}},
      {pet({"head", "leg"}),
       {typeid(BlinkingComponent).name(), typeid(ComicTremorsComponent).name(),
        typeid(PulsatingClipComponent).name()}},
      {{"barkingDog", "picMask"},
       {typeid(BarkingDogComponent).name(), typeid(SnowfallingComponent).name()}},
  };
  for (const auto& c : cases) {
    // The case lists mix two levels: "head" and "leg" belong inside the pet, so they are held back
    // here and added to it below.
    std::vector<std::string> flat;
    for (const auto& name : c.children)
      if (name != "head" && name != "leg") flat.push_back(name);
    auto pic = picture(flat);
    if (const auto p = pic->getChild<rt::Clip>("pet")) {
      p->addChild(namedClip("eyesClosed"));
      for (const auto& name : c.children)
        if (name == "head" || name == "leg") p->addChild(namedClip(name));
    }
    if (const auto mask = pic->getChild<rt::Clip>("picMask"))
      mask->addChild(filledRect(0, 0, 50, 50));
    auto panel = rt::create<ComicPicture>(namedClip("frame"), pic);
    std::vector<std::string> got;
    for (const auto& component : panel->components())
      got.push_back(typeid(*component).name());
    EXPECT_EQ(got, c.components) << c.children.size();
  }
}

TEST_F(ComicAnimationsTest, AStillPanelFallsInClearsItsTintAndFlashesUnlessItIsTheLast) {
  for (std::int32_t id : {0, 2}) {
    const int clicks = startsOf("sound.snapshot");
    auto pic = picture({});
    auto panel = rt::create<ComicPicture>(namedClip("frame"), pic);
    // The id decides whether the panel flashes and is also what animationComplete hands to its
    // listeners.
    panel->id = id;
    host->stage()->addChild(panel);
    // The picture is tinted from the moment it is built, before animateIn is called.
    EXPECT_EQ(pic->tint().amount, 0.7);
    std::vector<std::int32_t> ended;
    panel->animationComplete.add([&](std::int32_t done) { ended.push_back(done); });
    panel->animateIn();
    wait(0.8);
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_EQ(panel->scaleX(), 1);
    EXPECT_EQ(pic->tint().amount, 0);
    EXPECT_EQ(pic->alpha(), 1);
    wait(1.8);  // 2.6 s
    EXPECT_EQ(ended, std::vector<std::int32_t>{id});
    EXPECT_EQ(startsOf("sound.snapshot") - clicks, id == 2 ? 0 : 1);
    // The flash is a strong tint put back on the picture: panel 0 is above 0.5 at this moment,
    // while panel 2, the last, stays clear yet still reports its end.
    EXPECT_EQ(pic->tint().amount > 0.5, id != 2);
    // By 3.2 s the flash has faded, so both panels end without a tint.
    wait(0.6);
    EXPECT_EQ(pic->tint().amount, 0);
  }
}

}  // namespace
