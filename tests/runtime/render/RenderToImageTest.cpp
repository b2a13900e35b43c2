/*
 * Checks that renderToImage gives a picture of the asked size and fill, with the object drawn in
 * its own space under an optional matrix, and that drawOffscreen gives the same pixels once its
 * drawer is installed. The drawer is shared state outside any one test, so the last test empties
 * it before relying on its absence.
 */
#include "runtime/render/RenderToImage.h"

#include <gtest/gtest.h>

#include "TestShapes.h"
#include "runtime/display/OffscreenPicture.h"

namespace {

TEST(RenderToImageTest, HasTheAskedSizeAndFill) {
  struct Case {
    int w, h;
    std::uint32_t fill, pixel;
  };
  const Case cases[] = {{7, 3, 0xffffffff, 0xffffffff},
                        {1024, 768, 0xff3d8fd6, 0xff3d8fd6},
                        {2, 2, 0x00000000, 0x00000000},
                        {2, 2, 0x80ff0000, 0x80800000}};  // straight in, premultiplied out
  for (const auto& c : cases) {
    // The container is empty, so only the fill shows. For the half-transparent red, 0xff * 0x80 /
    // 0xff gives a stored red of 0x80.
    auto image = rt::renderToImage(rt::Container(), c.w, c.h, c.fill);
    ASSERT_EQ(image->width, c.w);
    ASSERT_EQ(image->height, c.h);
    EXPECT_EQ(image->at(0, 0), c.pixel);
    EXPECT_EQ(image->at(c.w - 1, c.h - 1), c.pixel);
  }
  // Zero and negative sizes give an empty image instead of failing, and a negative width reads
  // back as 0.
  EXPECT_EQ(rt::renderToImage(rt::Container(), 0, 10, 0)->pixels.size(), 0u);
  EXPECT_EQ(rt::renderToImage(rt::Container(), -3, 10, 0)->width, 0);
}

TEST(RenderToImageTest, DrawsTheObjectInItsOwnSpaceShiftedByTheMatrix) {
  auto root = rt::make<rt::Container>();
  root->setPosition(500, 500);  // its own placement does not matter
  root->setScale(3);
  root->addChild(box(0, 0, 4, 4, 0xff0000));
  const auto plain = rt::renderToImage(*root, 16, 16, 0xffffffff);
  EXPECT_EQ(plain->at(1, 1), 0xffff0000u);
  EXPECT_EQ(plain->at(5, 5), 0xffffffffu);

  // The box now covers x 8 to 11 and y 4 to 7, so (11, 7) is its last pixel.
  const auto shifted = rt::renderToImage(*root, 16, 16, 0xffffffff, rt::Matrix::translation(8, 4));
  EXPECT_EQ(shifted->at(1, 1), 0xffffffffu);
  EXPECT_EQ(shifted->at(9, 5), 0xffff0000u);
  EXPECT_EQ(shifted->at(11, 7), 0xffff0000u);
  EXPECT_EQ(shifted->at(13, 5), 0xffffffffu);

  const auto scaled = rt::renderToImage(*root, 16, 16, 0xffffffff, rt::Matrix::scaling(2, 2));
  EXPECT_EQ(scaled->at(7, 7), 0xffff0000u);
  EXPECT_EQ(scaled->at(9, 9), 0xffffffffu);
}

TEST(RenderToImageTest, HonoursAMaskThatIsAChildOfTheDrawnObject) {
  // A snapshot container masked by its own transparent rectangle child.
  auto snapshot = rt::make<rt::Container>();
  snapshot->addChild(box(0, 0, 40, 20, 0x3d8fd6));
  auto frame = box(0, 0, 10, 20, 0x000000, 0);
  // With the matrix's shift of 10 the mask spans x 15 to 24: 12 and 30 lie on the blue box but
  // outside the mask, 20 inside both. The frame's zero opacity must not matter.
  frame->setX(5);
  snapshot->addChild(frame);
  snapshot->setMask(frame);
  const auto image =
      rt::renderToImage(*snapshot, 40, 20, 0xffffffff, rt::Matrix::translation(10, 0));
  EXPECT_EQ(image->at(12, 10), 0xffffffffu);
  EXPECT_EQ(image->at(20, 10), 0xff3d8fd6u);
  EXPECT_EQ(image->at(30, 10), 0xffffffffu);
}

TEST(RenderToImageTest, OffscreenDrawingDrawsOnlyOnceTheRendererIsInstalled) {
  auto root = rt::make<rt::Container>();
  root->addChild(box(0, 0, 4, 4, 0xff0000));
  // Removes a drawer that may have been installed earlier in the same process.
  rt::setOffscreenDrawer({});
  const auto before = rt::drawOffscreen(*root, 8, 8, 0xffffffff);
  ASSERT_EQ(before->width, 8);
  EXPECT_EQ(before->at(1, 1), 0xffffffffu) << "nothing to draw with yet";

  rt::installOffscreenDrawer();
  const auto after = rt::drawOffscreen(*root, 8, 8, 0xffffffff, rt::Matrix::translation(2, 0));
  EXPECT_EQ(after->pixels,
            rt::renderToImage(*root, 8, 8, 0xffffffff, rt::Matrix::translation(2, 0))->pixels);
  EXPECT_EQ(after->at(3, 1), 0xffff0000u);
}

}  // namespace
