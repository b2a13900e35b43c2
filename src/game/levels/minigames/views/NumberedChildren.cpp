/*
 * Collects numbered children by probing names upward.
 */
#include "levels/minigames/views/NumberedChildren.h"

std::vector<std::shared_ptr<rt::DisplayObject>> numberedChildren(const rt::Container& parent,
                                                                 const std::string& prefix) {
  std::vector<std::shared_ptr<rt::DisplayObject>> found;
  // The vector's size is the next number to try: with prefix0 and prefix2 present, only prefix0 is
  // found.
  while (const auto child = parent.getChildByName(prefix + std::to_string(found.size())))
    found.push_back(child);
  return found;
}
