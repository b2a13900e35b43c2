#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/GenericLevel.h"

// A pet's care level: intro comic, care stage, exit. It keeps what its row says of the pet, the
// comic and the held-back tools; the pet itself is built by the pet classes from these values.
class CareLevel : public GenericLevel {
 public:
  explicit CareLevel(rt::CreateKey key);

  const char* className() const override { return "CareLevel"; }

  void setCharacter(const std::string& characterClass, const std::string& view, int x, int y);
  void setComics(std::vector<std::string> comics);
  void setRestrictions(std::map<std::string, std::string> restrictions);
  void resetLevel() override;

  const std::string& characterClass() const { return characterClass_; }
  const std::string& characterView() const { return characterView_; }
  int characterX() const { return characterX_; }
  int characterY() const { return characterY_; }
  const std::vector<std::string>& comics() const { return comics_; }
  // The working copy, restored from the row's table at every reset.
  const std::map<std::string, std::string>& restrictions() const { return workingRestrictions_; }

  int nid = 0;
  int careID = 0;

 protected:
  void buildStates() override;

 private:
  std::string characterClass_;
  std::string characterView_;
  int characterX_ = 0;
  int characterY_ = 0;
  std::vector<std::string> comics_;
  std::map<std::string, std::string> restrictions_;
  std::map<std::string, std::string> workingRestrictions_;
};
