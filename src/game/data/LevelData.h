#pragma once

#include <memory>
#include <vector>

#include "data/vo/CareLevelVO.h"
#include "runtime/lifetime/Singleton.h"

// The six care-level rows, puppy to bear.
// Promises:
// - one instance for the run, reached by getInstance(); the rows are built on the first call
//   from the visible width known then, and never move afterwards;
// - getCareLevelVO gives the row of a care level id, none for any other id.
class LevelData {
 public:
  explicit LevelData(rt::SingletonKey);
  static std::shared_ptr<LevelData> getInstance();

  const CareLevelVO* getCareLevelVO(const std::string& id) const;
  const std::vector<CareLevelVO>& rows() const { return rows_; }

 private:
  std::vector<CareLevelVO> rows_;
};
