#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextMetrics {
  double width = 0;
  double ascent = 0;
  double descent = 0;
};

// Measures one line of text; the renderer installs the real one (an estimate stands in before).
using TextMeasurer = std::function<TextMetrics(const std::string& text, double size, bool bold)>;
void setTextMeasurer(TextMeasurer measurer);
TextMetrics measureText(const std::string& text, double size, bool bold);

// A line of text whose baseline starts at y = 0; the alignment says where x = 0 is along it.
// Lines split at '\n' stack downward, each size·1.2 below the one before.
class Text : public DisplayObject {
 public:
  Text() = default;
  explicit Text(std::string text, double size = 20, std::uint32_t color = 0x4a3428,
                bool bold = false, TextAlign align = TextAlign::Left)
      : text_(std::move(text)), size_(size), color_(color), bold_(bold), align_(align) {}

  std::shared_ptr<DisplayObject> clone() const override;
  const char* className() const override { return "Text"; }

  const std::string& text() const { return text_; }
  void setText(std::string t) { update(text_, t); }
  double fontSize() const { return size_; }
  void setFontSize(double s) { update(size_, s); }
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t c) { update(color_, c); }
  double opacity() const { return opacity_; }
  void setOpacity(double o) { update(opacity_, o); }
  bool bold() const { return bold_; }
  void setBold(bool b) { update(bold_, b); }
  TextAlign align() const { return align_; }
  void setAlign(TextAlign a) { update(align_, a); }

  Rect contentBounds() const override;
  bool hitsContent(Point local) const override { return contentBounds().contains(local); }

 private:
  std::string text_;
  double size_ = 20;
  std::uint32_t color_ = 0x4a3428;
  double opacity_ = 1;
  bool bold_ = false;
  TextAlign align_ = TextAlign::Left;
};

}  // namespace rt
