// A fighter's story blocks and its story opponents' card names, written from
// its story's opponents as its class meets them.
#include <cstdio>
#include <string>

#include "battle/story/StoryCards.h"
#include "data/fighters/PlaceholderFighter.h"
#include "engine/GameState.h"

namespace {

// An entry is a kind, a number and an optional text. Spoken lines carry a face, narration carries
// -1, and a command carries its value with no text.
ScenarioSourceEntry Self(int16_t face, std::string text) { return {SCE_LINE_SELF, face, std::move(text)}; }
ScenarioSourceEntry Other(int16_t face, std::string text) { return {SCE_LINE_OTHER, face, std::move(text)}; }
ScenarioSourceEntry Narration(std::string text) { return {SCE_NARRATION, -1, std::move(text)}; }
ScenarioSourceEntry Command(uint8_t kind, int16_t value) { return {kind, value, std::nullopt}; }

// Stage intros take blocks 100..106 for stages 1..7, the ending intros 107..109, and the quotes
// 200 plus the opponent's character index.
constexpr int16_t kFirstIntro = 100;
constexpr int16_t kFirstEndingIntro = 107;
constexpr int16_t kEndingMusic = 41;
constexpr int16_t kQuotesByOpponent = 200;

// Tag("Berrit", 3, "ready") gives "Berrit (stage 3, ready)".
std::string Tag(const char* who, int stage, const char* part) {
  return std::string(who) + " (stage " + std::to_string(stage) + ", " + part + ")";
}

// The key's first character is shifted from the lowercase range to the uppercase one, so a key
// starting with 'b' gives 'B'.
std::string Name(int character) {
  std::string name = kCharacterKeys[character];
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

void AddStage(std::vector<ScenarioSourceBlock>& blocks, const PlaceholderFighter& fighter, int stage) {
  // stage counts from 1, so both lists are read at stage - 1; the only caller passes 1..7.
  const StoryStageBlocks& b = fighter.storyBlocks[stage - 1];
  const std::string them = Name((*fighter.storyOpponents)[stage - 1]);
  const std::string name = Name(fighter.character);
  // self points into name, which lives until the function returns, so it stays valid for every Tag
  // call below.
  const char* self = name.c_str();
  // The intro's two commands run unseen under the title: the stage's music,
  // and the title card.
  blocks.push_back({static_cast<int16_t>(kFirstIntro + stage - 1),
                    {Command(SCE_PLAY_BGM, static_cast<int16_t>(stage)), Command(SCE_SET_F, 1)}});
  // The first line of each stage comes in three steps.
  if (b.first >= 0)
    blocks.push_back({b.first,
                      {Command(SCE_SET_R, 5),
                       Self(FACE_NORMAL, Tag(self, stage, "arrival") + "\\nA second line.\\nA third line."),
                       Other(FACE_COMPOSED, Tag(them.c_str(), stage, "greeting")),
                       Self(FACE_DETERMINED, Tag(self, stage, "challenge"))}});
  // The intro is added for every stage, but each of the four dialogue blocks only when the stage
  // gives it a number; -1 leaves it out.
  if (b.second >= 0)
    blocks.push_back({b.second,
                      {Other(FACE_ANGRY, Tag(them.c_str(), stage, "after the leap")),
                       Self(FACE_DETERMINED, Tag(self, stage, "ready"))}});
  if (b.third >= 0)
    blocks.push_back({b.third,
                      {Narration(Tag("Narration", stage, "another place")),
                       Other(FACE_SURPRISED, Tag(them.c_str(), stage, "in the new place"))}});
  // The leaving line has face -1, the same value narration uses.
  if (b.closing >= 0)
    blocks.push_back({b.closing,
                      {Self(FACE_HAPPY, Tag(self, stage, "after the win")),
                       Other(FACE_BEATEN, Tag(them.c_str(), stage, "beaten")),
                       Self(-1, Tag(self, stage, "leaving"))}});
}

void AddEndings(std::vector<ScenarioSourceBlock>& blocks, const char* self) {
  // The three ending intros, 107..109, each set F to 0 and start music 41.
  for (int16_t ending = 0; ending < 3; ++ending)
    blocks.push_back({static_cast<int16_t>(kFirstEndingIntro + ending),
                      {Command(SCE_SET_F, 0), Command(SCE_PLAY_BGM, kEndingMusic)}});
  // The pages have fixed block numbers 20..24, so every fighter writes the same five pages and
  // differs only in its name on the second line.
  const struct {
    int16_t block;
    const char* text;
  } kPages[] = {
      {20, "Ending 8: the road ends early."},
      {21, "Ending 9: the road ends one stage later."},
      {22, "Final ending, first picture."},
      {23, "Final ending, second picture."},
      {24, "Final ending, last picture."},
  };
  for (const auto& page : kPages)
    blocks.push_back({page.block, {Narration(page.text), Self(FACE_HAPPY, std::string(self) + " (ending)")}});
}

// Against each opponent: a two-line quote and a one-line quote, weighted to
// fill the whole chance.
void AddQuotes(std::vector<ScenarioSourceBlock>& blocks, const std::string& self) {
  // There is one block per character index, the fighter's own included, so the quotes run from 200
  // to 200 + kCharacterCount - 1.
  for (int character = 0; character < kCharacterCount; ++character) {
    const std::string them = Name(character);
    // V is set to 160 before the two-line quote and to 96 before the one-line quote, and 160 + 96
    // = 256.
    blocks.push_back({static_cast<int16_t>(kQuotesByOpponent + character),
                      {Command(SCE_SET_V, 160), Self(FACE_HAPPY, self + " wins over " + them + ", first line."),
                       Self(FACE_COMPOSED, self + " wins over " + them + ", second line."),
                       Command(SCE_SET_V, 96), Self(FACE_DETERMINED, self + " wins over " + them + ".")}});
  }
}

}  // namespace

std::vector<ScenarioSourceBlock> PlaceholderStoryBlocks(const PlaceholderFighter& fighter) {
  std::vector<ScenarioSourceBlock> blocks;
  // A fighter without story opponents gets no blocks, and likewise no card names below.
  if (!fighter.storyOpponents) return blocks;
  // Stages are added in order, so each stage's intro comes before its dialogue, with the endings
  // and the quotes after all seven.
  for (int stage = 1; stage <= 7; ++stage) AddStage(blocks, fighter, stage);
  const std::string name = Name(fighter.character);
  AddEndings(blocks, name.c_str());
  AddQuotes(blocks, name);
  return blocks;
}

// Card rounds are numbered through the run, stage by stage, as the records
// count them.
std::vector<std::string> PlaceholderStoryCardNames(const PlaceholderFighter& fighter) {
  constexpr const char* kDifficulties[4] = {"Easy", "Normal", "Hard", "Extreme"};
  std::vector<std::string> names;
  if (!fighter.storyOpponents) return names;
  // card counts rounds through all seven stages, while k restarts at 0 for each stage.
  int card = 0;
  for (int stage = 0; stage < 7; ++stage) {
    const StoryCardStage& rounds = kStoryCardLayout.stages[static_cast<size_t>(stage)];
    // The raw key is used here, not capitalised as Name does.
    const char* opponent = kCharacterKeys[(*fighter.storyOpponents)[static_cast<size_t>(stage)]];
    int k = 0;
    for (int round = 0; round < rounds.count; ++round) {
      // Rounds of kind 0 are skipped and take no number, either in the run or in the stage.
      if (rounds.rounds[static_cast<size_t>(round)].kind == 0) continue;
      ++k;
      ++card;
      for (const char* difficulty : kDifficulties) {
        char name[64];
        // Each counted round gives four names, one per difficulty. With card 3 and k 1 the name
        // holds 符03 and 「札 1」, and snprintf cuts anything past 63 bytes.
        std::snprintf(name, sizeof name, "%s 符%02d「札 %d」%s", opponent, card, k, difficulty);
        names.push_back(name);
      }
    }
  }
  return names;
}
