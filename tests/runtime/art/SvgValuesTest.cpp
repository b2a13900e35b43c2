/*
 * Feeds short attribute texts to the SVG value parsers and compares the results with values worked
 * out by hand. The tests share no state. Each pairs accepted texts with malformed ones that must
 * throw ValueError, and the table loops stream the text into the failure message so a broken row
 * can be found.
 */
#include <gtest/gtest.h>

#include "runtime/art/detail/SvgValues.h"

namespace rt::svg {
namespace {

TEST(SvgValues, ColorsReadInEveryWrittenForm) {
  struct Case {
    const char* text;
    std::uint32_t rgb;
    bool none;
  };
  // A short hex form doubles each digit, so #f4c reads as ff44cc. Half of 255 is 127.5, which
  // rounds up to 128, hence 0x80 for 50%.
  const Case cases[] = {{"#4a3428", 0x4a3428, false},
                        {"#FFF", 0xffffff, false},
                        {"#f4c", 0xff44cc, false},
                        {" white ", 0xffffff, false},
                        {"rgb(255, 0, 10)", 0xff000a, false},
                        {"rgb(100%,50%,0%)", 0xff8000, false},
                        {"none", 0, true}};
  for (const auto& c : cases) {
    const Color color = parseColor(c.text);
    EXPECT_EQ(color.rgb, c.rgb) << c.text;
    EXPECT_EQ(color.none, c.none) << c.text;
  }
  for (const char* bad : {"#12", "#ggg", "chartreuse-ish", "rgb(1,2)", ""})
    EXPECT_THROW(parseColor(bad), ValueError) << bad;
}

TEST(SvgValues, TransformListsComposeLeftToRight) {
  struct Case {
    const char* text;
    Point in, out;
  };
  // The rightmost transform meets the point first: "translate(10,0) scale(2)" takes (1,1) to (2,2)
  // and then (12,2), while the swapped order gives (11,1) and then (22,2).
  const Case cases[] = {
      {"translate(10 20)", {1, 1}, {11, 21}},
      {"translate(5)", {0, 0}, {5, 0}},
      {"scale(2)", {3, 4}, {6, 8}},
      {"scale(2,-1)", {3, 4}, {6, -4}},
      {"rotate(90)", {1, 0}, {0, 1}},
      {"rotate(90 10 10)", {20, 10}, {10, 20}},
      {"translate(10,0) scale(2)", {1, 1}, {12, 2}},
      {"scale(2) translate(10,0)", {1, 1}, {22, 2}},
      {"matrix(1 0 0 1 7 8)", {0, 0}, {7, 8}},
      {"skewX(45)", {0, 10}, {10, 10}},
      {"skewY(45)", {10, 0}, {10, 10}},
      {"", {3, 3}, {3, 3}},
  };
  for (const auto& c : cases) {
    const Point p = parseTransform(c.text).apply(c.in);
    EXPECT_NEAR(p.x, c.out.x, 1e-9) << c.text;
    EXPECT_NEAR(p.y, c.out.y, 1e-9) << c.text;
  }
  // 1e999 is well formed but too large for a double, so overflow has to be refused too.
  for (const char* bad : {"translate(1", "spin(3)", "matrix(1 2 3)", "rotate(1 2)", "scale()",
                          "translate(1,,2)", "scale(1e999)"})
    EXPECT_THROW(parseTransform(bad), ValueError) << bad;
}

TEST(SvgValues, FramesReadSinglesRangesAndLists) {
  struct Case {
    const char* text;
    std::vector<int> frames;
  };
  // Frames come back sorted and without duplicates, whatever order the text lists them in.
  const Case cases[] = {
      {"2", {2}}, {"2-4", {2, 3, 4}}, {"1,3", {1, 3}}, {" 3 , 1-2 ", {1, 2, 3}}, {"2,2", {2}}};
  for (const auto& c : cases)
    EXPECT_EQ(parseFrames(c.text), c.frames) << c.text;
  // Frames count from 1, and a range may not run backwards.
  for (const char* bad : {"", "x", "2-", "-2", "0", "4-2", "1,,2", "1.5", "99999", "1-99999"})
    EXPECT_THROW(parseFrames(bad), ValueError) << bad;
}

TEST(SvgValues, LabelsNameFrames) {
  const auto labels = parseLabels(" open:1  closed:2 ");
  EXPECT_EQ(labels, (std::map<std::string, int>{{"open", 1}, {"closed", 2}}));
  for (const char* bad : {"open", "open:", ":1", "open:x", "a:1 a:2", "open:0"})
    EXPECT_THROW(parseLabels(bad), ValueError) << bad;
}

TEST(SvgValues, NumbersNeedNoSpaceBeforeASignOrDot) {
  // A sign or a second dot ends the number before it, so "1-2.5.5" splits into 1, -2.5 and 0.5.
  EXPECT_EQ(parseNumbers("1-2.5.5,3e2 +4"), (std::vector<double>{1, -2.5, 0.5, 300, 4}));
  EXPECT_EQ(parseLength("12px"), 12);
  for (const char* bad : {"1,", "nan", "inf", "--1", "1e"})
    EXPECT_THROW(parseNumbers(bad), ValueError) << bad;
  EXPECT_THROW(parseLength("12em"), ValueError);
  EXPECT_THROW(parseLength("50%"), ValueError);
}

}  // namespace
}  // namespace rt::svg
