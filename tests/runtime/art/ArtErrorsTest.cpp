/*
 * Feeds loadArt small documents, each with something wrong, and checks that the ArtError says
 * where and what. A table of one-line faults is wrapped into a document at a known line, a second
 * table covers the root element, and two generated documents cover runaway size and depth. One
 * valid root with many attributes shows that the strictness has its bounds.
 */
#include <gtest/gtest.h>

#include "runtime/art/ArtError.h"
#include "runtime/art/detail/ArtLoader.h"

namespace rt {
namespace {

// Each bad file has its fault on line 3, so the message must say ":3:".
TEST(ArtErrors, NameTheFileTheLineAndWhatIsWrong) {
  struct Case {
    const char* line3;
    const char* says;
  };
  // The two nested scale(1000) groups separate the two range messages. Together they scale by
  // 1,000,000, which passes as a transform, but the rect 2 wide then ends at 2,000,000 and fails
  // as a drawing. An empty group with scale(1e300) draws nothing, so there the transform itself
  // must be refused.
  const Case cases[] = {
      {"<rect width='1' height='1' style='fill:red'/>",
       "attribute art files may not use: \"style\""},
      {"<rect width='1' height='1' class='x'/>", "\"class\""},
      {"<tspan/>", "<tspan> is not an element"},
      {"<path d='M0 0 L 10'/>", "<path> expected a number"},
      {"<path d='Q0 0 1 1'/>", "must start with a moveto"},
      {"<g data-frames='2-x'/>", "<g> frame \"x\" in \"2-x\" is not a number"},
      {"<g data-frames='0'/>", "frames count from 1"},
      {"<use href='#nothing'/>", "<use> href \"#nothing\": no element has that id"},
      {"<use href='nothing'/>", "<use> needs href=\"#id\""},
      {"<g id='a'><use href='#a'/></g>", "uses itself"},
      {"<rect fill='url(#none)' width='1' height='1'/>", "names no gradient"},
      {"<rect fill='bluish' width='1' height='1'/>", "unknown colour \"bluish\""},
      {"<rect width='-1' height='1'/>", "width must not be negative"},
      {"<rect width='1em' height='1'/>", "is not a plain number"},
      {"<g transform='twist(3)'/>", "unknown transform \"twist\""},
      {"<g data-labels='open'/>", "must read name:frame"},
      {"<g data-labels='open:2'/>", "label \"open\" names frame 2 of a clip with 1 frames"},
      {"<polygon points='1 2 3'/>", "x y pairs"},
      {"<text font-weight='heavy'>x</text>", "font-weight"},
      {"<image href='../secret.png'/>", "leaves the art folder"},
      {"<image href='/etc/passwd.png'/>", "relative path"},
      {"<image href='http://x/y.png'/>", "relative path"},
      {"<image href='missing.png'/>", "missing.png"},
      {"<g visibility='faint'/>", "visibility \"faint\""},
      {"<g id='a'/><g id='a'/>", "repeats id \"a\" from line 3"},
      {"<stop/>", "<stop> may not stand inside <svg>"},
      {"<rect width='1' height='1'><rect/></rect>", "may not stand inside <rect>"},
      {"<g></h>", "not well-formed XML"},
      {"<rect width='1e7' height='1'/>", "reaches beyond"},
      // Transforms count too, however they are nested and whatever they carry.
      {"<g transform='scale(1e300)'><rect width='1' height='1'/></g>", "drawing reaches beyond"},
      {"<g transform='scale(1e300)'/>", "a transform reaches beyond"},
      {"<g transform='scale(1e200)'><g transform='scale(1e200)'/></g>",
       "a transform reaches beyond"},
      {"<g transform='scale(1000)'><g transform='scale(1000)'><rect id='r' width='2' "
       "height='2'/></g></g>",
       "drawing reaches beyond"},
      {"<g transform='translate(2e6 0)'/>", "a transform reaches beyond"},
      {"<text x='1e300'>x</text>", "a transform reaches beyond"},
      {"<g id='a'/><use href='#a' x='1e300'/>", "a transform reaches beyond"},
  };
  for (const auto& c : cases) {
    const std::string svg = std::string("<svg xmlns='http://www.w3.org/2000/svg'>\n") +
                            "<defs><linearGradient id='lg'/></defs>\n" + c.line3 + "\n</svg>";
    try {
      loadArt(svg, "bad.svg", MOSSMEND_SOURCE_DIR "/tests/runtime/art/fixtures");
      // ADD_FAILURE records the miss and goes on, so one silent case does not hide the ones after
      // it as FAIL would.
      ADD_FAILURE() << "no error for " << c.line3;
    } catch (const ArtError& e) {
      const std::string what = e.what();
      // rfind with start position 0 can only match at the very beginning, so this is a prefix
      // test.
      EXPECT_EQ(what.rfind("art bad.svg:3: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
      EXPECT_EQ(e.line(), 3) << what;
    }
  }
}

TEST(ArtErrors, TheRootMustBeAnSvgOfTheSubset) {
  struct Case {
    const char* file;
    const char* says;
  };
  const Case cases[] = {
      {"", "art bad.svg:1: not well-formed XML"},
      {"<html/>", "art bad.svg:1: <html> the root element must be <svg>"},
      {"\n\n<svg onload='x()'/>", "art bad.svg:3: <svg> has an attribute"},
      {"<svg transform='scale(2)'/>", "\"transform\""},
  };
  for (const auto& c : cases) {
    try {
      loadArt(c.file, "bad.svg", "");
      ADD_FAILURE() << "no error for " << c.file;
    } catch (const ArtError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(ArtErrors, HarmlessRootAttributesAreAllowed) {
  // Unlike onload and transform in the test above, these root attributes pass, a fill among them.
  EXPECT_NO_THROW(
      loadArt("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
              "version='1.1' id='button' width='96' height='96' viewBox='0 0 96 96' fill='#fff'/>",
              "ok.svg", ""));
}

TEST(ArtErrors, RunawayFilesStopWithAnErrorNotACrash) {
  // Each group uses the one before ten times: 10^8 copies if nothing stopped it.
  std::string uses =
      "<svg xmlns='http://www.w3.org/2000/svg'><defs><rect id='g0' width='1' height='1'/>";
  // Level 1 draws 10 rects, level 2 draws 100 and level 8 draws 100,000,000, though the text holds
  // just 81 use elements. A limit on the length of the file would therefore not catch it.
  for (int level = 1; level <= 8; ++level) {
    uses += "<g id='g" + std::to_string(level) + "'>";
    for (int i = 0; i < 10; ++i)
      uses += "<use href='#g" + std::to_string(level - 1) + "'/>";
    uses += "</g>";
  }
  uses += "</defs><use href='#g8'/></svg>";
  // Only an ArtError passes; running out of memory would throw another type and fail the test.
  EXPECT_THROW(loadArt(uses, "bomb.svg", ""), ArtError);

  // This one is small in drawing but 5000 groups deep. Code that calls itself once per level could
  // use up the call stack, which no catch block can handle, so the depth has to be refused with an
  // exception.
  std::string deep = "<svg xmlns='http://www.w3.org/2000/svg'>";
  for (int i = 0; i < 5000; ++i)
    deep += "<g>";
  for (int i = 0; i < 5000; ++i)
    deep += "</g>";
  deep += "</svg>";
  EXPECT_THROW(loadArt(deep, "deep.svg", ""), ArtError);
}

}  // namespace
}  // namespace rt
