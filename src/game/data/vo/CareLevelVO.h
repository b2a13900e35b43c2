#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// One care level's fixed data: which pet, where it stands, its comic, shelf and held-back tools.
// The pet class is named here; the pets themselves map the name to their class.
class CareLevelVO {
 public:
  CareLevelVO(std::string id, std::string character, std::string characterClass, std::string menuID,
              std::vector<std::string> comicsVect, std::map<std::string, std::string> restrictions,
              int xPos, int yPos)
      : id_(std::move(id)),
        character_(std::move(character)),
        characterClass_(std::move(characterClass)),
        menuID_(std::move(menuID)),
        comicsVect_(std::move(comicsVect)),
        restrictions_(std::move(restrictions)),
        characterXPos_(xPos),
        characterYPos_(yPos) {}

  const std::string& id() const { return id_; }
  const std::string& character() const { return character_; }
  const std::string& characterClass() const { return characterClass_; }
  const std::string& menuID() const { return menuID_; }
  const std::vector<std::string>& comicsVect() const { return comicsVect_; }
  // Quest key to the tool key held back while that quest is open.
  const std::map<std::string, std::string>& restrictions() const { return restrictions_; }
  int characterXPos() const { return characterXPos_; }
  int characterYPos() const { return characterYPos_; }

 private:
  std::string id_;
  std::string character_;
  std::string characterClass_;
  std::string menuID_;
  std::vector<std::string> comicsVect_;
  std::map<std::string, std::string> restrictions_;
  int characterXPos_;
  int characterYPos_;
};
