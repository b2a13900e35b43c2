#include "levels/CareLevel.h"

#include "levels/LevelsEnum.h"
#include "states/levelstates/CareState.h"
#include "states/levelstates/ExitState.h"
#include "states/levelstates/IntroComicState.h"

CareLevel::CareLevel(rt::CreateKey key) : GenericLevel(key) {
  type = LevelsEnum::LEVEL_TYPE_CARE;
}

void CareLevel::buildStates() {
  const auto level = std::static_pointer_cast<CareLevel>(shared_from_this());
  addState(std::make_shared<IntroComicState>(level));
  addState(std::make_shared<CareState>(level));
  addState(std::make_shared<ExitState>(self()));
}

void CareLevel::setCharacter(const std::string& characterClass, const std::string& view, int x,
                             int y) {
  characterClass_ = characterClass;
  characterView_ = view;
  characterX_ = x;
  characterY_ = y;
}

void CareLevel::setComics(std::vector<std::string> comics) {
  comics_ = std::move(comics);
}

void CareLevel::setRestrictions(std::map<std::string, std::string> restrictions) {
  restrictions_ = std::move(restrictions);
  workingRestrictions_ = restrictions_;
}

void CareLevel::resetLevel() {
  workingRestrictions_ = restrictions_;
}
