#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/ColorConsoleItem.h"
#include "mobile/ui/buttons/GenericButton.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// The panel from which a bandage colour or a plaster design is chosen. Promises:
// - made through rt::create, never reused; the choices stand in the art's `container`, in its
//   coordinates;
// - each choice's first press is relayed as itemClicked(tint, id); later presses of the same
//   choice are not;
// - the close button's first report fires consoleClosed, once.
class ColorConsole : public rt::Container, public rt::TwoStep {
 public:
  static constexpr double CLOSE_X = 494;
  static constexpr double CLOSE_Y = 37;

  explicit ColorConsole(rt::CreateKey key);

  const char* className() const override { return "ColorConsole"; }

  void populateConsole(const std::vector<std::shared_ptr<ColorConsoleItem>>& items);
  const std::shared_ptr<GenericButton>& closeButton() const { return closeButton_; }

  rt::Signal<std::uint32_t, std::optional<std::string>> itemClicked;
  rt::Signal<> consoleClosed;

 private:
  void init() override;
  void onItemClicked(std::uint32_t tint, std::optional<std::string> id);
  void onClosePressed();

  std::shared_ptr<rt::Clip> art_;
  std::shared_ptr<rt::Container> container_;
  std::shared_ptr<GenericButton> closeButton_;
  std::vector<std::shared_ptr<ColorConsoleItem>> items_;
};
