#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "../GameBenchStage.h"
#include "characters/GenericCharacter.h"
#include "data/ToolsEnum.h"
#include "levels/CareLevel.h"
#include "levels/LevelCreator.h"
#include "mobile/utils/DisplayUtils.h"
#include "runtime/anim/Clock.h"
#include "runtime/render/CairoText.h"
#include "runtime/sound/SoundManager.h"
#include "states/levelstates/CareState.h"
#include "tools/GenericTool.h"

// One pet's care room open on a fresh game, its frame steps as the game's (the animation clock,
// the level's frame, sound), ready for the shower. The pets in play order: puppy, kitty, pony,
// bunny, chipmunk, bear.
struct CareRoom {
  static constexpr int kPets = 6;
  static const char* petName(int pet) {
    static const char* const names[kPets] = {"puppy", "kitty", "pony", "bunny", "chipmunk", "bear"};
    return names[pet];
  }

  std::unique_ptr<rt::StageHost> host;
  std::shared_ptr<CareLevel> level;
  double scale = 1;  // stage pixels per design unit
  rt::Point middle;  // over the pet's body, where the shower is swept around

  CareRoom(int pet, int width, int height) {
    rt::installCairoTextMeasurer();
    host = gameBenchStage("care", width, height);
    DisplayUtils::computeRescaleFactors(width, height, 132);
    host->addFrameStep([](double dt) { rt::anim::advance(dt); });
    host->addFrameStep([](double dt) { rt::SoundManager::getInstance().update(dt); },
                       rt::FramePhase::AfterLogic);
    const LevelCreator levels;
    for (const auto& generic : levels.getLevels())
      if (const auto care = std::dynamic_pointer_cast<CareLevel>(generic))
        if (care->careID == pet) level = care;
    host->addFrameStep([l = level](double dt) { l->update(dt); }, rt::FramePhase::AfterLogic);
  }

  // Opens the room (past the comic) and runs two frames.
  void open() {
    level->resetLevel();
    level->startLevel();
    level->goToNextState();
    host->runFrames(2);
    const auto pet = level->character();
    scale = static_cast<double>(host->stage()->stageHeight()) / 768;
    middle = {(pet->x() + 150) * scale, (pet->y() + 250) * scale};
  }

  // The shelf hands over the shower, as a press on its item does; false if it is not in hand.
  bool takeShower() {
    level->menuClicked.dispatch(ToolsEnum::SHOWER_TOOL);
    const auto care = std::dynamic_pointer_cast<CareState>(level->fsm.current());
    return care && care->getCurrentTool() &&
           care->getCurrentTool()->getID() == ToolsEnum::SHOWER_TOOL;
  }

  // Where the hand sweeping the shower over the pet is `t` seconds in: a slow loop over the body.
  rt::Point sweep(double t) const {
    return {middle.x + 120 * scale * std::sin(t), middle.y + 60 * scale * std::cos(t * 1.3)};
  }
};
