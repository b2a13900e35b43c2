#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mobile/utils/AssetFactory.h"
#include "tools/BandageList.h"

// Stands for a pet's bandage component: it owns its lists of pieces, made from the pieces' art at
// (0, 0), and hands out the same list object on every call, one list per group.
class FakeBandages {
 public:
  // Each group: the art key prefix and the number of pieces.
  explicit FakeBandages(const std::vector<std::pair<std::string, int>>& groups) {
    for (const auto& [prefix, count] : groups) {
      auto list = std::make_shared<BandageList>();
      for (int i = 0; i < count; ++i)
        list->push_back(AssetFactory::getAsset(prefix + std::to_string(i)));
      groups_.push_back(list);
    }
  }
  static FakeBandages puppy() { return FakeBandages({{"tools.dog_bandage_", 3}}); }
  static FakeBandages chipmunk() {
    return FakeBandages({{"tools.chip_neck_bandage_", 1},
                         {"tools.chip_hand_bandage_", 3},
                         {"tools.chip_leg_bandage_", 3}});
  }

  std::shared_ptr<BandageList> getBandages(int set = 0) const {
    return groups_.at(static_cast<std::size_t>(set));
  }

 private:
  std::vector<std::shared_ptr<BandageList>> groups_;
};
