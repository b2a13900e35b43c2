/*
 * Plays a care level by imitating the tutorial pointer, working from the stage tree and pointer
 * input. playRoom looks at the stage in a loop: a shown hand is handed to watchGesture, and the
 * samples it records are replayed by copy, while a hand that makes no press gets a tap where it
 * points. With no hand for a while, pressButton tries check, the camera and next. The loop ends at
 * the map, at the time limit or after too long without a hand. The seeded random_ shifts each
 * touch, and elapsed_ dates the diary lines.
 */
#include "HintFollower.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <sstream>
#include "app/TreeText.h"

namespace {

// The child's limits, in design units and seconds.
constexpr double FINGER_ERROR = 20;
constexpr double MOST_SPEED = 800;
constexpr double BETWEEN_GESTURES = 0.4;
constexpr double NO_HAND_LIMIT = 10;
// Before pressing a button of its own accord, the child looks for a hand a while.
constexpr double BEFORE_A_BUTTON = 2;
// How often the child looks, in frames.
constexpr long LOOK_FRAMES = 2;
constexpr double LOOK_IDLE = 0.25;
// A hand showing this long with no press only points.
constexpr double POINTING_ONLY = 4;

bool isMap(const Tree& tree) {
  return tree.find([](const TreeNode& n) { return n.className == "LevelSelectMap" && n.shown; })
      .has_value();
}

std::optional<TreeNode> shownKey(const Tree& tree, const std::string& key) {
  const auto i = tree.find([&](const TreeNode& n) { return n.key == key && n.shown; });
  if (!i) return std::nullopt;
  return tree.at(*i);
}

std::optional<TreeNode> shownClass(const Tree& tree, const std::string& className) {
  const auto i = tree.find([&](const TreeNode& n) { return n.className == className && n.shown; });
  if (!i) return std::nullopt;
  return tree.at(*i);
}

}  // namespace

HintFollower::HintFollower(CarePlay& play, unsigned seed) : play_(play), random_(seed) {}

void HintFollower::note(const std::string& line) {
  std::ostringstream at;
  at.precision(1);
  at << std::fixed << elapsed_ << " s: " << line;
  diary_.push_back(at.str());
  // For looking at what the child saw: MOSSMEND_FOLLOWER_SHOTS=DIR keeps a picture a gesture.
  if (const char* dir = std::getenv("MOSSMEND_FOLLOWER_SHOTS"); dir && *dir) {
    // The line is already in the diary here, so numbering starts at 1 and the picture, the tree
    // text and the diary line share a number.
    play_.shot(std::string(dir) + "/" + std::to_string(diary_.size()) + ".png");
    std::ofstream(std::string(dir) + "/" + std::to_string(diary_.size()) + ".txt")
        << app::treeText(*play_.harness().host().stage());
  }
}

// Moves the game and elapsed_ on together. A wait made straight on play_ would not count towards
// playRoom's limit or the times in the diary.
void HintFollower::wait(double seconds) {
  play_.wait(seconds);
  elapsed_ += seconds;
}

// Several pointers may be on the stage: the first one found is kept unless a later one is pressed
// and it is not. Faint hands, below half alpha, and hands without a "press" child are passed over.
HintFollower::Ring HintFollower::ring(const Tree& tree) const {
  Ring best;
  for (std::size_t i = 0; i < tree.nodes().size(); ++i) {
    const auto& hand = tree.at(i);
    if (hand.className != "TutorialPointer" || !hand.shown || hand.alpha < 0.5) continue;
    const auto press = tree.below(i, [](const TreeNode& n) { return n.name == "press"; });
    if (!press) continue;
    const auto& r = tree.at(*press);
    Ring seen{true, r.shown && r.alpha > 0.5, r.centreX(), r.centreY()};
    if (!best.handShows || (seen.pressed && !best.pressed)) best = seen;
  }
  return best;
}

// Samples the ring every LOOK_FRAMES frames. True means the gesture holds at least one sample,
// which copy relies on; lastSeen keeps the last shown hand even after it vanishes, so the caller
// still has a place to tap.
bool HintFollower::watchGesture(std::vector<Sample>& gesture, Ring& lastSeen) {
  gesture.clear();
  const double frame = rt::StageHost::kFrameSeconds;
  double shownFor = 0;
  long frames = 0;
  // Caught in the middle, a gesture is watched again from its start.
  bool midway = ring(play_.look()).pressed;
  while (shownFor < POINTING_ONLY) {
    const Ring r = ring(play_.look());
    if (r.handShows) lastSeen = r;
    if (midway) {
      midway = r.pressed;
      if (!r.handShows) return false;
    } else if (r.pressed) {
      gesture.push_back({r.x, r.y, frames});
    } else if (!gesture.empty()) {
      // The ring lifted, or the hand vanished, after at least one sample: either one ends the
      // gesture.
      return true;
    }
    if (!r.handShows && gesture.empty()) return false;
    wait(LOOK_FRAMES * frame);
    frames += LOOK_FRAMES;
    // Time counts towards POINTING_ONLY just while the hand is up without a press, so a long drag
    // is recorded to its end and not cut off after 4 s.
    if (gesture.empty() && !midway) shownFor += LOOK_FRAMES * frame;
  }
  return false;
}

void HintFollower::tapAt(double x, double y) {
  std::uniform_real_distribution<double> angle(0, 2 * M_PI), reach(0, 1);
  // The square root spreads the touches evenly over the disc instead of crowding its centre: a
  // draw of 0.25 gives half the radius, 10 units.
  const double a = angle(random_), d = std::sqrt(reach(random_)) * FINGER_ERROR * play_.unit();
  play_.tap({x + d * std::cos(a), y + d * std::sin(a)});
}

// One error is drawn for the whole gesture, so the path keeps its shape and is merely shifted. A
// single sample becomes a press and a release in one place.
void HintFollower::copy(const std::vector<Sample>& gesture) {
  const double unit = play_.unit();
  std::uniform_real_distribution<double> angle(0, 2 * M_PI), reach(0, 1);
  const double a = angle(random_), d = std::sqrt(reach(random_)) * FINGER_ERROR * unit;
  const double ex = d * std::cos(a), ey = d * std::sin(a);
  const double frame = rt::StageHost::kFrameSeconds;
  const double mostPerFrame = MOST_SPEED * unit * frame;
  rt::Point at{gesture.front().x + ex, gesture.front().y + ey};
  play_.press(at);
  for (std::size_t i = 1; i < gesture.size(); ++i) {
    const rt::Point to{gesture[i].x + ex, gesture[i].y + ey};
    // At least one frame, so the division below never meets a zero.
    const long seen = std::max(1L, gesture[i].frames - gesture[i - 1].frames);
    const double distance = std::hypot(to.x - at.x, to.y - at.y);
    // The step takes as long as it was watched, or longer where the speed limit demands it: a
    // distance of 5 times mostPerFrame seen within 2 frames is spread over 5.
    const long frames = std::max(seen, static_cast<long>(std::ceil(distance / mostPerFrame)));
    // One move a frame, as a finger glides.
    for (long f = 1; f <= frames; ++f) {
      const double t = static_cast<double>(f) / static_cast<double>(frames);
      play_.move({at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t});
      wait(frame);
      if (i == gesture.size() / 2 && f == 1) note("half way through the gesture");
    }
    at = to;
  }
  play_.release(at);
}

bool HintFollower::pressButton(const Tree& tree) {
  // Next counts as obvious in the comic or once the camera was pressed; at other times a shown
  // next button is left alone.
  const bool comic =
      tree.find([](const TreeNode& n) { return n.key == "IntroComicBackground" && n.shown; })
          .has_value();
  std::optional<TreeNode> button;
  std::string what;
  if (const auto check = shownKey(tree, "ui.check_button_view")) {
    button = check;
    what = "check";
  } else if (const auto camera = shownClass(tree, "CameraRollBtn"); camera && !cameraPressed_) {
    button = camera;
    what = "camera";
    // Never reset, so one follower presses the camera once and looks for next from then on.
    cameraPressed_ = true;
  } else if (const auto next = shownKey(tree, "ui.next_button_view");
             next && (comic || cameraPressed_)) {
    button = next;
    what = "next";
  }
  if (!button) return false;
  note("presses " + what);
  tapAt(button->centreX(), button->centreY());
  wait(BETWEEN_GESTURES + 0.3);
  return true;
}

std::string HintFollower::playRoom(double seconds) {
  double noHand = 0;
  while (elapsed_ < seconds) {
    const Tree tree = play_.look();
    if (isMap(tree)) return {};
    Ring seen = ring(tree);
    if (!seen.handShows) {
      // Looks come 0.25 s apart, so a button is first tried after 8 looks without a hand and again
      // at each later one. It is tried before the limit below, so a button that shows at 10 s
      // still saves the play.
      if (noHand >= BEFORE_A_BUTTON && pressButton(tree)) {
        noHand = 0;
        continue;
      }
      if (noHand >= NO_HAND_LIMIT) {
        note("no hand and nothing to press for 10 s");
        return "lost: no hand for 10 s";
      }
      wait(LOOK_IDLE);
      noHand += LOOK_IDLE;
      continue;
    }
    noHand = 0;
    std::vector<Sample> gesture;
    if (watchGesture(gesture, seen)) {
      std::ostringstream line;
      line << "copies a gesture from " << std::lround(gesture.front().x) << ","
           << std::lround(gesture.front().y) << " to " << std::lround(gesture.back().x) << ","
           << std::lround(gesture.back().y) << " (" << gesture.size() << " looks)";
      note(line.str());
      copy(gesture);
    } else if (seen.handShows) {
      std::ostringstream line;
      line << "taps where the hand points " << std::lround(seen.x) << "," << std::lround(seen.y);
      note(line.str());
      // The watch saw no whole gesture, so the last place the hand was seen stands for a tap.
      tapAt(seen.x, seen.y);
    }
    wait(BETWEEN_GESTURES);
  }
  return "not done within " + std::to_string(static_cast<int>(seconds)) + " s";
}
