#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "runtime/display/Container.h"

// A child of an art clip that the code cannot work without, found by name or by a path of names
// ("sick/head"). Promises:
// - a clip that lacks it, or holds it as another kind than the one asked, throws
//   MissingArtChild naming the art file the clip was made from, the child and the class that
//   needs it, when that class is built, never a crash later;
// - the file is that of the nearest clip at or above `art` made by key or class name; a clip made
//   by neither is named by its own name.
class MissingArtChild : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::shared_ptr<rt::DisplayObject> requireChild(const rt::Container& art, std::string_view path,
                                                std::string_view neededBy);
// The error's text; `kind` tells a child there but of another kind.
std::string missingArtChildText(const rt::Container& art, std::string_view path,
                                std::string_view neededBy, std::string_view kind = {});

// The class of an object as the code names it ("TremorsComponent"), for `neededBy`.
std::string classNameOf(const std::type_info& type);

// The child as the kind the class works with (a container for children of its own, a clip for
// frames).
template <class T>
std::shared_ptr<T> requireChild(const rt::Container& art, std::string_view path,
                                std::string_view neededBy) {
  auto child = std::dynamic_pointer_cast<T>(requireChild(art, path, neededBy));
  if (!child) throw MissingArtChild(missingArtChildText(art, path, neededBy, " of its kind"));
  return child;
}
