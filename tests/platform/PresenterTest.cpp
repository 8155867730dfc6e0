#include <gtest/gtest.h>

#include "platform/GraphicsPresenter.h"

namespace {

TEST(Presenter, LetterboxKeepsTheFramesAspectAndCentresIt) {
  struct Case {
    int outWidth, outHeight;
    platform::PresentRect expected;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},        // the window itself
      {1600, 900, {200, 0, 1400, 900}},    // wide desktop: bars left and right
      {1280, 1024, {0, 32, 1280, 992}},    // tall desktop: bars above and below
      {1920, 1440, {0, 0, 1920, 1440}},    // the same aspect, larger
      {641, 480, {0, 0, 640, 480}},        // an odd pixel stays black at the right
      {0, 480, {0, 0, 0, 0}},              // a minimised window
  };
  for (const Case& c : cases) {
    platform::PresentRect box = platform::Presenter::Letterbox(640, 480, c.outWidth, c.outHeight);
    EXPECT_EQ(box.left, c.expected.left) << c.outWidth << "x" << c.outHeight;
    EXPECT_EQ(box.top, c.expected.top) << c.outWidth << "x" << c.outHeight;
    EXPECT_EQ(box.right, c.expected.right) << c.outWidth << "x" << c.outHeight;
    EXPECT_EQ(box.bottom, c.expected.bottom) << c.outWidth << "x" << c.outHeight;
  }
}

}  // namespace
