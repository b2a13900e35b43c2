/*
 * Takes each whisker from bent to straight in two tweens, joined by a callback that carries the
 * whisker's index. straightenWhiskers marks the whisker and stretches it; springBack swaps the
 * looks at full stretch, lets it snap back and checks whether the quest is done. The list is
 * filled once in init and keeps its order, so an index stays good while a tween runs.
 */
#include "components/charactercomps/WhiskersComponent.h"

#include <algorithm>

#include "data/QuestEnum.h"
#include "data/SoundBootstrap.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"

void WhiskersComponent::init() {
  for (const auto& found : numbered("whisker_")) {
    const std::string name = found->name();
    // The looks are found by path from the character, such as "whisker_0/broken" for a clip named
    // "whisker_0".
    Whisker whisker{found, requireChild(*character, name + "/broken", "WhiskersComponent"),
                    requireChild(*character, name + "/fixed", "WhiskersComponent"),
                    requireChild(*character, name + "/hotspot", "WhiskersComponent"), false};
    whisker.fixed->setVisible(false);
    // Hidden from view only: straightenWhiskers still tests this clip's bounds.
    whisker.hotspot->setVisible(false);
    whiskers_.push_back(std::move(whisker));
  }
  tutHotspot_ = hintTarget("whiskersTutHotspot");
}

void WhiskersComponent::straightenWhiskers(const rt::DisplayObject& hotspot) {
  const auto self = rt::self(this);
  for (std::size_t i = 0; i < whiskers_.size(); ++i) {
    auto& whisker = whiskers_[i];
    if (whisker.isStraight || !whisker.hotspot->hitTestObject(hotspot)) continue;
    // Set at the touch and not at the end of the spring, so a tool held on the whisker does not
    // restart the stretch on each call.
    whisker.isStraight = true;
    rt::tween::to(whisker.clip, 0.8, {{"scaleX", 1.5}},
                  {.ease = rt::ease::circOut,
                   .onComplete = {self, &WhiskersComponent::springBack, static_cast<int>(i)}});
  }
}

void WhiskersComponent::springBack(int index) {
  const auto& whisker = whiskers_[static_cast<std::size_t>(index)];
  whisker.broken->setVisible(false);
  whisker.fixed->setVisible(true);
  rt::tween::to(whisker.clip, 0.8, {{"scaleX", 1}}, {.ease = rt::ease::elasticOut});
  SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_BOING,
                              {.volume = 1, .startTime = 0, .loops = 0, .allowMultiple = true});
  // Whiskers still stretching count as straight here. If the last two are touched at 0 s and 0.3
  // s, the springs at 0.8 s and 1.1 s both report; if the second is touched at 1 s, only its own
  // spring at 1.8 s does.
  if (!std::ranges::all_of(whiskers_, &Whisker::isStraight)) return;
  report(QuestEnum::QUEST_WHISKERS);
  burstOn(*whisker.clip, 0.2);
}
