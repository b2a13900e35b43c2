// A const display object hands out its parent, root and stage const only, so code given a const
// object cannot change the tree above it.

#include <type_traits>
#include <utility>

#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"

namespace {

using rt::Container;
using rt::DisplayObject;
using rt::Stage;

using Const = const DisplayObject&;
using Mutable = DisplayObject&;

static_assert(std::is_same_v<decltype(std::declval<Const>().parent()), const Container*>);
static_assert(std::is_same_v<decltype(std::declval<Const>().root()), const DisplayObject&>);
static_assert(std::is_same_v<decltype(std::declval<Const>().stage()), const Stage*>);
static_assert(std::is_same_v<decltype(std::declval<Mutable>().parent()), Container*>);
static_assert(std::is_same_v<decltype(std::declval<Mutable>().stage()), Stage*>);

}  // namespace
