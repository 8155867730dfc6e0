#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/DuelNotation.h"
#include "support/FighterDuel.h"

namespace {

using namespace testsupport::duelinput;

// Every numpad direction and button, one frame a token, as the scripted
// runs of every class read them.
TEST(DuelNotation, OneInputByteATokenFacingRight) {
  struct Case {
    const char* notation;
    std::vector<uint8_t> inputs;
  };
  const Case cases[] = {
      {"1 2 3 4 5 6 7 8 9", {D | B, D, D | F, B, N, F, U | B, U, U | F}},
      {"2 3 6 6A", {D, D | F, F, F | A}},
      {"A B C D", {A, Bt, C, Dt}},
      {"5ABCD 9D", {A | Bt | C | Dt, U | F | Dt}},
      {"  2   1B ", {D, D | B | Bt}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notation);
    EXPECT_EQ(testsupport::DuelInputs(c.notation), c.inputs);
  }
}

// A token it cannot read fails the test that wrote it, and gives no frame.
TEST(DuelNotation, AnUnreadableTokenFails) {
  struct Case {
    const char* notation;
    size_t frames;
  };
  for (const Case& c : {Case{"2 3 6 6X", 3}, Case{"0A", 0}, Case{"66 A", 1}, Case{"6a", 0}}) {
    SCOPED_TRACE(c.notation);
    std::vector<uint8_t> inputs;
    EXPECT_NONFATAL_FAILURE(inputs = testsupport::DuelInputs(c.notation), "no input reads");
    EXPECT_EQ(inputs.size(), c.frames);
  }
}

}  // namespace
