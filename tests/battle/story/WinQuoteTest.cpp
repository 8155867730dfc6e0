/*
 * Checks how PickWinQuote picks a winner's quote. Each case parses a script into the winner, sets
 * both selected characters, then checks the quote count, texts and faces. A second test checks
 * that long lines are cut at 199 bytes without splitting a double-byte character.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "battle/story/WinQuote.h"
#include "engine/GameState.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestFighterPair;

struct QuoteCase {
  const char* name;
  std::string script;
  int side;  // the winner
  // Indexed by side. The winner reads block 200 plus the loser's character: side 0 with {0, 3}
  // reads B203, side 1 with {5, 3} reads B205. B300 serves as the fallback.
  uint8_t characters[2];
  int count;
  const char* first;
  int firstFace;
  const char* second;  // when count is 2
  int secondFace;
};

TEST(WinQuote, TheWinnerPicksByWeightFromTheLosersBlockElseTheFallback) {
  const QuoteCase cases[] = {
      {"weight 256: always, with its own second line",
       R"s(B203 V256 P(嬉)"won" P(余)"and more" V0 P"never" B300 V256 P"fallback")s", 0, {0, 3}, 2, "won", 2,
       "and more", 3},
      {"weight 0: the fallback block decides",
       R"s(B203 V0 P(嬉)"never" B300 V256 P(怒)"fallback")s", 0, {0, 3}, 1, "fallback", 4, nullptr, 0},
      {"side 1 picks by player 1's character",
       R"s(B205 V256 P(決)"over five" B203 V256 P"over three")s", 1, {5, 3}, 1, "over five", 1, nullptr, 0},
      {"the other's line is no second line",
       R"s(B203 V256 N"first" E(普)"not mine")s", 0, {0, 3}, 1, "first", -1, nullptr, 0},
      {"a weight with no line after it takes nothing",
       R"s(B203 V256 B300 V256 P(汗)"fallback")s", 0, {0, 3}, 1, "fallback", 5, nullptr, 0},
      {"an entry without text reads as empty", R"s(B203 V256 P(驚))s", 0, {0, 3}, 1, "", 7, nullptr, 0},
      {"no quote anywhere: one empty line, none counted", "B300 V0 P\"never\"", 0, {0, 3}, 0, "", 0, nullptr,
       0},
  };
  for (const QuoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    FighterTestScope scope;
    TestFighterPair pair;
    TestFighter& winner = c.side == 0 ? pair.p1 : pair.p2;
    winner.script.Parse(c.script.data(), c.script.size());
    g_selectedCharacter[0] = c.characters[0];
    g_selectedCharacter[1] = c.characters[1];
    // Preset to 9, so that a case expecting face 0 proves the pick wrote it.
    winner.quoteFace[0] = 9;
    PickWinQuote(winner);
    EXPECT_EQ(winner.quoteCount, c.count);
    EXPECT_STREQ(winner.quoteText[0], c.first);
    EXPECT_EQ(winner.quoteFace[0], c.firstFace);
    // The second line is only checked when two lines were picked.
    if (c.count == 2) {
      EXPECT_STREQ(winner.quoteText[1], c.second);
      EXPECT_EQ(winner.quoteFace[1], c.secondFace);
    }
  }
}

// A quote holds 199 bytes: a longer line is cut there, or one byte earlier
// where a double-byte character would be split.
TEST(WinQuote, ALongLineIsCutWithoutSplittingACharacter) {
  // Two bytes treated as one character. With 197 letters before it, the pair ends at byte 199 and
  // is kept. With 198 letters it would cross byte 199, so the cut falls at 198.
  const std::string pair = "\x82\xa0";
  struct Case {
    std::string text;
    size_t kept;
  };
  const Case cases[] = {
      {std::string(197, 'a') + pair + "tail", 199},
      {std::string(198, 'a') + pair + "tail", 198},
      {std::string(250, 'a'), 199},
  };
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair_;
    const std::string script = "B200 V256 P\"" + c.text + "\"";
    pair_.p1.script.Parse(script.data(), script.size());
    // Player 2 is the loser here, and its character 0 selects block B200.
    g_selectedCharacter[1] = 0;
    PickWinQuote(pair_.p1);
    EXPECT_EQ(std::string_view(pair_.p1.quoteText[0]), std::string_view(c.text).substr(0, c.kept));
  }
}

}  // namespace
