/*
 * Holds the score record: blocks of counters, card statistics and rankings per character and
 * difficulty, plus the last name entered, a table of win counts, flags and filler bytes. Load and
 * Save both walk the fields through VisitBlock, Load with Reading and Save with Writing, so the
 * file order is defined once. Most accessors work on the block chosen by SelectBlock, while the
 * card accessors always use difficulty 0 of that character. Character and stage unlocks are
 * derived from the ending and stage-seen flags.
 */
#include "frontend/ScoreData.h"

#include <ctime>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/LittleEndian.h"
#include "platform/Files.h"

ScoreData g_scoreData;

namespace {

// "NO ENTRY" in the name grid's alphabet.
constexpr uint8_t kNoEntryName[8] = {13, 14, kBlankGlyph, 4, 13, 19, 17, 24};
constexpr int kOldCharacterSlots = 10;
constexpr int kHighestStage = 10;
constexpr const char* kScoreSaveFailure = "\"score.dat\" could not be saved";

template <typename Fields>
void VisitRankingEntry(RankingEntry& entry, Fields&& fields) {
  fields.Array(entry.name);
  fields.Value(entry.month);
  fields.Value(entry.day);
  fields.Array(entry.unused);
  fields.Value(entry.score);
}

// The block's fields in file order, for the reader and the writer alike.
template <typename Fields>
void VisitBlock(ScoreBlock& block, Fields&& fields) {
  fields.Value(block.playCount);
  fields.Value(block.clearCount);
  fields.Value(block.bestCombo);
  fields.Value(block.bestComboDamage);
  fields.Array(block.cardBestBonus);
  fields.Array(block.cardSuccesses);
  fields.Array(block.cardAttempts);
  fields.Array(block.cardSeen);
  fields.Value(block.bestStage);
  fields.Array(block.unused);
  for (RankingEntry& entry : block.ranking) VisitRankingEntry(entry, fields);
}

// These adapters give the reader and the writer the same Value and Array calls, so VisitBlock
// serves both.
struct Reading {
  FieldReader& reader;
  template <typename T>
  void Value(T& value) { reader.Read(value); }
  template <typename T, size_t N>
  void Array(T (&values)[N]) { reader.ReadArray(values); }
};

struct Writing {
  FieldWriter& writer;
  template <typename T>
  void Value(const T& value) { writer.Write(value); }
  template <typename T, size_t N>
  void Array(const T (&values)[N]) { writer.WriteArray(values); }
};

bool ValidCard(uint8_t card) { return card < kCardCount; }

}  // namespace

// With the default ranking (10000, 9000, ...), a score of 9500 shifts every lower entry down one
// place and stops at place 1, because 10000 is not below it. The lowest entry drops off. A score
// equal to an existing one ranks below it. The new entry gets today's date, or 1/1 when localtime
// fails, and a blank name.
uint8_t ScoreBlock::InsertRanking(uint32_t score) {
  if (score <= ranking[kRankingEntries - 1].score) return kNotRanked;
  int k = kRankingEntries - 1;
  while (k > 0 && ranking[k - 1].score < score) {
    ranking[k] = ranking[k - 1];
    --k;
  }
  std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  RankingEntry& entry = ranking[k];
  entry.month = local ? static_cast<uint8_t>(local->tm_mon + 1) : 1;
  entry.day = local ? static_cast<uint8_t>(local->tm_mday) : 1;
  entry.score = score;
  for (uint8_t& glyph : entry.name) glyph = kBlankGlyph;
  return static_cast<uint8_t>(k);
}

// The defaults are every ranking name NO ENTRY, scores falling from 10000 by 1000 per place, and
// every win count 10.
ScoreData::ScoreData() : winCounts{}, lastName{}, flags{}, filler{} {
  for (auto& character : blocks)
    for (ScoreBlock& block : character)
      for (int k = 0; k < kRankingEntries; ++k) {
        for (int i = 0; i < 8; ++i) block.ranking[k].name[i] = kNoEntryName[i];
        block.ranking[k].score = static_cast<uint32_t>(10000 - 1000 * k);
      }
  for (auto& row : winCounts)
    for (uint32_t& count : row) count = 10;
  for (uint8_t& glyph : lastName) glyph = kBlankGlyph;
}

void ScoreData::Load() {
  auto file = platform::File::Open(kScoreFileName, platform::OpenMode::ReadExisting);
  // Without a file, the defaults from the constructor remain.
  if (!file) return;
  // The older layout had room for ten characters; its files are far smaller.
  bool old = file->Size() <= kOldScoreLayoutLimit;
  std::vector<uint8_t> bytes(old ? kOldScoreFileSize : kScoreFileSize);
  // The buffer is cut to the bytes actually read.
  bytes.resize(file->Read(bytes.data(), bytes.size()));
  file.reset();

  FieldReader reader(bytes.data(), bytes.size());
  Reading reading{reader};
  // An old file fills only the first ten characters' blocks and a 10 by 10 corner of winCounts;
  // everything else keeps its value.
  int slots = old ? kOldCharacterSlots : kScoreCharacterSlots;
  for (int c = 0; c < slots; ++c)
    for (ScoreBlock& block : blocks[c]) VisitBlock(block, reading);
  reader.ReadArray(lastName);
  // Counts are read one at a time because the old rows are shorter than winCounts' rows.
  for (int winner = 0; winner < slots; ++winner)
    for (int loser = 0; loser < slots; ++loser) reader.Read(winCounts[winner][loser]);
  reader.ReadArray(flags);
  reader.ReadArray(filler);

  // The start-stage choice and the records trust the best stage to be a stage.
  for (auto& character : blocks)
    for (ScoreBlock& block : character)
      if (block.bestStage < 0 || block.bestStage > kHighestStage) block.bestStage = 0;
}

void ScoreData::Save() {
  // A read-only record is the player's choice and is left as it is, without
  // a word. A record that cannot be written draws nothing from the
  // generator: its new version is started before the filler is renewed.
  if (platform::IsReadOnlyFile(kScoreFileName)) return;
  auto pending = platform::PendingFile::Create(kScoreFileName);
  if (!pending) {
    LogError(kScoreSaveFailure);
    return;
  }

  // A filler byte changes only when Rand() returns under 4096.
  for (uint8_t& byte : filler)
    if (Rand() < 4096) byte = static_cast<uint8_t>(Rand());

  FieldWriter writer;
  Writing writing{writer};
  for (auto& character : blocks)
    for (ScoreBlock& block : character) VisitBlock(block, writing);
  writer.WriteArray(lastName);
  // Every row is always written in full, so an old-layout file is saved in the current layout.
  for (auto& row : winCounts) writer.WriteArray(row);
  writer.WriteArray(flags);
  writer.WriteArray(filler);
  // Commit is only tried after a complete write.
  if (!pending->Write(writer.Bytes().data(), writer.Bytes().size()) || !pending->Commit())
    LogError(kScoreSaveFailure);
}

// Out-of-range values leave the previous selection in place.
void ScoreData::SelectBlock(int8_t character, int8_t difficulty) {
  if (character < 0 || character >= kScoreCharacterSlots) return;
  if (difficulty < 0 || difficulty >= kScoreDifficulties) return;
  currentCharacter = character;
  currentDifficulty = difficulty;
}

ScoreBlock& ScoreData::CurrentBlock() {
  // The two fields are open to the battle's accessors; never index past them.
  int character = currentCharacter >= 0 && currentCharacter < kScoreCharacterSlots ? currentCharacter : 0;
  int difficulty = currentDifficulty >= 0 && currentDifficulty < kScoreDifficulties ? currentDifficulty : 0;
  return blocks[character][difficulty];
}

uint32_t ScoreData::RankingScore(int place) {
  return place >= 0 && place < kRankingEntries ? CurrentBlock().ranking[place].score : 0;
}

// Card statistics always use difficulty 0, the block that the records scene shows on its
// skill-card page.
ScoreBlock& ScoreData::CardBlock() {
  int character = currentCharacter >= 0 && currentCharacter < kScoreCharacterSlots ? currentCharacter : 0;
  return blocks[character][0];
}

void ScoreData::CountPlay() { ++CurrentBlock().playCount; }
void ScoreData::CountClear() { ++CurrentBlock().clearCount; }

void ScoreData::RecordStageReached(int8_t stage) {
  ScoreBlock& block = CurrentBlock();
  if (stage > block.bestStage) block.bestStage = stage;
}

int8_t ScoreData::BestStage() { return CurrentBlock().bestStage; }

void ScoreData::CopyLastNameToEntry(int entry) {
  if (entry < 0 || entry >= kRankingEntries) return;
  for (int i = 0; i < 8; ++i) CurrentBlock().ranking[entry].name[i] = lastName[i];
}

void ScoreData::CopyEntryNameToLast(int entry) {
  if (entry < 0 || entry >= kRankingEntries) return;
  for (int i = 0; i < 8; ++i) lastName[i] = CurrentBlock().ranking[entry].name[i];
}

void ScoreData::SetFlag(int16_t n) {
  // Flag n is bit n % 8 of byte n / 8, so flag 13 is bit 5 of byte 1.
  if (n >= 0 && n < kFlagCount) flags[n / 8] = static_cast<uint8_t>(flags[n / 8] | (1u << (n % 8)));
}

void ScoreData::ClearFlag(int16_t n) {
  if (n >= 0 && n < kFlagCount) flags[n / 8] = static_cast<uint8_t>(flags[n / 8] & ~(1u << (n % 8)));
}

int ScoreData::TestFlag(int16_t n) const {
  if (n < 0 || n >= kFlagCount) return 0;
  return (flags[n / 8] >> (n % 8)) & 1;
}

void ScoreData::CountWin(int winner, int loser) {
  if (winner < 0 || winner >= kScoreCharacterSlots || loser < 0 || loser >= kScoreCharacterSlots)
    return;
  ++winCounts[winner][loser];
}

bool ScoreData::CharacterUnlocked(int character) { return IsCharacterUnlocked(character, false); }

void ScoreData::MarkStageSeen(int stageId) { SetFlag(static_cast<int16_t>(FLAG_STAGE_SEEN + stageId)); }

void ScoreData::SetCardBestBonus(uint8_t card, uint32_t value) {
  if (ValidCard(card)) CardBlock().cardBestBonus[card] = value;
}
uint32_t ScoreData::CardBestBonus(uint8_t card) {
  return ValidCard(card) ? CardBlock().cardBestBonus[card] : 0;
}
void ScoreData::CountCardSuccess(uint8_t card) {
  if (ValidCard(card)) ++CardBlock().cardSuccesses[card];
}
uint16_t ScoreData::CardSuccesses(uint8_t card) {
  return ValidCard(card) ? CardBlock().cardSuccesses[card] : 0;
}
void ScoreData::CountCardAttempt(uint8_t card) {
  if (ValidCard(card)) ++CardBlock().cardAttempts[card];
}
uint16_t ScoreData::CardAttempts(uint8_t card) {
  return ValidCard(card) ? CardBlock().cardAttempts[card] : 0;
}
void ScoreData::SetCardSeen(uint8_t card) {
  if (ValidCard(card)) CardBlock().cardSeen[card] = 1;
}

void ScoreData::SetBestCombo(uint32_t hits) { CurrentBlock().bestCombo = hits; }
uint32_t ScoreData::BestCombo() { return CurrentBlock().bestCombo; }
void ScoreData::SetBestComboDamage(uint32_t damage) { CurrentBlock().bestComboDamage = damage; }
uint32_t ScoreData::BestComboDamage() { return CurrentBlock().bestComboDamage; }

namespace {

// Which endings open a character: any of the chosen endings of each listed
// character, needed of all of them or of any one.
enum : uint8_t { ENDING_STAGE8 = 1, ENDING_STAGE9 = 2, ENDING_FINAL = 4, ENDING_ANY = 7 };

// The endings mask applies to every character whose bit is set in characters.
struct UnlockRule {
  uint8_t endings;
  uint16_t characters;  // bit c: character c
  bool needsAll;
};

struct CharacterUnlock {
  int character;
  UnlockRule story;
  UnlockRule other;
};

constexpr uint16_t kFirstSix = 0x3F;  // characters 0..5
constexpr UnlockRule kNever{0, 0, false};

// Characters not listed here are always unlocked. 0xC0 means characters 6 and 7 and 0x100 means
// character 8, so character 8's story rule needs the final ending of both 6 and 7. Character 10
// never opens in story mode.
constexpr CharacterUnlock kUnlocks[] = {
    {6, {ENDING_FINAL, kFirstSix, true}, {ENDING_ANY, 0x23, false}},               // 0, 1, 5
    {7, {ENDING_FINAL, kFirstSix, true}, {ENDING_ANY, 0x14, false}},               // 2, 4
    {8, {ENDING_FINAL, 0xC0, true}, {ENDING_STAGE9 | ENDING_FINAL, kFirstSix, false}},
    {9, {ENDING_FINAL, 0x100, true}, {ENDING_FINAL, kFirstSix, false}},
    {10, kNever, {ENDING_FINAL, kFirstSix, false}},
};

// Each ending kind has a run of flags indexed by character, so character 3's final ending is
// FLAG_ENDING_FINAL + 3.
bool HasEnding(int character, uint8_t endings) {
  constexpr struct {
    uint8_t bit;
    int base;
  } kEndingFlags[] = {
      {ENDING_STAGE8, FLAG_ENDING_STAGE8},
      {ENDING_STAGE9, FLAG_ENDING_STAGE9},
      {ENDING_FINAL, FLAG_ENDING_FINAL},
  };
  for (const auto& ending : kEndingFlags)
    if ((endings & ending.bit) && g_scoreData.TestFlag(static_cast<int16_t>(ending.base + character)))
      return true;
  return false;
}

bool RuleHolds(const UnlockRule& rule) {
  bool any = false;
  bool all = true;
  for (int c = 0; c < 16; ++c) {
    if (!(rule.characters & (1u << c))) continue;
    bool has = HasEnding(c, rule.endings);
    any = any || has;
    all = all && has;
  }
  // A needs-all rule with no characters never holds.
  return rule.needsAll ? (rule.characters != 0 && all) : any;
}

}  // namespace

bool IsCharacterUnlocked(int character, bool storyMode) {
  for (const CharacterUnlock& unlock : kUnlocks)
    if (unlock.character == character) return RuleHolds(storyMode ? unlock.story : unlock.other);
  return true;
}

// Only stages whose last digit is 6 to 9 need their seen flag: stage 17 checks FLAG_STAGE_SEEN +
// 17, while stage 14 is always open. A flag number past the flags counts as not seen.
bool IsStageUnlocked(int stage) {
  int lastDigit = stage % 10;
  if (lastDigit < 6 || lastDigit > 9) return true;
  int flag = FLAG_STAGE_SEEN + stage;
  return flag < kFlagCount && g_scoreData.TestFlag(static_cast<int16_t>(flag)) != 0;
}
