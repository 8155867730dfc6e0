#include "support/BuiltCharacters.h"

namespace testsupport {

std::span<const BuiltCharacter> BuiltCharacters() {
  // The first stages play the intro, the two blocks before the fight and
  // the closing one.
  static const BuiltCharacter kCharacters[] = {
      {0, {.dataKey = "tovan", .fileKey = "00", .imageCount = 647}, 1, {100, 0, 1, 2}},
      {1, {.dataKey = "pelka", .fileKey = "01", .imageCount = 665}, 3, {100, 0, 1, 2}},
      {2, {.dataKey = "dranet", .fileKey = "02", .imageCount = 637}, 0, {100, 0, 1, 2}},
      {3, {.dataKey = "voska", .fileKey = "03", .imageCount = 685}, 1, {100, 0, 1, 2}},
      {4, {.dataKey = "quilla", .fileKey = "04", .imageCount = 812}, 1, {100, 0, 1, 2}},
      {5, {.dataKey = "berrit", .fileKey = "05", .imageCount = 751}, 0, {100, 0, 1, 2}},
      // Caspen's first stage talks once, after the opponent's leap.
      {6, {.dataKey = "caspen", .fileKey = "06", .imageCount = 672, .portraitCount = 11}, 2, {100, 0, 1}},
      // Her first opponent already stands: one block before the fight.
      {7, {.dataKey = "nolwen", .fileKey = "07", .imageCount = 540}, 5, {100, 0, 1}},
      {8, {.dataKey = "fennar", .fileKey = "08", .imageCount = 606, .portraitCount = 12}, 6, {100, 0, 1, 2}},
      // Gaddo's opponent leaps in during the title: one block before the
      // fight.
      {9, {.dataKey = "gaddo", .fileKey = "09", .imageCount = 678}, 2, {100, 0, 1}},
      {10, {.dataKey = "lotrin", .fileKey = "10", .imageCount = 612}, 1, {100, 0, 1, 2}},
  };
  return kCharacters;
}

std::string CaseName(const BuiltCharacter& character) { return character.descriptor.dataKey; }

}  // namespace testsupport
