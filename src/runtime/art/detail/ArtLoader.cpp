/*
 * Turns the text of one SVG file into a Clip tree. A Builder parses the XML, checks the whole
 * document against the subset while collecting ids, and only then walks the root, with fillClip
 * and buildItem calling each other down through groups and <use>. Style is copied down from parent
 * to child, Placement carries what a <use> adds to its target, and toFile_ follows the clip being
 * filled so that the reach checks work in file coordinates. Value parsers report a ValueError
 * without a position, which guarded turns into an ArtError with the element's line.
 */
#include "runtime/art/detail/ArtLoader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "runtime/art/ArtError.h"
#include "runtime/art/detail/AssetFolder.h"
#include "runtime/art/detail/PathData.h"
#include "runtime/art/detail/SvgGradient.h"
#include "runtime/art/detail/SvgSchema.h"
#include "runtime/art/detail/SvgValues.h"
#include "runtime/device/RegularFile.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"
#include "runtime/image/Png.h"

namespace rt {

namespace {

using svg::ValueError;

// Limits that keep a hostile or broken file from exhausting the stack or memory.
constexpr int kMaxDepth = 100;
// Counts built elements, not written ones, because <use> multiplies: five levels of groups that
// each use the level below ten times come to 10^5 leaves from a few dozen lines.
constexpr int kMaxObjects = 100000;
// No art is drawn this far out; beyond it the outline maths stops being exact.
constexpr double kMaxReach = 1e6;
// The largest art file is about 100 KB.
constexpr std::size_t kLargestArtFile = 16 << 20;

// The url is a bare gradient id without the '#'. It stays unresolved until a path is painted,
// since the finished paint depends on that path's bounds.
struct PaintSpec {
  enum class Kind { None, Color, Url };
  Kind kind = Kind::None;
  std::uint32_t rgb = 0;
  std::string url;
};

// The inherited presentation attributes, with SVG's defaults.
struct Style {
  // Black fill and, through PaintSpec's default kind, no stroke.
  PaintSpec fill{PaintSpec::Kind::Color, 0, {}};
  double fillOpacity = 1;
  PaintSpec stroke;
  double strokeWidth = 1;
  double strokeOpacity = 1;
  LineCap cap = LineCap::Butt;
  LineJoin join = LineJoin::Miter;
};

// Where and how an element lands: the name it takes, and what its <use> adds on top.
struct Placement {
  // Empty for an unnamed element, which lets a visible shape be merged into its neighbours'
  // drawing.
  std::string name;
  bool hidden = false;
  double opacity = 1;
  Matrix outer;
};

// An element built: an object of its own, or paths drawn as its group's content.
struct Item {
  // One of the two is in use: a null object means that paths holds the result.
  std::shared_ptr<DisplayObject> object;
  std::vector<Path> paths;
};

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

PaintSpec parsePaint(std::string_view text) {
  // An empty result means the text is no url, and it is then read as a colour.
  std::string url = svg::parseUrl(text);
  if (!url.empty()) return {PaintSpec::Kind::Url, 0, std::move(url)};
  const svg::Color color = svg::parseColor(text);
  if (color.none) return {};
  return {PaintSpec::Kind::Color, color.rgb, {}};
}

double parseOpacity(std::string_view text) {
  // Values out of range are clamped, not refused: 1.5 becomes 1.
  return std::clamp(svg::parseFraction(text), 0.0, 1.0);
}

template <class T, std::size_t N>
T parseKeyword(std::string_view text, const std::pair<std::string_view, T> (&table)[N],
               const char* what) {
  // The comparison is exact and case-sensitive, so callers trim the text first.
  for (const auto& [word, value] : table)
    if (text == word) return value;
  throw ValueError(std::string(what) + " " + inQuotes(text) + " is not one SVG knows");
}

const std::pair<std::string_view, LineCap> kCaps[] = {
    {"butt", LineCap::Butt}, {"round", LineCap::Round}, {"square", LineCap::Square}};
const std::pair<std::string_view, LineJoin> kJoins[] = {
    {"miter", LineJoin::Miter}, {"round", LineJoin::Round}, {"bevel", LineJoin::Bevel}};
const std::pair<std::string_view, TextAlign> kAnchors[] = {
    {"start", TextAlign::Left}, {"middle", TextAlign::Center}, {"end", TextAlign::Right}};
// The value answers "is it hidden?", so "visible" maps to false.
const std::pair<std::string_view, bool> kVisibility[] = {
    {"visible", false}, {"hidden", true}, {"collapse", true}};

Style inherit(const Style& parent, const pugi::xml_node& element) {
  // Starts from the parent's values and overwrites those the element sets. Transform, opacity and
  // visibility are not handled here, because buildElement applies them to the object or path
  // itself rather than to each descendant's style.
  Style s = parent;
  for (const pugi::xml_attribute& a : element.attributes()) {
    const std::string_view name = a.name(), value = a.value();
    if (name == "fill") {
      s.fill = parsePaint(value);
    } else if (name == "fill-opacity") {
      s.fillOpacity = parseOpacity(value);
    } else if (name == "stroke") {
      s.stroke = parsePaint(value);
    } else if (name == "stroke-width") {
      s.strokeWidth = svg::parseLength(value);
      if (s.strokeWidth < 0) throw ValueError("stroke-width must not be negative");
    } else if (name == "stroke-opacity") {
      s.strokeOpacity = parseOpacity(value);
    } else if (name == "stroke-linecap") {
      s.cap = parseKeyword(svg::trim(value), kCaps, "stroke-linecap");
    } else if (name == "stroke-linejoin") {
      s.join = parseKeyword(svg::trim(value), kJoins, "stroke-linejoin");
    }
  }
  return s;
}

// Sets x, y, rotation, skew and scale so that the object's own matrix is m.
void place(DisplayObject& object, const Matrix& m) {
  // The first column (a, b) is where the x unit vector lands, so its length is the x scale and its
  // direction the rotation. For a=0, b=2, c=-2, d=0 this gives scale 2 and 90 degrees; the second
  // column turned back is then (0, 2), so shear is 0 and scaleY is 2.
  const double scaleX = std::hypot(m.a, m.b);
  const double angle = scaleX > 0 ? std::atan2(m.b, m.a) : 0.0;
  const double cr = std::cos(angle), sr = std::sin(angle);
  // Undoing the rotation leaves the sheared and scaled second column.
  const double shear = cr * m.c + sr * m.d;
  // scaleX cannot be negative, so a mirror image shows up here: a=-1, d=1 becomes a rotation of
  // 180 degrees with scaleY -1.
  const double scaleY = -sr * m.c + cr * m.d;
  object.setPosition(m.tx, m.ty);
  object.setScaleX(scaleX);
  object.setScaleY(scaleY);
  object.setRotation(angle * 180.0 / std::numbers::pi);
  // The shear equals scaleY times the tangent of the skew angle: a shear of 1 with scaleY 1 is 45
  // degrees. The test avoids dividing by zero.
  object.setSkewX(scaleY != 0 ? std::atan(shear / scaleY) * 180.0 / std::numbers::pi : 0.0);
}

Rect geometryBounds(const Path& path) {
  Rect bounds;
  // Measures the flattened outline, so a curve counts by the points it passes through. Stroke
  // width is not included.
  for (const auto& line : path.flattened())
    for (const Point& p : line.points)
      bounds.include(p);
  return bounds;
}

bool withinReach(double v) {
  return std::fabs(v) <= kMaxReach;  // false for NaN too
}

// The path's points, taken by `toFile` to the file's own coordinates, stay within the reach.
void checkReach(const Path& path, const Matrix& toFile) {
  for (const auto& command : path.commands())
    for (const Point& local : command.p)
      if (const Point p = toFile.apply(local); !(withinReach(p.x) && withinReach(p.y)))
        throw ValueError("the drawing reaches beyond ±1000000 units");
}

// A transform that takes one unit, or the origin, beyond the reach would carry whatever it holds
// there, texts and pictures included.
void checkReach(const Matrix& toFile) {
  for (const double v : {toFile.a, toFile.b, toFile.c, toFile.d, toFile.tx, toFile.ty})
    if (!withinReach(v)) throw ValueError("a transform reaches beyond ±1000000 units");
}

std::string collapsedText(const pugi::xml_node& element) {
  std::string raw;
  // Takes the element's direct text and CDATA; comments and child elements add nothing.
  for (const pugi::xml_node& child : element.children())
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) raw += child.value();
  std::string out;
  bool space = false;
  for (char c : raw) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // A space is only noted here and written before the next visible character, so leading and
      // trailing blanks vanish: "  a \n b " becomes "a b".
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

// A PNG beside the file: a relative path that stays inside the art file's folder.
std::filesystem::path safeImagePath(std::string_view href) {
  // Looks at the wording of the path only. Links on disk are followed later, by resolveInside in
  // buildImage.
  const std::filesystem::path path(href);
  const bool plain = !href.empty() && href.find("://") == std::string_view::npos &&
                     !href.starts_with("data:") && path.is_relative() && !path.has_root_name();
  if (!plain)
    throw ValueError("href " + inQuotes(href) +
                     " must be a relative path to a PNG beside the file");
  // Refuses a ".." part anywhere, even in "a/../b.png", which would end up inside the folder
  // again.
  for (const auto& part : path)
    if (part == "..") throw ValueError("href " + inQuotes(href) + " leaves the art folder");
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension != ".png") throw ValueError("href " + inQuotes(href) + " is not a PNG");
  return path;
}

// Builds one file and is used once: ids_ and the counters are not cleared, so a second build()
// would find the ids already taken.
class Builder {
 public:
  Builder(std::string_view bytes, std::string fileName, std::filesystem::path folder)
      : bytes_(bytes), file_(std::move(fileName)), folder_(std::move(folder)) {}

  std::shared_ptr<Clip> build() {
    const pugi::xml_parse_result parsed =
        doc_.load_buffer(bytes_.data(), bytes_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
      throw ArtError(file_, lineAt(parsed.offset),
                     std::string("not well-formed XML: ") + parsed.description());
    const pugi::xml_node root = doc_.document_element();
    if (!root) throw ArtError(file_, 0, "no root element");
    if (std::string_view(root.name()) != "svg") fail(root, "the root element must be <svg>");
    // Must come before building, because it fills ids_: a <use> or a paint may name an element
    // that stands further down the file.
    checkDocument(root);
    auto clip = make<Clip>();
    // The root's own style is read inside the guarded step too, so a bad value on <svg> is
    // reported with its line.
    guarded(root, [&] { fillClip(root, *clip, inherit(Style{}, root)); });
    return clip;
  }

 private:
  int lineAt(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const auto end = bytes_.begin() + std::min<std::ptrdiff_t>(offset, std::ssize(bytes_));
    return 1 + static_cast<int>(std::count(bytes_.begin(), end, '\n'));
  }

  [[noreturn]] void fail(const pugi::xml_node& element, const std::string& problem) const {
    throw ArtError(file_, lineAt(element.offset_debug()),
                   "<" + std::string(element.name()) + "> " + problem);
  }

  // Runs a step, giving any value that does not read the element's line.
  template <class F>
  auto guarded(const pugi::xml_node& element, F&& step) -> decltype(step()) {
    // Calls nest as elements do, and the innermost one around a bad value supplies the line, so
    // the message points at the element itself and not at its parent.
    try {
      return step();
    } catch (const ValueError& error) {
      fail(element, error.what());
    }
  }

  // The whole file against the subset first, so that unused parts are checked too.
  void checkDocument(const pugi::xml_node& root) {
    // An explicit stack instead of recursion, so a deeply nested file meets the depth test below
    // rather than running out of call stack.
    std::vector<std::pair<pugi::xml_node, int>> stack{{root, 1}};
    while (!stack.empty()) {
      const auto [element, depth] = stack.back();
      stack.pop_back();
      const std::string_view tag = element.name();
      if (!svg::isKnownElement(tag)) fail(element, "is not an element art files may use");
      if (depth > kMaxDepth) fail(element, "nests deeper than " + std::to_string(kMaxDepth));
      for (const pugi::xml_attribute& a : element.attributes())
        if (!svg::isAllowedAttribute(tag, a.name()))
          fail(element, "has an attribute art files may not use: " + inQuotes(a.name()));
      if (const auto id = element.attribute("id")) {
        if (std::string_view(id.value()).empty()) fail(element, "has an empty id");
        // Emplace keeps the node already stored, which gives the message the other line.
        const auto [it, added] = ids_.emplace(id.value(), element);
        if (!added)
          fail(element, "repeats id " + inQuotes(id.value()) + " from line " +
                            std::to_string(lineAt(it->second.offset_debug())));
      }
      for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        // An unknown child is let through here and fails on its own turn, with the message that
        // art files may not use it.
        if (svg::isKnownElement(child.name()) && !svg::mayContain(tag, child.name()))
          fail(child, "may not stand inside <" + std::string(tag) + ">");
        stack.emplace_back(child, depth + 1);
      }
    }
  }

  // Adds the children in document order, which keeps their stacking order. Paths that come back
  // without an object collect in run, an open Shape; path, path, named group, path therefore
  // becomes three timeline children: Shape, Clip, Shape.
  void fillClip(const pugi::xml_node& group, Clip& clip, const Style& style) {
    std::shared_ptr<Shape> run;
    std::vector<int> runFrames;
    int lastFrame = 1;
    for (const pugi::xml_node& child : group.children()) {
      if (child.type() != pugi::node_element || !svg::isRenderable(child.name())) continue;
      std::vector<int> frames;
      if (const auto f = child.attribute("data-frames"))
        frames = guarded(child, [&] { return svg::parseFrames(f.value()); });
      // Ids are unique in a file; a name that repeats elsewhere in it is given as data-name.
      const auto name =
          child.attribute("data-name") ? child.attribute("data-name") : child.attribute("id");
      // In pugixml a missing attribute has the value "", so a child with neither data-name nor id
      // counts as unnamed.
      Item item = buildItem(child, style, Placement{name.value(), false, 1, Matrix{}});
      if (item.object) {
        clip.addTimelineChild(item.object, frames);
        // Closes the open drawing; otherwise a later path would join a Shape that lies below this
        // object.
        run.reset();
      } else {
        // Unnamed shapes side by side on the same frames are one drawing.
        if (!run || runFrames != frames) {
          run = make<Shape>();
          clip.addTimelineChild(run, frames);
          runFrames = frames;
        }
        for (Path& path : item.paths)
          run->addPath(std::move(path));
      }
      // Takes the last entry as the highest, so parseFrames has to return frames in ascending
      // order. A child without data-frames does not lengthen the clip.
      if (!frames.empty()) lastFrame = std::max(lastFrame, frames.back());
    }
    // Labels wait until all children are in, because only then is the clip's length known: with
    // frames up to 10, a label on frame 12 is refused.
    if (const auto labels = group.attribute("data-labels")) {
      for (const auto& [label, frame] :
           guarded(group, [&] { return svg::parseLabels(labels.value()); })) {
        if (frame > lastFrame)
          fail(group, "label " + inQuotes(label) + " names frame " + std::to_string(frame) +
                          " of a clip with " + std::to_string(lastFrame) + " frames");
        clip.addLabel(label, frame);
      }
    }
    clip.setTotalFrames(lastFrame);
  }

  Item buildItem(const pugi::xml_node& element, const Style& parentStyle, const Placement& at) {
    if (++objects_ > kMaxObjects)
      fail(element, "makes the file build more than " + std::to_string(kMaxObjects) + " objects");
    // checkDocument limits the nesting as written, but a <use> inside a used group goes deeper
    // than the text shows, so the depth is counted again while building.
    if (depth_ >= kMaxDepth) fail(element, "nests deeper than " + std::to_string(kMaxDepth));
    ++depth_;
    Item item = guarded(element, [&] { return buildElement(element, parentStyle, at); });
    // Not reached when building throws; that is harmless because the error ends the whole build.
    --depth_;
    return item;
  }

  Item buildElement(const pugi::xml_node& element, const Style& parentStyle, const Placement& at) {
    const std::string_view tag = element.name();
    const Style style = inherit(parentStyle, element);
    Placement here = at;
    // What came from a <use> stays outermost and the element's own transform applies first.
    // Opacities multiply, so 0.5 on the <use> and 0.5 on its target give 0.25, and an element
    // under a hidden <use> stays hidden even if it says "visible".
    if (const auto t = element.attribute("transform"))
      here.outer = here.outer * svg::parseTransform(t.value());
    if (const auto v = element.attribute("visibility"))
      here.hidden = here.hidden || parseKeyword(svg::trim(v.value()), kVisibility, "visibility");
    if (const auto o = element.attribute("opacity")) here.opacity *= parseOpacity(o.value());

    // A <use> makes no object of its own. Its name, transform, opacity and visibility travel in
    // the placement to the target.
    if (tag == "use") return buildUse(element, style, here);
    std::shared_ptr<DisplayObject> object;
    Matrix local = here.outer;
    if (tag == "g") {
      // While the group is filled, toFile_ includes its transform; the old matrix is put back
      // afterwards so that siblings are measured from the parent again.
      const Matrix parent = std::exchange(toFile_, toFile_ * local);
      auto clip = make<Clip>();
      fillClip(element, *clip, style);
      toFile_ = parent;
      object = clip;
    } else if (tag == "text") {
      object = buildText(element, style);
      local = local * Matrix::translation(length(element, "x"), length(element, "y"));
    } else if (tag == "image") {
      auto bitmap = buildImage(element);
      const Image& image = *bitmap->image();
      // Without width or height the picture keeps its pixel size. A 200 pixel wide image with
      // width 50 is scaled by 0.25.
      const double w = length(element, "width", image.width);
      const double h = length(element, "height", image.height);
      local = local * Matrix::translation(length(element, "x"), length(element, "y")) *
              Matrix::scaling(image.width > 0 ? w / image.width : 1,
                              image.height > 0 ? h / image.height : 1);
      object = bitmap;
    } else {
      Path path = buildGeometry(element);
      // Painted before any transform, so gradient bounds are measured in the element's own
      // coordinates.
      paint(path, style, element);
      // An unnamed visible shape can do without an object: its transform goes into the points and
      // its opacity onto the path, so fillClip can merge it. A hidden one needs an object to carry
      // the visibility flag.
      if (here.name.empty() && !here.hidden) {
        path.opacity = here.opacity;
        path.transform(here.outer);
        checkReach(path, toFile_);
        return {nullptr, {std::move(path)}};
      }
      // Here the points are still untransformed, so local has to be included; in the branch above
      // it was already applied.
      checkReach(path, toFile_ * local);
      auto shape = make<Shape>();
      shape->addPath(std::move(path));
      object = shape;
    }
    checkReach(toFile_ * local);
    object->setName(here.name);
    place(*object, local);
    object->setAlpha(here.opacity);
    object->setVisible(!here.hidden);
    return {object, {}};
  }

  Item buildUse(const pugi::xml_node& use, const Style& style, Placement here) {
    pugi::xml_attribute href = use.attribute("href");
    // Plain href wins over the older xlink:href when both are present.
    if (!href) href = use.attribute("xlink:href");
    const std::string_view ref = href.value();
    if (!ref.starts_with('#') || ref.size() < 2)
      throw ValueError("needs href=\"#id\" naming an element of this file");
    const std::string id(ref.substr(1));
    const auto target = ids_.find(id);
    if (target == ids_.end())
      throw ValueError("href " + inQuotes(ref) + ": no element has that id");
    const pugi::xml_node element = target->second;
    if (!svg::isRenderable(element.name()))
      throw ValueError("href " + inQuotes(ref) + " names a <" + element.name() +
                       ">, not a shape, group, text or image");
    // expanding_ lists the targets now being built through a <use>. If group "a" holds a <use> of
    // "#a", the first expansion is entered and the second, inside it, is found here, which stops
    // endless recursion.
    if (std::find(expanding_.begin(), expanding_.end(), element) != expanding_.end())
      throw ValueError("href " + inQuotes(ref) + " uses itself");
    // x and y act inside the <use>'s own transform and outside the target's: x=10 on a target
    // moved by translate(5,0) puts it at 15.
    here.outer = here.outer * Matrix::translation(length(use, "x"), length(use, "y"));
    expanding_.push_back(element);
    // The <use>'s style becomes the parent style, so the target takes its fill from there unless
    // it sets one itself.
    Item item = buildItem(element, style, here);
    expanding_.pop_back();
    return item;
  }

  static double length(const pugi::xml_node& element, const char* name, double fallback = 0) {
    const pugi::xml_attribute a = element.attribute(name);
    // The fallback covers a missing attribute only; one that is present goes to the parser,
    // whatever it holds.
    return a ? svg::parseLength(a.value()) : fallback;
  }

  static double size(const pugi::xml_node& element, const char* name) {
    const double v = length(element, name);
    if (v < 0) throw ValueError(std::string(name) + " must not be negative");
    return v;
  }

  static Path buildGeometry(const pugi::xml_node& element) {
    const std::string_view tag = element.name();
    Path path;
    if (tag == "rect") {
      const double w = size(element, "width"), h = size(element, "height");
      double rx = size(element, "rx"), ry = size(element, "ry");
      // A single radius given counts for both, then each is capped at half its side: width 10,
      // height 20 and rx 8 give radii 5 and 8.
      if (!element.attribute("rx")) rx = ry;
      if (!element.attribute("ry")) ry = rx;
      if (w > 0 && h > 0)
        path.rect(length(element, "x"), length(element, "y"), w, h, std::min(rx, w / 2),
                  std::min(ry, h / 2));
    } else if (tag == "circle") {
      const double r = size(element, "r");
      // A zero radius, like a rect without width or height, leaves the path empty instead of
      // failing.
      if (r > 0) path.circle(length(element, "cx"), length(element, "cy"), r);
    } else if (tag == "ellipse") {
      const double rx = size(element, "rx"), ry = size(element, "ry");
      if (rx > 0 && ry > 0) path.ellipse(length(element, "cx"), length(element, "cy"), rx, ry);
    } else if (tag == "line") {
      path.moveTo(length(element, "x1"), length(element, "y1"));
      path.lineTo(length(element, "x2"), length(element, "y2"));
    } else if (tag == "polyline" || tag == "polygon") {
      const std::vector<double> v = svg::parseNumbers(element.attribute("points").value());
      // Also keeps v[i + 1] in the loop below within the vector.
      if (v.size() % 2 != 0) throw ValueError("points must come in x y pairs");
      for (std::size_t i = 0; i < v.size(); i += 2)
        i == 0 ? path.moveTo(v[i], v[i + 1]) : path.lineTo(v[i], v[i + 1]);
      if (tag == "polygon" && !v.empty()) path.close();
    } else {
      svg::appendPathData(element.attribute("d").value(), path);
    }
    return path;
  }

  void paint(Path& path, const Style& style, const pugi::xml_node& element) {
    const bool gradient =
        style.fill.kind == PaintSpec::Kind::Url || style.stroke.kind == PaintSpec::Kind::Url;
    // The outline is flattened only when the fill or stroke is a gradient, since solid colours
    // need no bounds.
    const Rect bounds = gradient ? geometryBounds(path) : Rect{};
    path.fill = resolve(style.fill, style.fillOpacity, bounds, element);
    path.stroke.paint = resolve(style.stroke, style.strokeOpacity, bounds, element);
    path.stroke.width = style.strokeWidth;
    path.stroke.cap = style.cap;
    path.stroke.join = style.join;
  }

  Paint resolve(const PaintSpec& spec, double opacity, const Rect& bounds,
                const pugi::xml_node& element) {
    switch (spec.kind) {
      case PaintSpec::Kind::None:
        return Paint::none();
      case PaintSpec::Kind::Color:
        return Paint::solid(spec.rgb, opacity);
      case PaintSpec::Kind::Url:
        break;
    }
    const auto target = ids_.find(spec.url);
    // A bad reference is reported at the painted element, whereas a fault within the gradient gets
    // the gradient's own line through guarded.
    if (target == ids_.end() || !svg::isGradient(target->second.name()))
      fail(element, "paint url(#" + spec.url + ") names no gradient of this file");
    auto cached = gradients_.find(spec.url);
    if (cached == gradients_.end()) {
      svg::GradientSpec read =
          guarded(target->second, [&] { return svg::readGradient(target->second); });
      cached = gradients_.emplace(spec.url, std::move(read)).first;
    }
    // Only the gradient's description is cached; the paint is made anew for each path because
    // bounds and opacity differ.
    return svg::gradientPaint(cached->second, bounds, opacity);
  }

  static std::shared_ptr<Text> buildText(const pugi::xml_node& element, const Style& style) {
    const double fontSize = length(element, "font-size", 16);
    if (fontSize <= 0) throw ValueError("font-size must be above 0");
    bool bold = false;
    if (const auto w = element.attribute("font-weight")) {
      const std::string_view weight = svg::trim(w.value());
      if (weight == "bold" || weight == "bolder") {
        bold = true;
      } else if (weight != "normal" && weight != "lighter") {
        // Requires a leading digit from 1 to 9, so "+700" leaves n empty and is refused, as is
        // "700 800" with its two numbers. From 600 up the text is bold: "500" is normal, "600"
        // bold.
        const bool numeric = !weight.empty() && weight.front() >= '1' && weight.front() <= '9';
        const auto n = numeric ? svg::parseNumbers(weight) : std::vector<double>{};
        if (n.size() != 1 || n[0] < 1 || n[0] > 1000)
          throw ValueError("font-weight " + inQuotes(weight) + " is not one SVG knows");
        bold = n[0] >= 600;
      }
    }
    TextAlign align = TextAlign::Left;
    if (const auto a = element.attribute("text-anchor"))
      align = parseKeyword(svg::trim(a.value()), kAnchors, "text-anchor");
    if (style.fill.kind == PaintSpec::Kind::Url) throw ValueError("a text's fill must be a colour");
    auto text = make<Text>(collapsedText(element), fontSize, style.fill.rgb, bold, align);
    // With fill "none" the text is still built, at opacity 0, so its name and place on the
    // timeline remain.
    text->setOpacity(style.fill.kind == PaintSpec::Kind::None ? 0 : style.fillOpacity);
    return text;
  }

  std::shared_ptr<Bitmap> buildImage(const pugi::xml_node& element) {
    pugi::xml_attribute href = element.attribute("href");
    if (!href) href = element.attribute("xlink:href");
    const std::filesystem::path relative = safeImagePath(href.value());
    // A reference to the slot for this path, empty at first. Later elements that name the same
    // path find it filled and share one decoded picture.
    auto& image = images_[relative.string()];
    if (!image) {
      // Read where the links lead, once that is known to be inside the folder.
      const auto resolved = resolveInside(folder_, relative);
      if (!resolved)
        throw ValueError("href " + inQuotes(href.value()) + " leads out of the art folder");
      std::string error;
      image = readPng(resolved->string(), &error);
      if (!image) throw ValueError(error);
    }
    return make<Bitmap>(image);
  }

  // A view of the caller's bytes, which must outlive the Builder: lineAt counts newlines in it for
  // error messages.
  std::string_view bytes_;
  std::string file_;
  std::filesystem::path folder_;
  pugi::xml_document doc_;
  // The nodes are handles into doc_ and are valid only as long as it is.
  std::map<std::string, pugi::xml_node> ids_;
  std::map<std::string, svg::GradientSpec> gradients_;
  std::map<std::string, std::shared_ptr<const Image>> images_;
  std::vector<pugi::xml_node> expanding_;
  // From the coordinates of the clip being filled to the file's own.
  Matrix toFile_;
  // A total for the whole file that only grows, while depth_ rises and falls with the recursion.
  int objects_ = 0;
  int depth_ = 0;
};

}  // namespace

std::shared_ptr<Clip> loadArt(std::string_view bytes, const std::string& fileName,
                              const std::filesystem::path& folder) {
  return Builder(bytes, fileName, folder).build();
}

std::shared_ptr<Clip> loadArtFile(const std::filesystem::path& file) {
  std::string error;
  // The size limit applies before any parsing, and a file that cannot be read is reported without
  // a line.
  const auto bytes = readRegularFile(file, kLargestArtFile, &error);
  if (!bytes) throw ArtError(file.string(), 0, error);
  // The file's own folder becomes the base for image paths and the boundary they may not leave.
  return loadArt(*bytes, file.string(), file.parent_path());
}

}  // namespace rt
