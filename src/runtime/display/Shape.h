#pragma once

#include <cstdint>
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
  // A fresh number whenever the paths may have changed (adding, clearing, building one), so a
  // renderer can keep what it learnt of them; moving the shape leaves it as it is.
  std::uint64_t pathsRevision() const { return pathsRevision_; }

  Rect contentBounds() const override;
  bool hitsContent(Point local) const override;

 private:
  std::vector<Path>& mutablePaths();
  std::shared_ptr<std::vector<Path>> paths_;
  std::uint64_t pathsRevision_ = nextDisplayRevision();
};

}  // namespace rt
