#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "components/comiccomps/ComicPicture.h"
#include "runtime/fsm/State.h"

class CareLevel;

// The first state of a care level: the three-panel intro comic of how the pet got hurt. Promises:
// - enter lays out the page on the background layer (backdrop, the three panels, the next button,
//   the decorations in front) and drops panel 0 in; each panel's end drops in the next, so the
//   panels arrive at 0, 2.5 and 5 s;
// - the next button moves the level on at any time; leaving holds every panel (no later click,
//   no wind, rain or shiver left sounding), clears the page and hides the next button.
class IntroComicState : public rt::State, public std::enable_shared_from_this<IntroComicState> {
 public:
  explicit IntroComicState(std::weak_ptr<CareLevel> level) : level_(std::move(level)) {}

  void enter() override;
  void exit() override;

  const std::vector<std::shared_ptr<ComicPicture>>& panels() const { return panels_; }

 private:
  void onAnimationComplete(std::int32_t id);
  void goToNextState();

  std::weak_ptr<CareLevel> level_;
  std::vector<std::shared_ptr<ComicPicture>> panels_;
};
