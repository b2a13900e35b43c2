/*
 * Loads short SVG snippets and inspects the display tree that comes out: names, classes, frames,
 * geometry, paint and text. Most tests pass a body through art(), which wraps it in a root
 * element, and then look children up by name, with the empty name finding an unnamed one. dump()
 * flattens a tree into one line so that whole structures can be compared as text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/art/ArtError.h"
#include "runtime/art/detail/ArtLoader.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Text.h"

namespace rt {
namespace {

std::string svgOf(const std::string& body, const std::string& rootAttributes = "") {
  // rootAttributes follows the viewBox's closing quote directly, so a caller has to begin it with
  // a space.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\"" + rootAttributes +
         ">" + body + "</svg>";
}

std::shared_ptr<Clip> art(const std::string& body, const std::string& rootAttributes = "") {
  return loadArt(svgOf(body, rootAttributes), "snippet.svg", MOSSMEND_SOURCE_DIR);
}

// The children as text: name (or ~), class, ! when hidden, a clip's frame count and children.
std::string dump(const Container& container) {
  std::ostringstream out;
  for (const auto& child : container.children()) {
    // A position above 0 means a child has already been written, so blanks stand only between
    // children.
    if (out.tellp() > 0) out << ' ';
    out << (child->name().empty() ? "~" : child->name()) << ':' << child->className();
    if (!child->visible()) out << '!';
    // Only clips are descended into. The text shows the children on the clip's current frame,
    // beside its full frame count: "blink:Clip(2)[o:Clip(1)[]]" has two frames but lists the child
    // of the first.
    if (const auto clip = std::dynamic_pointer_cast<Clip>(child))
      out << '(' << clip->totalFrames() << ")[" << dump(*clip) << ']';
  }
  return out.str();
}

TEST(ArtLoader, SnippetsGiveTheirTrees) {
  struct Case {
    const char* body;
    std::vector<std::string> frames;  // the root's children on frame 1, 2, ...
  };
  // Unnamed shapes next to each other merge into one Shape, but a clip between them splits the run
  // so that the drawing order survives. The highest frame named by data-frames sets the length of
  // the enclosing clip: '2-3' makes three frames, '1,3' leaves frame 2 empty, and a child without
  // the attribute stands on all of them. data-name takes the place of the id as the child's name,
  // which lets two clips each have a "glow" although ids may not repeat.
  const Case cases[] = {
      {"", {""}},
      {"<rect width='10' height='10'/><circle r='3'/>", {"~:Shape"}},
      {"<g id='eye'><circle r='3'/></g>", {"eye:Clip(1)[~:Shape]"}},
      {"<rect width='1' height='1'/><g id='a'/><rect width='1' height='1'/>",
       {"~:Shape a:Clip(1)[] ~:Shape"}},
      {"<g><g id='inner'/></g>", {"~:Clip(1)[inner:Clip(1)[]]"}},
      {"<rect id='hotspot' width='5' height='5'/>", {"hotspot:Shape"}},
      {"<rect id='a' width='5' height='5' visibility='hidden'/><g id='b' visibility='hidden'/>",
       {"a:Shape! b:Clip!(1)[]"}},
      {"<circle r='2' visibility='hidden'/>", {"~:Shape!"}},
      {"<g id='open' data-frames='1'/><g id='closed' data-frames='2'/>",
       {"open:Clip(1)[]", "closed:Clip(1)[]"}},
      {"<g id='a' data-frames='2-3'/><g id='b'/>",
       {"b:Clip(1)[]", "a:Clip(1)[] b:Clip(1)[]", "a:Clip(1)[] b:Clip(1)[]"}},
      {"<g id='a' data-frames='1,3'/>", {"a:Clip(1)[]", "", "a:Clip(1)[]"}},
      {"<rect width='1' height='1' data-frames='1'/><rect width='1' height='1' data-frames='2'/>",
       {"~:Shape", "~:Shape"}},
      {"<g id='blink'><g id='o' data-frames='1'/><g id='c' data-frames='2'/></g>",
       {"blink:Clip(2)[o:Clip(1)[]]"}},
      {"<text id='label' x='3' y='9'>Hi</text>", {"label:Text"}},
      {"<defs><circle id='dot' r='2'/></defs><use href='#dot'/><use href='#dot' id='two'/>",
       {"~:Shape two:Shape"}},
      {"<g id='petal'><circle r='2'/></g><use href='#petal' id='petal2'/>",
       {"petal:Clip(1)[~:Shape] petal2:Clip(1)[~:Shape]"}},
      {"<g id='a'><g id='a1' data-name='glow'/></g><g id='b'><g id='b1' data-name='glow'/></g>",
       {"a:Clip(1)[glow:Clip(1)[]] b:Clip(1)[glow:Clip(1)[]]"}},
      {"<g data-name='shine'/>", {"shine:Clip(1)[]"}},
  };
  for (const auto& c : cases) {
    const auto clip = art(c.body);
    // ASSERT ends the test here, since the loop below would otherwise ask for frames the clip does
    // not have.
    ASSERT_EQ(clip->totalFrames(), static_cast<int>(c.frames.size())) << c.body;
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      // Frames count from 1 and the vector from 0.
      clip->gotoAndStop(static_cast<int>(f + 1));
      EXPECT_EQ(dump(*clip), c.frames[f]) << c.body << " on frame " << f + 1;
    }
  }
}

TEST(ArtLoader, ANamedChildIsOneObjectAcrossItsFrames) {
  const auto clip = art("<g id='lid' data-frames='1-3'/><g id='x' data-frames='3'/>");
  // The pointer is taken on frame 1 and compared on frame 3, after x has joined. Code that holds
  // on to a named child can rely on it while the clip changes frames.
  const auto lid = clip->getChildByName("lid");
  clip->gotoAndStop(3);
  EXPECT_EQ(clip->getChildByName("lid"), lid);
}

TEST(ArtLoader, LabelsNameFramesOfTheirClip) {
  const auto clip = art("<g id='a' data-frames='1'/><g id='b' data-frames='2'/>",
                        " data-labels='open:1 closed:2'");
  // The labels stand on the root here, so they name frames of the loaded clip itself.
  EXPECT_EQ(clip->labels(), (std::map<std::string, int>{{"open", 1}, {"closed", 2}}));
  clip->gotoAndStop("closed");
  EXPECT_EQ(dump(*clip), "b:Clip(1)[]");
  const auto inner =
      art("<g id='eye' data-labels='shut:2'><g data-frames='2'/></g>")->getChild<Clip>("eye");
  // The label belongs to the nested clip. Its unnamed child on frame 2 is needed, because a label
  // beyond the clip's last frame is an error.
  EXPECT_EQ(inner->labels().at("shut"), 2);
}

TEST(ArtLoader, TransformsPlaceNamedChildrenExactly) {
  const char* transforms[] = {"translate(30 40)",
                              "rotate(30)",
                              "scale(2 -3)",
                              "skewX(20)",
                              "skewY(20)",
                              "matrix(0.5 1 -1 0.25 7 9)",
                              "translate(5 5) rotate(-120 3 4) scale(-1 1)"};
  for (const char* t : transforms) {
    // The named group keeps its transform on the object, whereas the unnamed line further down has
    // it worked into its points. Both ways must put a point in the same place: matrix(0.5 1 -1
    // 0.25 7 9) takes (1, 0) to (0.5 + 7, 1 + 9) = (7.5, 10).
    const auto clip = art(std::string("<g id='g' transform='") + t + "'/>");
    const Matrix m = clip->getChildByName("g")->localMatrix();
    for (const Point p : {Point{1, 0}, Point{0, 1}, Point{3, -2}}) {
      // The matrix the attribute names, from a shape drawn with the transform baked in.
      const auto baked =
          art(std::string("<line x1='0' y1='0' x2='") + std::to_string(p.x) + "' y2='" +
              std::to_string(p.y) + "' stroke='black' transform='" + t + "'/>");
      // The line is unnamed and alone, so it is the one path of the unnamed Shape. Command 0 moves
      // to the line's start and command 1 draws to its end, which is the transformed p.
      const auto& commands = baked->getChild<Shape>("")->paths()[0].commands();
      EXPECT_NEAR(m.apply(p).x, commands[1].p[0].x, 1e-9) << t;
      EXPECT_NEAR(m.apply(p).y, commands[1].p[0].y, 1e-9) << t;
    }
  }
}

TEST(ArtLoader, BoundsFollowTheGeometry) {
  struct Case {
    const char* element;
    Rect bounds;
  };
  // A stroke adds half its width on each side: 4 wide around a box of 10 gives -2 to 12, so 14.
  // The last case uses an id that is defined only further on in the file, so references must not
  // depend on order.
  const Case cases[] = {
      {"<rect id='s' x='10' y='20' width='30' height='40' rx='8'/>", Rect::of(10, 20, 30, 40)},
      {"<circle id='s' cx='50' cy='50' r='10'/>", Rect::of(40, 40, 20, 20)},
      {"<ellipse id='s' cx='0' cy='0' rx='20' ry='5'/>", Rect::of(-20, -5, 40, 10)},
      {"<polygon id='s' points='0,0 10,0 10,20'/>", Rect::of(0, 0, 10, 20)},
      {"<path id='s' d='M0 0 h10 v10 h-10z' transform='translate(5 5)'/>", Rect::of(5, 5, 10, 10)},
      {"<rect id='s' width='10' height='10' stroke='black' stroke-width='4'/>",
       Rect::of(-2, -2, 14, 14)},
      {"<g id='s' transform='scale(2)'><rect width='10' height='5'/></g>", Rect::of(0, 0, 20, 10)},
      {"<use id='s' href='#r' x='100'/><defs><rect id='r' width='4' height='4'/></defs>",
       Rect::of(100, 0, 4, 4)},
  };
  for (const auto& c : cases) {
    const auto clip = art(c.element);
    // Measuring in the root's coordinates brings in the child's own transform: the group scaled by
    // 2 turns its 10 by 5 rect into 20 by 10.
    const Rect b = clip->getChildByName("s")->getBounds(clip.get());
    EXPECT_NEAR(b.x, c.bounds.x, 0.5) << c.element;
    EXPECT_NEAR(b.y, c.bounds.y, 0.5) << c.element;
    EXPECT_NEAR(b.width, c.bounds.width, 0.5) << c.element;
    EXPECT_NEAR(b.height, c.bounds.height, 0.5) << c.element;
  }
}

TEST(ArtLoader, TransparentFillIsHitAndNoFillIsNot) {
  const auto clip =
      art("<rect id='hotspot' width='20' height='20' fill='#fff' fill-opacity='0'/>"
          "<rect id='outline' x='50' width='20' height='20' fill='none' stroke='#4a3428'/>");
  // A fill with opacity 0 still counts as a fill, so an unseen hotspot takes hits. The second test
  // point, (60, 10), is the middle of the outline, where there is no fill at all.
  EXPECT_TRUE(clip->getChildByName("hotspot")->hitTestPoint(10, 10, true));
  EXPECT_FALSE(clip->getChildByName("outline")->hitTestPoint(60, 10, true));
  EXPECT_TRUE(clip->getChildByName("outline")->hitTestPoint(50, 10, true));  // on the stroke
}

TEST(ArtLoader, PaintsInheritFromGroupsAndUses) {
  const auto clip =
      art("<defs><rect id='r' width='2' height='2'/></defs>"
          "<g fill='#ff7f6e' stroke='#4a3428' stroke-width='3' stroke-linejoin='round'>"
          "<rect id='a' width='1' height='1' fill-opacity='0.5'/>"
          "<use id='b' href='#r' fill='#9ed36a'/></g>"
          "<rect id='c' width='1' height='1'/>");
  // The group's fill and stroke reach the rect, while the opacity of 0.5 is its own.
  const Path& a = clip->getChild<Clip>("")->getChild<Shape>("a")->paths()[0];
  EXPECT_EQ(a.fill.color, 0xff7f6eu);
  EXPECT_EQ(a.fill.opacity, 0.5);
  EXPECT_EQ(a.stroke.paint.color, 0x4a3428u);
  EXPECT_EQ(a.stroke.width, 3);
  EXPECT_EQ(a.stroke.join, LineJoin::Round);
  // The fill on the use element passes to the rect it draws and wins over the group's, being
  // nearer to the shape.
  EXPECT_EQ(clip->getChild<Clip>("")->getChild<Shape>("b")->paths()[0].fill.color, 0x9ed36au);
  // This rect stands outside the group and shows that nothing leaks from it.
  const Path& c = clip->getChild<Shape>("c")->paths()[0];
  EXPECT_EQ(c.fill.kind, Paint::Kind::Solid);  // SVG's default fill is black
  EXPECT_EQ(c.fill.color, 0u);
  EXPECT_FALSE(c.stroke.paint.paints());
}

TEST(ArtLoader, OpacityGoesToTheObjectOrTheMergedPath) {
  const auto clip = art("<g id='g' opacity='0.5'/><rect width='1' height='1' opacity='0.25'/>");
  // A clip is an object of its own and can hold the opacity as alpha. The unnamed rect may share
  // its Shape with neighbours, so its opacity has to stay with its path or it would fade them too.
  EXPECT_EQ(clip->getChildByName("g")->alpha(), 0.5);
  EXPECT_EQ(clip->getChild<Shape>("")->paths()[0].opacity, 0.25);
}

TEST(ArtLoader, TextTakesSizeWeightAnchorAndFill) {
  const auto clip =
      art("<text id='t' x='10' y='20' font-size='24' font-weight='bold' text-anchor='middle' "
          "fill='#e0457b'>  Hello\n   there </text><text id='u'>x</text>");
  const auto t = clip->getChild<Text>("t");
  // Blanks at both ends go, and the line break with its indentation shrinks to a single space.
  EXPECT_EQ(t->text(), "Hello there");
  EXPECT_EQ(t->fontSize(), 24);
  EXPECT_TRUE(t->bold());
  EXPECT_EQ(t->align(), TextAlign::Center);
  EXPECT_EQ(t->color(), 0xe0457bu);
  EXPECT_EQ(t->x(), 10);
  EXPECT_EQ(t->y(), 20);
  const auto u = clip->getChild<Text>("u");
  // The second text sets no attributes, so these are the defaults, and nothing carries over from
  // the text before it.
  EXPECT_EQ(u->fontSize(), 16);
  EXPECT_FALSE(u->bold());
  EXPECT_EQ(u->align(), TextAlign::Left);
}

TEST(ArtLoader, GradientsMapOntoTheShapesBox) {
  const auto clip =
      art("<defs><linearGradient id='sky' x2='0' y2='1'><stop offset='0' stop-color='#9fd8f5'/>"
          "<stop offset='100%' stop-color='#3d8fd6' stop-opacity='0.5'/></linearGradient>"
          "<radialGradient id='sun' gradientUnits='userSpaceOnUse' cx='5' cy='6' r='7' "
          "gradientTransform='translate(1 0)'><stop stop-color='#ffd23f'/>"
          "<stop offset='1' stop-color='#fff'/></radialGradient></defs>"
          "<rect id='a' x='10' y='20' width='30' height='40' fill='url(#sky)'/>"
          "<circle id='b' r='9' fill='url(#sun)'/>");
  const Paint& a = clip->getChild<Shape>("a")->paths()[0].fill;
  // The gradient is dereferenced on the next line, so any other kind of paint has to end the test
  // here.
  ASSERT_EQ(a.kind, Paint::Kind::Gradient);
  const Gradient& g = *a.gradient;
  EXPECT_EQ(g.stops.size(), 2u);
  EXPECT_EQ(g.stops[1].opacity, 0.5);
  // The gradient's (0, 1) end lands on the box's bottom-left corner.
  const Point end = g.transform.apply(Point{g.x2, g.y2});
  // Box units are scaled by the rect's size and moved to its corner: x is 10 + 0 * 30 = 10 and y
  // is 20 + 1 * 40 = 60.
  EXPECT_EQ(end, (Point{10, 60}));
  const Gradient& r = *clip->getChild<Shape>("b")->paths()[0].fill.gradient;
  EXPECT_EQ(r.kind, Gradient::Kind::Radial);
  // With userSpaceOnUse the circle's box plays no part. The centre (5, 6) is moved only by
  // gradientTransform, by 1 in x, and the radius stays 7.
  EXPECT_EQ(r.transform.apply(Point{r.x1, r.y1}), (Point{6, 6}));
  EXPECT_EQ(r.r, 7);
}

TEST(ArtLoader, ImagesAreReadFromBesideTheFile) {
  const auto clip = loadArtFile(std::string(MOSSMEND_SOURCE_DIR) +
                                "/tests/runtime/art/fixtures/art/gallery/badge_view.svg");
  const auto bitmap = clip->getChildByName("photo");
  // The pointer is used right below, so a missing picture has to stop the test.
  ASSERT_NE(bitmap, nullptr);
  const Rect b = bitmap->getBounds(clip.get());
  // The 40 by 40 picture is centred on the clip's origin, so it starts at -20 both ways.
  EXPECT_DOUBLE_EQ(b.x, -20);
  EXPECT_DOUBLE_EQ(b.y, -20);
  EXPECT_DOUBLE_EQ(b.width, 40);
  EXPECT_DOUBLE_EQ(b.height, 40);
}

TEST(ArtLoader, EveryLoadBuildsANewTree) {
  const std::string svg = svgOf("<g id='a'/>");
  // Both trees live until the comparison is over, so the second child cannot happen to get the
  // address of a freed first one.
  EXPECT_NE(loadArt(svg, "x.svg", "")->getChildByName("a"),
            loadArt(svg, "x.svg", "")->getChildByName("a"));
}

}  // namespace
}  // namespace rt
