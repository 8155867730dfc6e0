#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ImageSet.h"
#include "engine/Scene.h"
#include "frontend/MenuInput.h"
#include "frontend/ScoreData.h"

// The records of the title menu, for one character at a time: a records page
// with four counters and the ranking of a chosen difficulty, and a skill-card
// page with the character's cards ten to a page, each with its successes,
// attempts and best bonus, and a sign for cards seen. Everything shown comes
// from the score record, which the scene only reads (it leaves its block
// selection behind).
class ResultListScene : public Scene {
 public:
  static constexpr int kShownCharacters = 10;  // the last character is never shown
  static constexpr int kCardsPerPage = 10;

  ResultListScene();
  ~ResultListScene() override;

  SceneCode Update() override;
  void Render() override;

  std::unique_ptr<ImageSet> images;
  std::unique_ptr<ImageSet> portrait;  // of the shown character
  Texture* textTexture = nullptr;      // the counters or the card lines
  ScoreBlock* block = nullptr;         // the block last selected for the text
  std::vector<std::string> cardNames;  // of the shown character
  int16_t page = 0;
  MenuPresses presses;
  int8_t character = 0;
  int8_t difficulty = 0;  // of the records page
  int8_t cardMode = 0;    // 0 the records page, 1 the skill-card page
  uint8_t unlocked[kShownCharacters] = {};

 private:
  void LoadCharacterPage();
  void LoadCardList(const char* key, const char* mountName);
  void ClearCardList();
  void RenderRecords();
  void RenderCardList();
  void ChangeCharacter(int direction);
  int LastPage() const;
  void DrawRecordsPage();
  void DrawCardPage();
  void DrawCharacterName();
};

// One line of the skill-card page: card i (from 0), its name cut to 59 bytes
// on a character boundary and padded to them, successes and attempts.
std::string CardLine(int card, const std::string& name, uint16_t successes, uint16_t attempts);
