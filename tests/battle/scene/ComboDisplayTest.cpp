#include <gtest/gtest.h>

#include "battle/scene/ComboDisplay.h"

namespace {

TEST(ComboDisplay, ShowsAGrowingCountOrANewComboAndSlidesInOnTheSecondHit) {
  ComboDisplay display(nullptr, -1);
  struct Step {
    int16_t hits;
    int16_t damage;
    bool shown;    // the values were taken
    bool slides;   // the panel starts sliding in
  };
  const Step steps[] = {
      {0, 0, false, false},  // nothing to show before a hit
      {1, 100, true, false},
      {2, 180, true, true},
      {2, 180, false, false},  // the same count again, frame after frame
      {3, 250, true, false},
      {1, 90, true, false},    // a new combo
  };
  for (const Step& s : steps) {
    display.showTime = 5;
    display.slideTimer = 0;
    display.alpha = 40;
    display.RegisterHit(s.hits, s.damage, 700);
    EXPECT_EQ(display.showTime, s.shown ? 60 : 5) << s.hits;
    EXPECT_EQ(display.alpha, s.shown ? 255 : 40) << s.hits;
    if (s.shown) {
      EXPECT_EQ(display.hits, s.hits);
      EXPECT_EQ(display.damage, s.damage);
      EXPECT_EQ(display.scale, 700);
    }
    EXPECT_EQ(display.slideTimer, s.slides ? 90 : 0) << s.hits;
  }
}

}  // namespace
