/*
 * Checks the results scene. For each character it shows a records page, with counters for one
 * difficulty and a ranking, and a card page listing ten cards at a time with their counts. The
 * fixture mounts the scene's pictures, a portrait and scrambled card-name lists. Voska's list sits
 * in datab while a different copy sits in data, so twelve expected names show which archive is
 * read. Tests fill g_scoreData and drive the scene with keys. They then compare the whole text
 * texture with text rendered for the expected page, or sample drawn pictures on screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Scramble.h"
#include "engine/GameState.h"
#include "frontend/ResultListScene.h"
#include "frontend/ScoreData.h"
#include "platform/Faults.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using testsupport::Texel;

constexpr SceneCode kStay = 0x000e;
constexpr SceneCode kToTitle = 0x2202;
// Shown in place of the name of a card never attempted.
const std::string kUnknown = "？？？？？？？？？？？？？？？？";

// Writes one name per line, ended by CR LF, as prefix then i for i from 0, then scrambles it with
// kCardListScramble. Count 2 with prefix "A " gives the plain text A 0, A 1, each line ended by CR
// LF.
std::vector<uint8_t> CardListFile(int count, const std::string& prefix) {
  std::string plain;
  for (int i = 0; i < count; ++i) plain += prefix + std::to_string(i) + "\r\n";
  std::vector<uint8_t> bytes(plain.begin(), plain.end());
  Scramble(bytes.data(), bytes.size(), kCardListScramble);
  return bytes;
}

std::string CardListEntry(const char* key) {
  return std::string("data\\character\\") + key + "\\cardlist.dat";
}

class ResultListSceneTest : public testsupport::FrontEndSceneTest {
 protected:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    // Background, titles and labels, the glyph cells, the character names;
    // the first character's portrait. tovan has 25 cards, voska's list is in
    // the second archive (a stray copy in the first is not read).
    Mount("data", {{"data\\system\\resultlist.dat",
                    testsupport::CodedImageSet({{640, 480}, {256, 256}, {512, 80}, {128, 264}})},
                   {"data\\character\\002.dat", testsupport::CodedImageSet({{512, 512}}, 5)},
                   {CardListEntry("tovan"), CardListFile(25, "Tovan card ")},
                   {CardListEntry("voska"), CardListFile(3, "Stray ")},
                   {CardListEntry("pelka"), CardListFile(150, "Pelka card ")}});
    Mount("datab", {{CardListEntry("voska"), CardListFile(12, "Voska card ")}});
  }

  // Renders the expected text into pixels the size of the texture, for an exact match with the
  // scene's texture. Card pages use one parameter set and the records page another.
  static std::vector<uint32_t> TextOf(Texture* texture, const std::string& text, bool cards) {
    return RenderedText(text, static_cast<int>(TextureWidth(texture)),
                        static_cast<int>(TextureHeight(texture)), cards ? 120 : 255,
                        cards ? 120 : 255, 255, cards ? 640 : 560, cards ? 16 : 8, 40);
  }

  // The expected card page of a character's first difficulty block.
  static std::string CardPage(int character, const std::string& prefix, int count, int page) {
    // Cards always come from difficulty block 0, whatever difficulty the records page shows.
    const ScoreBlock& block = g_scoreData.blocks[character][0];
    std::string text;
    // Page p covers cards 10p to 10p + 9 but stops at count, so 25 cards give page 2 as cards 20
    // to 24, and count 0 gives empty text. A card with no attempts shows kUnknown with 0 and 0.
    for (int i = page * 10; i < page * 10 + 10 && i < count; ++i)
      text += block.cardAttempts[i] != 0
                  ? CardLine(i, prefix + std::to_string(i), block.cardSuccesses[i], block.cardAttempts[i])
                  : CardLine(i, kUnknown, 0, 0);
    return text;
  }
};

TEST_F(ResultListSceneTest, TheRecordsPageShowsTheCountersOfEachDifficulty) {
  // The largest values need five and ten digits; %5u pads shorter numbers to five places and never
  // cuts longer ones.
  const uint32_t counters[4][4] = {{12, 3, 45, 6789}, {1, 0, 0, 0}, {7, 7, 7, 7}, {99999, 2, 3, 3000000000u}};
  for (int d = 0; d < 4; ++d) {
    ScoreBlock& block = g_scoreData.blocks[0][d];
    block.playCount = counters[d][0];
    block.clearCount = counters[d][1];
    block.bestCombo = counters[d][2];
    block.bestComboDamage = counters[d][3];
  }
  auto text = [&](int d) {
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "%5u\\n%5u\\n%5u\\n%5u\\n", counters[d][0], counters[d][1],
                  counters[d][2], counters[d][3]);
    return std::string(buffer);
  };
  ResultListScene scene;
  EXPECT_EQ(TexturePixels(scene.textTexture), TextOf(scene.textTexture, text(0), false));
  const struct {
    uint8_t key;
    int difficulty;
  } moves[] = {{P1_UP, 3}, {P1_UP, 2}, {P2_DOWN, 3}, {P1_DOWN, 0}, {P1_DOWN, 1}};
  for (const auto& m : moves) {
    EXPECT_EQ(Press(scene, {m.key}), kStay);
    EXPECT_EQ(PlayedSounds(), std::vector<int>{39});
    EXPECT_EQ(scene.difficulty, m.difficulty);
    EXPECT_EQ(TexturePixels(scene.textTexture), TextOf(scene.textTexture, text(m.difficulty), false))
        << m.difficulty;
    // The block stays selected in the record.
    EXPECT_EQ(g_scoreData.currentDifficulty, m.difficulty);
  }
}

TEST_F(ResultListSceneTest, LockedCharactersAreSkipped) {
  struct Case {
    const char* what;
    std::vector<int> finals;  // characters whose final ending was seen
    std::vector<std::pair<uint8_t, int>> moves;
  };
  // Characters 0 to 9 wrap under left and right, and locked ones are passed over. With no flags,
  // LEFT from 0 passes 9 down to 6 and lands on 5.
  const Case cases[] = {
      {"6 to 9 locked", {}, {{P1_LEFT, 5}, {P1_RIGHT, 0}, {P1_RIGHT, 1}, {P1_LEFT, 0}}},
      {"6 and 7 locked, 8 open",
       {6, 7},
       {{P1_LEFT, 8}, {P1_LEFT, 5}, {P1_RIGHT, 8}, {P1_RIGHT, 0}}},
      {"all open",
       {0, 1, 2, 3, 4, 5, 6, 7, 8},
       {{P1_LEFT, 9}, {P1_LEFT, 8}, {P1_LEFT, 7}, {P1_LEFT, 6}, {P1_LEFT, 5}, {P1_RIGHT, 6},
        {P1_RIGHT, 7}}},
  };
  for (const Case& c : cases) {
    // A fresh ScoreData for each case, so no flag carries into the next one.
    g_scoreData = ScoreData();
    for (int character : c.finals)
      g_scoreData.SetFlag(static_cast<int16_t>(FLAG_ENDING_FINAL + character));
    ReleaseKeys();
    ResultListScene scene;
    for (const auto& [key, character] : c.moves) {
      Press(scene, {key});
      EXPECT_EQ(scene.character, character) << c.what;
    }
  }
}

TEST_F(ResultListSceneTest, TheCardPageShowsTenCardsAPage) {
  ScoreBlock& block = g_scoreData.blocks[0][0];
  block.cardAttempts[0] = 5;
  block.cardSuccesses[0] = 3;
  block.cardBestBonus[1] = 1234;  // never attempted: no name, but its bonus
  block.cardAttempts[2] = 2;
  block.cardSuccesses[2] = 2;
  block.cardSeen[2] = 1;
  block.cardAttempts[21] = 1;
  g_scoreData.blocks[0][2].cardAttempts[3] = 9;  // other difficulties hold no cards
  ResultListScene scene;
  Press(scene, {P1_DOWN});
  Press(scene, {P1_DOWN});  // the card page ignores the records' difficulty
  // A switches to the card page and stays in the scene.
  EXPECT_EQ(Press(scene, {P1_A}), kStay);
  EXPECT_EQ(scene.cardMode, 1);
  EXPECT_EQ(TexturePixels(scene.textTexture), TextOf(scene.textTexture, CardPage(0, "Tovan card ", 25, 0), true));

  const struct {
    uint8_t key;
    int page;
  } moves[] = {{P1_UP, 2}, {P1_DOWN, 0}, {P1_DOWN, 1}, {P1_DOWN, 2}};
  for (const auto& m : moves) {
    Press(scene, {m.key});
    EXPECT_EQ(scene.page, m.page);
    EXPECT_EQ(TexturePixels(scene.textTexture),
              TextOf(scene.textTexture, CardPage(0, "Tovan card ", 25, m.page), true))
        << m.page;
  }
  // Back to the records and in again: the first page, text and numbers alike.
  Press(scene, {P1_A});
  EXPECT_EQ(scene.cardMode, 0);
  Press(scene, {P2_A});
  EXPECT_EQ(scene.page, 0);
  EXPECT_EQ(TexturePixels(scene.textTexture), TextOf(scene.textTexture, CardPage(0, "Tovan card ", 25, 0), true));

  // A frame is drawn so the card lines can be sampled; the lines are 32 px apart.
  Step(scene);
  // Card 1's bonus digits (blue is the coded row of the glyph picture's digits).
  const int line1 = 32 * 1 + 63;
  // Card 1 was never attempted, yet its 1234 bonus is drawn.
  EXPECT_EQ(Pixel(540 - 19 + 5, line1 + 5) & 0xFF, 45u) << "bonus drawn";
  EXPECT_EQ(At(540, 32 * 2 + 61 + 5), (Texel{2, 5, 149})) << "seen sign of card 2";
  EXPECT_NE(At(540, 32 * 0 + 61 + 5), (Texel{2, 5, 149})) << "card 0 not seen";
  EXPECT_EQ(At(85, 25), (Texel{2, 5, 125})) << "card page title";
}

TEST_F(ResultListSceneTest, ChangingTheCharacterShowsItsOwnCards) {
  g_scoreData.blocks[3][0].cardAttempts[11] = 4;
  g_scoreData.blocks[3][0].cardSuccesses[11] = 1;
  ResultListScene scene;
  Press(scene, {P1_A});
  // Tovan's 25 cards: DOWN from the first page gives page 1.
  Press(scene, {P1_DOWN});
  EXPECT_EQ(scene.page, 1);
  struct Case {
    uint8_t key;
    int character;
    const char* prefix;
    int count;
  };
  // Each change of character resets to page 0 and reloads the names. Character 2 has no list, so
  // it has 0 names.
  const Case cases[] = {
      {P1_RIGHT, 1, "Pelka card ", 150}, {P1_RIGHT, 2, "", 0}, {P1_RIGHT, 3, "Voska card ", 12}};
  for (const Case& c : cases) {
    Press(scene, {c.key});
    EXPECT_EQ(scene.character, c.character);
    EXPECT_EQ(scene.page, 0);
    EXPECT_EQ(scene.cardNames.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(TexturePixels(scene.textTexture),
              TextOf(scene.textTexture, CardPage(c.character, c.prefix, c.count, 0), true));
  }
  // Voska's 12 names make two pages, so UP from 0 wraps to page 1, which holds card 11, the
  // attempted one.
  Press(scene, {P1_UP});
  EXPECT_EQ(scene.page, 1);
  EXPECT_EQ(TexturePixels(scene.textTexture), TextOf(scene.textTexture, CardPage(3, "Voska card ", 12, 1), true));
  // LEFT goes back to character 2; DOWN on its single empty page stays at 0.
  Press(scene, {P1_LEFT});
  Press(scene, {P1_DOWN});
  EXPECT_EQ(scene.page, 0) << "an absent list has one empty page";
  EXPECT_FALSE(HasInk(TexturePixels(scene.textTexture)));
  // The scene writes the current character back into g_scoreData, with the difficulty still 0.
  EXPECT_EQ(g_scoreData.currentCharacter, 2);
  EXPECT_EQ(g_scoreData.currentDifficulty, 0);
}

TEST_F(ResultListSceneTest, TheRecordsFrameShowsTheRanking) {
  ResultListScene scene;
  Step(scene);
  // The fresh ranking: "No.01", NO ENTRY, 10000 at the top.
  const Sample samples[] = {
      {"background", 5, 470, {1, 5, 470}},
      {"records title", 85, 25, {2, 5, 5}},
      {"counter labels", 85, 75, {2, 5, 27}},
      {"character name", 325, 25, {4, 5, 5}},
      {"difficulty name", 470, 25, {2, 174, 29}},
      {"third ranking heading", 305, 205, {2, 125, 77}},
      {"N of No.01", 82, 232, {3, 19 * 13 + 2, 2}},
      {"last digit of 10000", 555, 235, {3, 14, 45}},
      {"date separator", 330, 235, {3, 19 * 12 + 5, 45}},
      {"left of the portrait", 120, 460, {1, 120, 460}},
  };
  ExpectSamples(samples);
  // The portrait is 512 wide and ends at 640, so its left edge is at 128: 120 shows background and
  // 135 does not.
  EXPECT_NE(At(135, 460), (Texel{1, 135, 460})) << "the portrait covers x 128 to 640";
  // B leaves for the title with sound 40.
  EXPECT_EQ(Press(scene, {P1_B}), kToTitle);
  EXPECT_EQ(PlayedSounds(), std::vector<int>{40});
}

TEST_F(ResultListSceneTest, RunsWithoutItsTextTexture) {
  // Every texture creation fails, so the scene has no text texture but must still take keys.
  platform::InjectFault("TextureCreate", -1);
  ResultListScene scene;
  EXPECT_EQ(scene.textTexture, nullptr);
  Press(scene, {P1_A});
  Press(scene, {P1_DOWN});
  Press(scene, {P1_RIGHT});
  // DOWN moved the card page, but the character change from RIGHT reset it to 0, even with no
  // texture.
  EXPECT_EQ(scene.page, 0);
  // Escape still leaves for the title.
  EXPECT_EQ(Step(scene, {DIK_ESCAPE}), kToTitle);
}

}  // namespace
