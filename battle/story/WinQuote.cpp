#include "battle/story/WinQuote.h"

#include <cstring>
#include <string_view>

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/text/TextRenderer.h"

namespace {

constexpr int16_t kQuotesByOpponent = 200;
constexpr int16_t kFallbackQuotes = 300;
constexpr int kWeightRange = 256;

// One line of the quote: its face and its text, cut to what the line holds
// without splitting a character; an entry without text gives an empty line.
void TakeLine(Fighter& self, int slot, int16_t block, int16_t line) {
  const ScenarioScript& script = self.script;
  self.quoteFace[slot] = static_cast<int8_t>(script.GetValue(block, line));
  const char* text = script.GetText(block, line);
  const std::string_view whole = text != nullptr ? std::string_view(text) : std::string_view();
  const size_t length = TextRenderer::WholeCharsPrefix(whole, sizeof(self.quoteText[slot]) - 1);
  std::memcpy(self.quoteText[slot], whole.data(), length);
  self.quoteText[slot][length] = '\0';
  self.quoteCount = static_cast<int8_t>(slot + 1);
}

// The candidate of `block` that the roll r (0..255) falls on; false when the
// weights end below r or the chosen weight has no line after it.
bool TakeCandidate(Fighter& self, int16_t block, int r) {
  const ScenarioScript& script = self.script;
  const int16_t count = script.CountLines(block);
  int sum = 0;
  int16_t i = 0;
  while (i < count) {
    sum += script.GetValue(block, i);
    ++i;
    if (r < sum) {
      if (i >= count) return false;
      TakeLine(self, 0, block, i);
      if (i + 1 < count && script.GetKind(block, static_cast<int16_t>(i + 1)) == SCE_LINE_SELF)
        TakeLine(self, 1, block, static_cast<int16_t>(i + 1));
      return true;
    }
    while (i < count && script.GetKind(block, i) != SCE_SET_V) ++i;
  }
  return false;
}

}  // namespace

void PickWinQuote(Fighter& self) {
  self.quoteCount = 0;
  const int loser = g_selectedCharacter[1 - (self.side & 1)];
  if (TakeCandidate(self, static_cast<int16_t>(kQuotesByOpponent + loser), Rand() % kWeightRange)) return;
  if (TakeCandidate(self, kFallbackQuotes, Rand() % kWeightRange)) return;
  self.quoteCount = 0;
  self.quoteFace[0] = 0;
  self.quoteText[0][0] = '\0';
}
