/*
 * Draws the library's art files whose keys start with a prefix as a grid of labelled cells and
 * renders it to one image. drawContactSheet() sizes the grid from the file count, then for each
 * entry creates a clip, reveals its hidden parts, scales it into the cell and boxes those parts. A
 * file that throws ArtError still gets a cell, and its message is gathered in the sheet.
 * writeContactSheet() logs those messages and saves the image as a PNG.
 */
#include "runtime/artsheet/ContactSheet.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/art/ArtError.h"
#include "runtime/device/Log.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/image/Png.h"
#include "runtime/render/CairoText.h"
#include "runtime/render/RenderToImage.h"

namespace rt {

namespace {

constexpr double kCellWidth = 240, kCellHeight = 250, kPicture = 190, kGap = 12, kHeader = 56;
constexpr int kColumns = 6;
constexpr double kHiddenAlpha = 0.55;
constexpr std::uint32_t kCream = 0xfff4dc, kSnow = 0xf4fbff, kInk = 0x4a3428, kCoral = 0xff7f6e;
constexpr std::uint32_t kBackground = 0xff000000 | kCream;

std::shared_ptr<Shape> card(double x, double y) {
  auto shape = make<Shape>();
  Path& path = shape->addPath();
  path.rect(x, y, kCellWidth, kCellHeight, 14);
  path.fill = Paint::solid(kSnow);
  path.stroke.paint = Paint::solid(kInk);
  path.stroke.width = 3;
  return shape;
}

// A one-line label that shrinks until it fits the cell.
std::shared_ptr<Text> label(const std::string& text, double size, bool bold, std::uint32_t color,
                            double centreX, double baseline) {
  const double room = kCellWidth - 16;
  const double width = measureText(text, size, bold).width;
  // Takes width to grow in step with size: a text measuring 448 in the room of 224 is set at half
  // size.
  if (width > room) size *= room / width;
  auto out = make<Text>(text, size, color, bold, TextAlign::Center);
  out->setPosition(centreX, baseline);
  return out;
}

// The clip's first frame, scaled to fit the picture area and centred in it.
void fit(Clip& clip, double centreX, double centreY) {
  // Measured in the clip's own coordinates, so b does not depend on the scale and position set
  // below.
  const Rect b = clip.getBounds(&clip);
  if (b.empty) return;
  // The tighter side wins: a 95 by 38 picture allows 2 and 5, so it is drawn at 2. The tiny floor
  // avoids dividing by zero for art with no width or height.
  const double scale =
      std::min(kPicture / std::max(b.width, 1e-9), kPicture / std::max(b.height, 1e-9));
  clip.setScale(scale);
  // The bounds need not start at the clip's origin, so the scaled centre of b, not the origin, is
  // put on the given centre.
  clip.setPosition(centreX - (b.x + b.width / 2) * scale, centreY - (b.y + b.height / 2) * scale);
}

std::string framesText(int frames, int hidden) {
  std::string text = std::to_string(frames) + (frames == 1 ? " frame" : " frames");
  if (hidden > 0) text += ", " + std::to_string(hidden) + " hidden (faded, boxed)";
  return text;
}

// Shows every part the file starts hidden, faded so that it reads as hidden, and lists them: a
// reviewer sees hotspots and later looks too, and a file of hidden parts no longer draws a blank.
void revealHidden(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& found) {
  const auto* container = dynamic_cast<const Container*>(&object);
  if (!container) return;
  for (const auto& child : container->children()) {
    if (!child->visible()) {
      child->setVisible(true);
      // Multiplied, so a part already at 0.8 goes to 0.44 and keeps its relative strength.
      child->setAlpha(child->alpha() * kHiddenAlpha);
      found.push_back(child);
    }
    revealHidden(*child, found);
  }
}

std::shared_ptr<Shape> box(const Rect& r) {
  auto shape = make<Shape>();
  Path& path = shape->addPath();
  path.rect(r.x - 2, r.y - 2, r.width + 4, r.height + 4, 4);
  path.stroke.paint = Paint::solid(kCoral);
  path.stroke.width = 2;
  return shape;
}

}  // namespace

ContactSheet drawContactSheet(ArtLibrary& library, const std::string& prefix) {
  installCairoTextMeasurer();
  std::vector<ArtLibrary::Entry> entries;
  for (auto& entry : library.list())
    if (entry.key.starts_with(prefix)) entries.push_back(std::move(entry));

  ContactSheet sheet;
  const int count = static_cast<int>(entries.size());
  // At least one column and row, so an empty list still gives a sheet with a size; 14 files make 6
  // columns and 3 rows.
  const int columns = std::clamp(count, 1, kColumns);
  const int rows = std::max(1, (count + columns - 1) / columns);
  const double width = kGap + columns * (kCellWidth + kGap);
  const double height = kHeader + rows * (kCellHeight + kGap);

  auto root = make<Container>();
  const std::string title = "art" + (prefix.empty() ? "" : " \"" + prefix + "…\"") + ": " +
                            std::to_string(count) + (count == 1 ? " file" : " files");
  auto heading = make<Text>(title, 24, kInk, true, TextAlign::Left);
  heading->setPosition(kGap, 36);
  root->addChild(heading);

  for (int i = 0; i < count; ++i) {
    const auto& entry = entries[static_cast<std::size_t>(i)];
    const double x = kGap + (i % columns) * (kCellWidth + kGap);
    const double y = kHeader + (i / columns) * (kCellHeight + kGap);
    const double centreX = x + kCellWidth / 2;
    root->addChild(card(x, y));
    try {
      const auto art = library.classFor(entry);
      auto clip = art->create();
      std::vector<std::shared_ptr<DisplayObject>> hidden;
      // Comes before fit() so that the bounds are measured with those parts visible.
      revealHidden(*clip, hidden);
      fit(*clip, centreX, y + 8 + kPicture / 2);
      root->addChild(clip);
      for (const auto& part : hidden) {
        // Bounds in root's coordinates are right only once the clip is scaled, placed and added to
        // root.
        const Rect r = part->getBounds(root.get());
        if (!r.empty) root->addChild(box(r));
      }
      sheet.hiddenParts += static_cast<int>(hidden.size());
      root->addChild(label(framesText(art->totalFrames(), static_cast<int>(hidden.size())), 13,
                           false, kInk, centreX, y + kCellHeight - 10));
    } catch (const ArtError& e) {
      sheet.problems.push_back(e.what());
      root->addChild(label("does not load", 20, true, kCoral, centreX, y + kPicture / 2));
      root->addChild(label("see the log", 13, false, kInk, centreX, y + kCellHeight - 10));
    }
    // Outside the try, so a file that failed is still named and counted.
    root->addChild(label(entry.key, 14, true, kInk, centreX, y + kCellHeight - 28));
    ++sheet.cells;
  }
  sheet.image =
      renderToImage(*root, static_cast<int>(width), static_cast<int>(height), kBackground);
  return sheet;
}

bool writeContactSheet(ArtLibrary& library, const std::string& prefix, const std::string& path,
                       std::string* error) {
  const ContactSheet sheet = drawContactSheet(library, prefix);
  for (const auto& problem : sheet.problems)
    log::warning(problem);
  // Only the saving decides the result: files that did not load are logged and do not make it
  // false.
  return writePng(*sheet.image, path, error);
}

}  // namespace rt
