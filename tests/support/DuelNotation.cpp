/*
 * Reads numpad notation into per-frame input bytes. DuelInputs splits the text at spaces and
 * ReadToken turns each token into the byte for one frame. A token that cannot be read is reported
 * and dropped, so the result then has fewer bytes than the notation has tokens.
 */
#include "support/DuelNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/fighter/FighterValues.h"

namespace testsupport {

namespace {

// The stick of each numpad digit, 1 to 9, for a fighter facing right.
constexpr uint8_t kDirections[9] = {
    INPUT_DOWN | INPUT_LEFT, INPUT_DOWN, INPUT_DOWN | INPUT_RIGHT,
    INPUT_LEFT,              0,          INPUT_RIGHT,
    INPUT_UP | INPUT_LEFT,   INPUT_UP,   INPUT_UP | INPUT_RIGHT,
};

bool ReadToken(std::string_view token, uint8_t* input) {
  size_t at = 0;
  *input = 0;
  // A leading digit 1 to 9 picks the stick from the table at digit - 1, for example '3' gives
  // INPUT_DOWN | INPUT_RIGHT. Without such a digit the stick stays neutral and the whole token is
  // read as buttons, so "0" fails.
  if (token[0] >= '1' && token[0] <= '9') {
    *input = kDirections[token[0] - '1'];
    at = 1;
  }
  for (; at < token.size(); ++at) {
    switch (token[at]) {
      case 'A': *input |= INPUT_A; break;
      case 'B': *input |= INPUT_B; break;
      case 'C': *input |= INPUT_C; break;
      case 'D': *input |= INPUT_D; break;
      // Any other character, lower-case button letters included, makes the token unreadable.
      default: return false;
    }
  }
  return true;
}

}  // namespace

std::vector<uint8_t> DuelInputs(std::string_view notation) {
  std::vector<uint8_t> inputs;
  size_t at = 0;
  while (at < notation.size()) {
    if (notation[at] == ' ') {
      ++at;
      continue;
    }
    // find gives npos for the last token, and min clamps it to the end. Spaces are skipped first,
    // so a token is never empty and ReadToken can read its first char.
    const size_t end = std::min(notation.find(' ', at), notation.size());
    const std::string_view token = notation.substr(at, end - at);
    uint8_t input = 0;
    if (ReadToken(token, &input)) {
      inputs.push_back(input);
    } else {
      ADD_FAILURE() << "no input reads \"" << std::string(token) << "\" in \"" << std::string(notation) << "\"";
    }
    at = end;
  }
  return inputs;
}

}  // namespace testsupport
