#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/anim/Value.h"
#include "runtime/display/Geometry.h"

namespace rt::tween {

// The display properties a tween knows by name.
enum class Field {
  X,
  Y,
  ScaleX,
  ScaleY,
  Scale,
  Rotation,
  Alpha,
  AutoAlpha,
  SkewX,
  Width,
  Height,
  Tint,
  Path,    // x and y together along a curve
  Custom,  // an object's own accessor
};

// Looks a display property up by name ("x", "scale", "autoAlpha", "tint", ...); throws
// std::invalid_argument for a name it does not know.
Field displayField(std::string_view name);

// An object's own numeric property, read and written through the object.
struct Accessor {
  std::function<double(void*)> get;
  std::function<void(void*, double)> set;
};

// What a property becomes inside the clock, whatever its target's type.
struct PropData {
  Field field = Field::Custom;
  std::string name;
  Value to = 0;
  std::shared_ptr<const Accessor> accessor;
  std::vector<Point> waypoints;
};

// One property of a tween, for a target of type T:
//   {"x", 100}, {"y", "+=20"}, {"tint", rt::Tint{0xFF0000, 0.5}}   (display objects)
//   {"volume", &Sound::volume, &Sound::setVolume, 0.5}              (any object)
//   rt::tween::path<T>({{100, 50}, {200, 80}})                       (display objects)
template <class T>
class Prop : public PropData {
 public:
  Prop(std::string_view n, Value v) : PropData{displayField(n), std::string(n), v, {}, {}} {
    static_assert(std::derived_from<T, DisplayObject>,
                  "properties by name are for display objects; give other objects an accessor");
  }

  template <class G, class S>
  requires std::invocable<G, const T&> && std::invocable<S, T&, double> Prop(std::string n, G get,
                                                                             S set, Value v)
      : PropData{Field::Custom, std::move(n), v, {}, {}} {
    accessor = std::make_shared<Accessor>(Accessor{
        [get](void* t) { return static_cast<double>(std::invoke(get, *static_cast<T*>(t))); },
        [set](void* t, double value) { std::invoke(set, *static_cast<T*>(t), value); }});
  }

  static Prop path(std::vector<Point> waypoints) {
    Prop p("x", 0);
    p.field = Field::Path;
    p.name = "path";
    p.waypoints = std::move(waypoints);
    return p;
  }
};

template <class T>
using Props = std::vector<Prop<T>>;

// A smooth curve from where the target is through the waypoints in order, eased as a whole.
template <class T>
Prop<T> path(std::vector<Point> waypoints) {
  return Prop<T>::path(std::move(waypoints));
}

}  // namespace rt::tween
