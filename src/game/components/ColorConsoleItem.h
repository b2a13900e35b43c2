#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Container.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// One choice of a colour console: a picture with the tint and the id it stands for. Promises:
// - made through rt::create; a picture that can be coloured shows the tint at half strength;
// - every press (the pointer going down on it) fires itemClicked(tint, id).
class ColorConsoleItem : public rt::Container, public rt::TwoStep {
 public:
  static constexpr double TINT_AMOUNT = 0.5;

  ColorConsoleItem(rt::CreateKey key, std::shared_ptr<rt::DisplayObject> picture,
                   std::uint32_t tint, bool canColor = true,
                   std::optional<std::string> id = std::nullopt);

  const char* className() const override { return "ColorConsoleItem"; }

  std::uint32_t tint() const { return tint_; }
  bool canColor() const { return canColor_; }
  const std::optional<std::string>& itemId() const { return id_; }
  const std::shared_ptr<rt::DisplayObject>& picture() const { return picture_; }

  rt::Signal<std::uint32_t, std::optional<std::string>> itemClicked;

 private:
  void init() override;
  void onPress(rt::PointerEvent& event);

  std::shared_ptr<rt::DisplayObject> picture_;
  std::uint32_t tint_;
  bool canColor_;
  std::optional<std::string> id_;
};
