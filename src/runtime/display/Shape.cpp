/*
 * Stores painted paths in a vector that clones can share, separates it before an addition, and
 * answers bounds and hit queries by scanning it.
 */
#include "runtime/display/Shape.h"

namespace rt {

namespace {
const std::vector<Path>& noPaths() {
  static const std::vector<Path> none;
  return none;
}
}  // namespace

std::shared_ptr<DisplayObject> Shape::clone() const {
  auto out = std::make_shared<Shape>();
  copyPropertiesTo(*out);
  out->paths_ = paths_;
  // The clone shows the same paths, so it keeps the same number.
  out->pathsRevision_ = pathsRevision_;
  return out;
}

std::vector<Path>& Shape::mutablePaths() {
  changed();
  pathsRevision_ = revision();
  // Copies share their paths until one of them changes its own.
  if (!paths_)
    paths_ = std::make_shared<std::vector<Path>>();
  else if (paths_.use_count() > 1)
    paths_ = std::make_shared<std::vector<Path>>(*paths_);
  return *paths_;
}

Path& Shape::addPath() {
  // The reference points into the vector, so a later addPath on this shape can invalidate it.
  return mutablePaths().emplace_back();
}
void Shape::addPath(Path path) {
  mutablePaths().push_back(std::move(path));
}
void Shape::clearPaths() {
  // Only this shape lets go; clones sharing the vector keep their paths.
  paths_.reset();
  changed();
  pathsRevision_ = revision();
}
const std::vector<Path>& Shape::paths() const {
  return paths_ ? *paths_ : noPaths();
}

Rect Shape::contentBounds() const {
  Rect r;
  for (const auto& p : paths())
    r = r.united(p.bounds());
  return r;
}

bool Shape::hitsContent(Point local) const {
  for (const auto& p : paths())
    if (p.hits(local)) return true;
  return false;
}

}  // namespace rt
