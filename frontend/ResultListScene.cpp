/*
 * Shows the title menu's records for one character at a time, switching between a records page and
 * a paged skill-card list. Choosing a character loads its portrait and card names. RenderRecords
 * and RenderCardList print the score record's figures into textTexture once per change, and every
 * frame copies that texture onto the screen. Both Render calls also select a block in g_scoreData
 * and keep a pointer to it in block, which the draw methods read. Update draws the frame before it
 * acts on the presses, so any change shows from the next frame.
 */
#include "frontend/ResultListScene.h"

#include <cstdio>

#include "engine/GameState.h"
#include "engine/text/TextRenderer.h"
#include "frontend/CardList.h"
#include "frontend/GlyphDrawing.h"
#include "frontend/SceneFrame.h"
#include "frontend/SystemSounds.h"
#include "frontend/TextTexture.h"

namespace {

constexpr SceneCode kStay = SCENE_RESULT_LIST;
constexpr SceneCode kToTitle = 0x2202;

constexpr int kGlyphPicture = 2;
constexpr int kNamePicture = 3;
constexpr size_t kCardNameBytes = 59;
constexpr const char* kUnknownCard = "？？？？？？？？？？？？？？？？";

constexpr TextStyle kRecordsStyle{255, 255, 255, 560, 8, 40};
constexpr TextStyle kCardStyle{120, 120, 255, 640, 16, 40};

constexpr Colour kBonusColour = 0xFF8080FF;
constexpr Colour kPortraitColour = GreyColour(255, 128);

// The longest prefix of at most `limit` bytes that splits no double-byte
// character.
std::string CutName(const std::string& name, size_t limit) {
  // WholeCharsPrefix gives a byte count of at most `limit`, so a name shorter than the limit comes
  // back whole.
  return name.substr(0, TextRenderer::WholeCharsPrefix(name, limit));
}

}  // namespace

// The card number is shown from 1. Card 4 with 3 successes in 12 attempts gives " No.005", the
// name padded with spaces to 59 bytes, then "003/012". Because the name is cut to 59 bytes first,
// %-59s always pads to the same width and the counts line up in one column.
std::string CardLine(int card, const std::string& name, uint16_t successes, uint16_t attempts) {
  char line[160];
  std::snprintf(line, sizeof(line), " No.%03d  %-59s %03d/%03d\\n", card + 1,
                CutName(name, kCardNameBytes).c_str(), successes, attempts);
  return line;
}

// The unlocked flags use the story rule and are worked out only here, so they stay fixed while the
// scene is open. The first page and its records are ready before the first Update.
ResultListScene::ResultListScene() : images(std::make_unique<ImageSet>()) {
  images->Create(4);
  images->Load("data\\system\\resultlist.dat", "data");
  textTexture = CreateTextTexture(1024, 512);
  for (int c = 0; c < kShownCharacters; ++c) unlocked[c] = IsCharacterUnlocked(c, true) ? 1 : 0;
  LoadCharacterPage();
  RenderRecords();
}

ResultListScene::~ResultListScene() {
  ClearCardList();
  ReleaseTexture(textTexture);
}

// Character 3 reads "data\character\032.dat". The previous portrait set is freed when it is
// replaced, and the card names are read again from the character's key and mount.
void ResultListScene::LoadCharacterPage() {
  char path[64];
  std::snprintf(path, sizeof(path), "data\\character\\%02d2.dat", character);
  portrait = std::make_unique<ImageSet>();
  portrait->Create(1);
  portrait->Load(path, "data");
  LoadCardList(g_characterKeys[character], CardListMount(character));
}

void ResultListScene::LoadCardList(const char* key, const char* mountName) {
  ClearCardList();
  cardNames = ReadCardList(key, mountName);
}

void ResultListScene::ClearCardList() { cardNames.clear(); }

// %5u pads each counter to five columns, so 42 prints as "   42" and the four lines right-align.
// Values over 99999 take more columns.
void ResultListScene::RenderRecords() {
  g_scoreData.SelectBlock(character, difficulty);
  block = &g_scoreData.CurrentBlock();
  char text[128];
  // The counters are unsigned in the record.
  std::snprintf(text, sizeof(text), "%5u\\n%5u\\n%5u\\n%5u\\n", block->playCount,
                block->clearCount, block->bestCombo, block->bestComboDamage);
  RenderTextTexture(textTexture, text, kRecordsStyle);
}

void ResultListScene::RenderCardList() {
  // Card statistics live in the character's first difficulty.
  g_scoreData.SelectBlock(character, 0);
  block = &g_scoreData.CurrentBlock();
  std::string text;
  // Page 2 starts at card 20 and ends at card 29 or at the end of the list. A card with no
  // attempts shows the unknown name and 000/000, whatever its success count.
  const int first = kCardsPerPage * page;
  for (int i = first; i < first + kCardsPerPage && i < static_cast<int>(cardNames.size()); ++i) {
    const uint16_t attempts = block->cardAttempts[i];
    text += attempts != 0 ? CardLine(i, cardNames[i], block->cardSuccesses[i], attempts)
                          : CardLine(i, kUnknownCard, 0, 0);
  }
  RenderTextTexture(textTexture, text, kCardStyle);
}

int ResultListScene::LastPage() const {
  const int count = static_cast<int>(cardNames.size());
  // With 25 names, (25 - 1) / 10 = 2, so pages 0 to 2. An empty list still gives page 0, so the
  // modulo in Update never divides by zero.
  return count == 0 ? 0 : (count - 1) / kCardsPerPage;
}

// Locked characters from 6 on are skipped: downwards as far as 5, upwards
// past 9 back to 0.
void ResultListScene::ChangeCharacter(int direction) {
  PlaySystemSound(SOUND_CURSOR);
  // Going down from 0 wraps to 9. Each locked character from 9 down to 6 then steps one lower, so
  // if 9 and 8 are locked the cursor lands on 7. The descending loop lets these steps chain.
  int c = character;
  if (direction < 0) {
    c = c == 0 ? kShownCharacters - 1 : c - 1;
    for (int skip = 9; skip >= 6; --skip)
      if (c == skip && !unlocked[skip]) c = skip - 1;
  } else {
    // Going up from 5 to a locked 6 steps to 7, and so on. A locked 9 becomes 10, which wraps to
    // 0.
    ++c;
    for (int skip = 6; skip <= 9; ++skip)
      if (c == skip && !unlocked[skip]) c = skip + 1;
    if (c > kShownCharacters - 1) c = 0;
  }
  character = static_cast<int8_t>(c);
  LoadCharacterPage();
}

SceneCode ResultListScene::Update() {
  presses = ReadMenuPresses();
  Render();
  PresentFrame();

  if (cardMode == 0) {
    if (presses.vertical != 0) {
      PlaySystemSound(SOUND_CURSOR);
      // Adding 4 keeps the sum non-negative, so moving up from difficulty 0 gives (0 - 1 + 4) % 4
      // = 3.
      difficulty = static_cast<int8_t>((difficulty + presses.vertical + 4) % 4);
      RenderRecords();
    }
    if (presses.horizontal != 0) {
      ChangeCharacter(presses.horizontal);
      RenderRecords();
    }
  } else {
    if (presses.vertical != 0) {
      PlaySystemSound(SOUND_CURSOR);
      const int pages = LastPage() + 1;
      // With 3 pages, moving up from page 0 gives (0 - 1 + 3) % 3 = 2.
      page = static_cast<int16_t>((page + presses.vertical + pages) % pages);
      RenderCardList();
    }
    if (presses.horizontal != 0) {
      ChangeCharacter(presses.horizontal);
      // The new character's list may be shorter, so the page goes back to the first one.
      page = 0;
      RenderCardList();
    }
  }

  if (presses.confirm) {
    PlaySystemSound(SOUND_CONFIRM);
    if (cardMode == 0) {
      // The skill-card page always opens on its first page.
      page = 0;
      RenderCardList();
      cardMode = 1;
    } else {
      cardMode = 0;
      RenderRecords();
    }
  }
  // Cancel is checked after confirm, so if both are pressed in one frame the page switches and the
  // scene still leaves.
  if (presses.cancel) {
    PlaySystemSound(SOUND_CANCEL);
    return kToTitle;
  }
  return kStay;
}

void ResultListScene::DrawCharacterName() {
  // Picture 3 stacks the character names in 24-pixel rows.
  DrawInto(*images, kNamePicture, Rect{0, 24 * character, 128, 24 * character + 24}, 320, 20, 448,
           44, kWhite);
}

void ResultListScene::DrawRecordsPage() {
  ImageSet& pictures = *images;
  DrawInto(pictures, 1, Rect{0, 24, 120, 120}, 80, 72, 200, 168, kWhite);
  DrawTextTexture(textTexture, Rect{0, 0, 240, 240}, Rect{200, 74, 440, 314}, kOutlineOffsets,
                  kBlack, kWhite);
  DrawInto(pictures, 1, Rect{0, 0, 240, 24}, 80, 20, 320, 44, kWhite);
  DrawCharacterName();
  // The difficulty labels sit in 24-pixel rows of picture 1, starting under its first row.
  DrawInto(pictures, 1, Rect{168, 24 + 24 * difficulty, 240, 48 + 24 * difficulty}, 464, 20, 536,
           44, kWhite);
  const int headingX[4] = {80, 160, 300, 500};
  for (int j = 0; j < 4; ++j)
    DrawInto(pictures, 1, Rect{120, 24 + 24 * j, 168, 48 + 24 * j}, headingX[j], 200,
             headingX[j] + 48, 224, kWhite);

  // The ranking is read from the block that RenderRecords selected for the shown difficulty.
  for (int i = 0; i < kRankingEntries; ++i)
    DrawRankingLine(pictures, kGlyphPicture, 230.0f + 20 * i, kWhite, i, block->ranking[i]);
}

// The figures here come from the block that RenderCardList selected, which is difficulty 0. The
// rows are 32 pixels apart; the stripes are drawn additively and the bonus digits in the bonus
// colour.
void ResultListScene::DrawCardPage() {
  ImageSet& pictures = *images;
  ImageSet::SetBlendMode(BLEND_ADD_ALPHA);
  for (int r = 0; r < kCardsPerPage; ++r)
    DrawInto(pictures, 1, Rect{128, 67, 130, 77}, 10, 32 * r + 70, 630, 32 * r + 80, kWhite);
  ImageSet::SetBlendMode(BLEND_ALPHA);

  const int first = kCardsPerPage * page;
  for (int q = 0; q < kCardsPerPage && first + q < static_cast<int>(cardNames.size()); ++q) {
    const int i = first + q;
    DrawGlyphNumber(pictures, kGlyphPicture, 540, 32.0f * q + 63, kBonusColour,
                    block->cardBestBonus[i], 0);
    if (block->cardSeen[i] != 0)
      DrawInto(pictures, 1, Rect{0, 144, 24, 168}, 535, 32 * q + 61, 559, 32 * q + 85, kWhite);
  }
  DrawTextTexture(textTexture, Rect{0, 0, 620, 320}, Rect{10, 62, 630, 382}, kOutlineOffsets,
                  kBlack, kWhite);
  DrawInto(pictures, 1, Rect{0, 120, 240, 144}, 80, 20, 320, 44, kWhite);
  DrawCharacterName();
}

void ResultListScene::Render() {
  if (!BeginPictureFrame(*images)) return;

  // The portrait faces the other way, over the right of the screen.
  Quad quad = Quad::FromCoords(0, 0, 512, 512);
  // Scaling by -1 about x = 256 mirrors the 0 to 512 square onto itself. The shift by 128 then
  // places it over x 128 to 640.
  quad.ScaleAbout(256, 0, 0, -1, 1, 1);
  quad.Translate(128, 0, 0);
  portrait->DrawQuad(0, quad, Rect{0, 0, 512, 512}, kPortraitColour);

  if (cardMode == 0) {
    DrawRecordsPage();
  } else {
    DrawCardPage();
  }
  EndFrame();
}
