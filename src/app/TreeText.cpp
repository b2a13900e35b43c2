/*
 * Writes the display tree as text by walking it recursively: treeText starts describe on the
 * stage's children, and describe appends one line to a shared string before it goes down into a
 * container. Numbers are rounded and trimmed so that tiny differences do not change the text.
 */
#include "app/TreeText.h"

#include <cmath>
#include <cstdio>

#include "runtime/display/Clip.h"
#include "runtime/display/Text.h"

namespace app {

namespace {

// Rounded to `decimals`, without trailing zeros and without "-0".
std::string number(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double r = std::round(v * scale) / scale;
  // Minus zero equals zero, so this replaces it with plain 0: -0.04 to one decimal rounds to -0
  // and is written "0".
  if (r == 0) r = 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  std::string s = buf;
  // Zeros are trimmed only after a decimal point, so "12.50" becomes "12.5" and "3.00" becomes
  // "3", while a whole "100" would keep its zeros.
  if (s.find('.') != std::string::npos) {
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out + "\"";
}

void describe(const rt::DisplayObject& o, int depth, std::string& out) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += o.name().empty() ? "-" : o.name();
  out += ' ';
  out += o.className();
  if (!o.artKey().empty()) out += " key=" + o.artKey();
  rt::Rect b = o.getBounds(nullptr);
  // An object with empty bounds still gets a position: its own origin on the stage, with zero
  // width and height.
  if (b.empty) {
    const rt::Point origin = o.localToGlobal({0, 0});
    b = rt::Rect::of(origin.x, origin.y, 0, 0);
  }
  out += " bounds=" + number(b.x, 1) + "," + number(b.y, 1) + "," + number(b.width, 1) + "," +
         number(b.height, 1);
  out += o.visible() ? " visible" : " hidden";
  out += " alpha=" + number(o.alpha(), 2);
  if (const auto* clip = dynamic_cast<const rt::Clip*>(&o))
    out += " frame=" + std::to_string(clip->currentFrame()) + "/" +
           std::to_string(clip->totalFrames());
  if (const auto* text = dynamic_cast<const rt::Text*>(&o)) out += " text=" + quoted(text->text());
  out += '\n';
  if (const auto* c = dynamic_cast<const rt::Container*>(&o))
    for (const auto& child : c->children())
      describe(*child, depth + 1, out);
}

}  // namespace

std::string treeText(const rt::Stage& stage) {
  std::string out;
  for (const auto& child : stage.children())
    describe(*child, 0, out);
  return out;
}

}  // namespace app
