/*
 * Plays queued dances as a chain of delayed calls: each step hides the last pose, shows the next
 * and schedules itself again after that pose's time. The front of danceQueue is the dance now
 * playing, and cursor is the index of the pose to show next. When the poses run out, endDance
 * drops the front and either starts the next dance or reports the end.
 */
#include "levels/minigames/chipmunkminigame/Chipmunk.h"

#include "components/charactercomps/BlinkingComponent.h"
#include "data/SoundBootstrap.h"
#include "levels/minigames/chipmunkminigame/ChipmunkColours.h"
#include "levels/minigames/views/NumberedChildren.h"
#include "mobile/utils/RequireChild.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/lifetime/Self.h"

namespace {

constexpr const char* KISSING_DANCE = "dance_2";
constexpr int KISSING_POSE = 3;

}  // namespace

void Chipmunk::init() {
  GenericCharacter::init();
  blinker = rt::create<BlinkingComponent>(character);
  idle = requireChild(*character, "idle", "Chipmunk");
  // Seconds per pose, matched to the poses by index; dance_0 lasts 7 × 0.2 = 1.4 s when it has
  // seven poses.
  const std::pair<const char*, std::vector<double>> timings[] = {
      {"dance_0", {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}},
      {"dance_1", {0.2, 0.2, 0.2, 0.1, 0.1, 0.2}},
      {"dance_2", {0.2, 0.1, 0.1, 0.5, 0.2, 0.1}},
      {"dance_3", {0.2, 0.2, 0.01, 0.2, 0.01, 0.2, 0.01, 0.2, 0.2}},
  };
  for (const auto& [name, times] : timings) {
    Dance d;
    d.group = requireChild<rt::Container>(*character, name, "Chipmunk");
    d.poses = numberedChildren(*d.group, "dance_");
    d.timings = times;
    d.group->setVisible(false);
    for (const auto& pose : d.poses)
      pose->setVisible(false);
    dances[name] = d;
  }
  for (const auto& colour : ChipmunkColours::COLOURS)
    groupOfType[colour.type] = colour.dance;
}

// An unknown type is ignored. While another dance runs this one is only queued, because a second
// call to step would start a second chain on the same cursor.
void Chipmunk::dance(const std::string& type) {
  const auto found = groupOfType.find(type);
  if (found == groupOfType.end()) return;
  danceQueue.push_back(found->second);
  dances[found->second].group->setVisible(true);
  if (dancing) return;
  cursor = 0;
  step();
}

// One pose per timing; a group with fewer poses than timings ends when its poses run out.
void Chipmunk::step() {
  if (danceQueue.empty()) return;
  dancing = true;
  const auto& name = danceQueue.front();
  Dance& d = dances[name];
  const int count = static_cast<int>(std::min(d.poses.size(), d.timings.size()));
  if (cursor > 0) d.poses[static_cast<std::size_t>(cursor - 1)]->setVisible(false);
  // With six poses the seventh call arrives here with cursor 6, the last pose already hidden. A
  // group without poses ends on its first call.
  if (cursor == count) {
    idle->setVisible(true);
    endDance();
    return;
  }
  // The index counts from 0, so the sound starts with the fourth pose, 0.2 + 0.1 + 0.1 = 0.4 s
  // into the dance.
  if (name == KISSING_DANCE && cursor == KISSING_POSE)
    SoundBootstrap::sfx()->play(SoundBootstrap::SOUND_KISS);
  idle->setVisible(false);
  const auto at = static_cast<std::size_t>(cursor);
  d.poses[at]->setVisible(true);
  rt::anim::delayedCall(d.timings[at], {rt::self(this), &Chipmunk::step});
  ++cursor;
}

void Chipmunk::endDance() {
  danceQueue.erase(danceQueue.begin());
  if (!danceQueue.empty()) {
    cursor = 0;
    step();
    return;
  }
  // Cleared before the signal, so that a listener calling dance starts it at once instead of
  // leaving it queued with no step pending.
  dancing = false;
  danceFinished.dispatch();
}

// Sends no danceFinished, so the caller must itself undo whatever waits for that signal.
void Chipmunk::stop() {
  rt::anim::killDelayedCallsTo(rt::self(this), &Chipmunk::step);
  idle->setVisible(true);
  for (const auto& [name, d] : dances) {
    d.group->setVisible(false);
    for (const auto& pose : d.poses)
      pose->setVisible(false);
  }
  danceQueue.clear();
  dancing = false;
}

void Chipmunk::holdSteps(bool held) {
  if (held)
    rt::anim::pauseDelayedCallsOf(rt::self(this));
  else
    rt::anim::resumeDelayedCallsOf(rt::self(this));
}

std::pair<std::string, int> Chipmunk::currentPose() const {
  for (const auto& [name, d] : dances)
    for (std::size_t i = 0; i < d.poses.size(); ++i)
      if (d.group->visible() && d.poses[i]->visible()) return {name, static_cast<int>(i)};
  return {"", -1};
}
