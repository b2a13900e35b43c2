#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/GenericCharacter.h"
#include "levels/GenericLevel.h"
#include "menu/DualColumnMenu.h"
#include "menu/MenuList.h"
#include "runtime/display/Clip.h"

// A pet's care level: intro comic, care stage, exit. It keeps for the run what its row says of
// the pet, the comic and the held-back tools, and the pet's shelf. Promises:
// - every visit builds a fresh pet at the row's position (initCharacter); the one before is
//   taken off the display and let go, so nothing of it runs on;
// - applyRestrictions shuts every tool a quest holds back; liftRestriction(quest) reopens a tool
//   once no open quest holds it, and the ice block or the cage, when done, reopens the tools it
//   kept shut; a quest already done, or one that holds nothing, changes nothing;
// - placeRoom puts a visit's room on the display: the room behind, a fresh pet, the shelf laid
//   out with the held-back tools shut, and a lamp in front of the pet;
// - resetLevel brings the pet, the working copy of the restrictions and the shelf back to the
//   start of a visit and takes every listener off menuClicked.
class CareLevel : public GenericLevel {
 public:
  // Builds a pet from its view clip.
  using CharacterClass =
      std::function<std::shared_ptr<GenericCharacter>(std::shared_ptr<rt::Clip>)>;

  explicit CareLevel(rt::CreateKey key);

  const char* className() const override { return "CareLevel"; }

  // A class that builds nothing leaves the level without a pet.
  void setCharacter(CharacterClass characterClass, const std::string& view, int x, int y);
  void setComics(std::vector<std::string> comics);
  void setRestrictions(std::map<std::string, std::string> restrictions);
  void setTools(std::shared_ptr<MenuList> list);
  void initCharacter();
  void placeRoom();
  void applyRestrictions();
  void liftRestriction(const std::string& quest);
  void restoreMenuItem();
  void resetLevel() override;

  // None before the first visit.
  const std::shared_ptr<GenericCharacter>& character() const { return _character; }
  const std::string& characterView() const { return _characterView; }
  int characterX() const { return _characterXPos; }
  int characterY() const { return _characterYPos; }
  const std::vector<std::string>& comics() const { return comicsVect; }
  const std::shared_ptr<MenuList>& tools() const { return _tools; }
  // This visit's copy: a quest still open names its tool, a quest done names none.
  const std::map<std::string, std::optional<std::string>>& restrictions() const {
    return tempRestrictions;
  }

  int careID = 0;
  int nid = 0;
  std::shared_ptr<DualColumnMenu> menu;
  // The shelf's own press signal: the key of the tool pressed.
  rt::Signal<const std::string&>& menuClicked;
  std::vector<std::string> comicsVect;

 protected:
  void buildStates() override;

 private:
  std::map<std::string, std::string> _restrictions;
  CharacterClass _characterClass;
  std::string _characterView;
  int _characterXPos = 0;
  int _characterYPos = 0;
  std::map<std::string, std::optional<std::string>> tempRestrictions;
  std::shared_ptr<GenericCharacter> _character;
  std::shared_ptr<MenuList> _tools;
};
