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
      {5, {.dataKey = "berrit", .fileKey = "05", .imageCount = 751}, 0, {100, 0, 1, 2}},
  };
  return kCharacters;
}

std::string CaseName(const BuiltCharacter& character) { return character.descriptor.dataKey; }

}  // namespace testsupport
