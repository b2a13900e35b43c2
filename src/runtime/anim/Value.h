#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObject.h"

namespace rt::tween {

// Where a property heads: a number, a relative step "+=20" / "-=5" taken from the value the
// property has when the tween starts, or a tint (colour and amount).
class Value {
 public:
  enum class Kind { Absolute, Relative, Tint };

  Value(double v) : number_(v) {}
  Value(int v) : number_(v) {}
  Value(Tint t) : kind_(Kind::Tint), tint_(t) {}
  // "+=20" or "-=5"; anything else throws std::invalid_argument.
  Value(const char* relative) : Value(std::string_view(relative)) {}
  Value(std::string_view relative);

  Kind kind() const { return kind_; }
  double number() const { return number_; }
  const Tint& tint() const { return tint_; }
  // The end value from the value at start.
  double from(double start) const { return kind_ == Kind::Relative ? start + number_ : number_; }

 private:
  Kind kind_ = Kind::Absolute;
  double number_ = 0;
  Tint tint_;
};

inline Value::Value(std::string_view relative) : kind_(Kind::Relative) {
  if (relative.size() < 3 || relative[1] != '=' || (relative[0] != '+' && relative[0] != '-'))
    throw std::invalid_argument("tween value \"" + std::string(relative) +
                                "\" is neither \"+=N\" nor \"-=N\"");
  std::size_t used = 0;
  const std::string digits(relative.substr(2));
  try {
    number_ = std::stod(digits, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != digits.size())
    throw std::invalid_argument("tween value \"" + std::string(relative) + "\" has no number");
  if (relative[0] == '-') number_ = -number_;
}

}  // namespace rt::tween
