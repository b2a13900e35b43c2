#pragma once

#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Path.h"

namespace rt {

// Vector content: painted paths in order. Copies share the paths until one is changed.
class Shape : public DisplayObject {
 public:
  Shape() = default;

  std::shared_ptr<DisplayObject> clone() const override;
  const char* className() const override { return "Shape"; }

  // Adds a path and returns it for building.
  Path& addPath();
  void addPath(Path path);
  void clearPaths();
  const std::vector<Path>& paths() const;

  Rect contentBounds() const override;
  bool hitsContent(Point local) const override;

 private:
  std::vector<Path>& mutablePaths();
  std::shared_ptr<std::vector<Path>> paths_;
};

}  // namespace rt
