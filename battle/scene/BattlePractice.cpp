/*
 * Runs the practice mode's controls. HandlePracticeKeys steps the six dummy settings from F-keys,
 * HandlePracticeMenu steps them from the pause menu, and DrawPracticeMenu draws the menu with each
 * setting's current value in white. The settings live on player 2's Fighter as uint8_t fields
 * reached through the member pointers in kSettings, so one table drives stepping, wrapping and
 * drawing. Both handlers end by copying the card setting into player 1's rounds and choices.
 */
#include <array>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattlePictureDraw.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleSystemSounds.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"

namespace {

constexpr Colour kWhite = 0xFFFFFFFFu;
constexpr Colour kGrey = 0xFF808080u;
constexpr Rect kScreen{0, 0, 639, 479};  // right and bottom inclusive
constexpr int kMenuPicture = 10;
constexpr uint8_t kMenuShownAlpha = 50;
constexpr int8_t kMenuItems = 9;  // six settings, then: end the card, resume, leave
constexpr int8_t kEndCardItem = 6;
constexpr int8_t kResumeItem = 7;
constexpr int8_t kLeaveItem = 8;

// One value label of the menu: its piece of the picture and its x on screen.
struct ValueLabel {
  Rect source;
  int x;
};

// The six settings, kept on the dummy (player 2); the round reset clears them.
struct PracticeSetting {
  // count is the number of values, and must match the number of labels in the same row of
  // kLabelRows.
  uint8_t Fighter::*field;
  uint8_t count;
  int y;  // of its row of values
};
constexpr PracticeSetting kSettings[6] = {
    {&Fighter::practiceCard, 6, 90},   {&Fighter::practiceGauge, 10, 114}, {&Fighter::dummyGuard, 4, 138},
    {&Fighter::dummyRecovery, 2, 162}, {&Fighter::dummyStance, 4, 186},    {&Fighter::dummyWalk, 2, 210},
};

// Label i comes from a grid three 72 x 24 pieces wide starting at y 216, and sits at x 260 + 60 i;
// label 4 takes (72, 240)-(144, 264) and sits at x 500.
constexpr std::array<ValueLabel, 6> CardLabels() {
  std::array<ValueLabel, 6> labels{};
  for (int i = 0; i < 6; ++i) {
    const int left = 72 * (i % 3);
    const int top = 216 + 24 * (i / 3);
    labels[i] = {{left, top, left + 72, top + 24}, 260 + 60 * i};
  }
  return labels;
}
constexpr std::array<ValueLabel, 10> GaugeLabels() {
  std::array<ValueLabel, 10> labels{};
  // Each gauge label is 24 wide and placed at x 260 + 24 i, so values 0 to 9 run from x 260 to
  // 500.
  for (int i = 0; i < 10; ++i) labels[i] = {{24 * i, 264, 24 * i + 24, 288}, 260 + 24 * i};
  return labels;
}
constexpr std::array<ValueLabel, 6> kCardLabels = CardLabels();
constexpr std::array<ValueLabel, 10> kGaugeLabels = GaugeLabels();
constexpr ValueLabel kGuardLabels[] = {
    {{0, 288, 72, 312}, 260}, {{72, 288, 168, 312}, 332}, {{0, 312, 120, 336}, 428}, {{120, 312, 168, 336}, 548}};
constexpr ValueLabel kRecoveryLabels[] = {{{0, 336, 72, 360}, 260}, {{72, 336, 144, 360}, 332}};
constexpr ValueLabel kStanceLabels[] = {
    {{0, 360, 72, 384}, 260}, {{72, 360, 168, 384}, 332}, {{0, 384, 72, 408}, 428}, {{72, 384, 168, 408}, 500}};
constexpr ValueLabel kWalkLabels[] = {{{0, 408, 72, 432}, 260}, {{72, 408, 168, 432}, 332}};

// Indexed like kSettings: row n holds the labels of setting n.
constexpr const ValueLabel* kLabelRows[6] = {kCardLabels.data(), kGaugeLabels.data(), kGuardLabels,
                                             kRecoveryLabels,    kStanceLabels,       kWalkLabels};

// The practice F-keys in the order they are looked for, F1 first, and the
// setting each steps; F8 ends player 1's running card instead.
struct PracticeKey {
  uint8_t key;
  int8_t setting;
  int8_t step;
};
constexpr PracticeKey kPracticeKeys[8] = {
    {DIK_F1, 0, 1}, {DIK_F2, 1, -1}, {DIK_F3, 1, 1}, {DIK_F4, 2, 1},
    {DIK_F5, 3, 1}, {DIK_F6, 4, 1},  {DIK_F7, 5, 1}, {DIK_F8, -1, 0},
};

// One setting a step forward (+1) or back (-1), wrapping.
void StepSetting(Fighter& dummy, int setting, int step) {
  const PracticeSetting& row = kSettings[setting];
  uint8_t& value = dummy.*row.field;
  // Adding count before the modulo keeps the sum from going negative on a step of -1: a gauge at 0
  // of 10 values steps back to (0 + 10 - 1) % 10 = 9.
  value = static_cast<uint8_t>((value + row.count + step) % row.count);
}

// The card setting picks which of its six cards player 1 declares.
void ApplyPracticeCard(Fighter& player, const Fighter& dummy) {
  // Cards 0 to 2 give roundsLeft 2 and cards 3 to 5 give 1, with both choices the card modulo 3;
  // card 4 gives roundsLeft 1 and choices 1.
  player.roundsLeft = static_cast<int8_t>(2 - dummy.practiceCard / 3);
  player.selectChoice1 = dummy.practiceCard % 3;
  player.selectChoice2 = dummy.practiceCard % 3;
}

}  // namespace

void BattleScene::HandlePracticeKeys() {
  Fighter& player = *fighters[0];
  Fighter& dummy = *fighters[1];
  int key = -1;
  // When several keys are down, the first in the table wins.
  for (int i = 0; i < 8 && key < 0; ++i) {
    if (g_controllers[0].IsKeyDown(kPracticeKeys[i].key)) key = i;
  }
  // A key acts once per press, however long it is held.
  g_practiceKeyHeld = key < 0 ? 0 : g_practiceKeyHeld + 1;
  if (g_practiceKeyHeld == 1) {
    const PracticeKey& pressed = kPracticeKeys[key];
    if (pressed.setting >= 0) {
      StepSetting(dummy, pressed.setting, pressed.step);
    } else {
      player.cardTimer = 1;  // the running card ends at the next gauge step
    }
  }
  // This runs on every call, not only on a press, so player 1 keeps following the card setting.
  ApplyPracticeCard(player, dummy);
}

void BattleScene::HandlePracticeMenu() {
  Fighter& player = *fighters[0];
  Fighter& dummy = *fighters[1];
  const Controller& pad1 = g_controllers[0];
  const Controller& pad2 = g_controllers[1];

  if (pad1.stickX == 1 || pad1.stickX == -1) {
    PlayBattleSystemSound(BATTLE_SOUND_CURSOR);
    // Left and right step only the six setting rows, though the cursor sound plays on any row.
    if (menuCursor >= 0 && menuCursor < 6) StepSetting(dummy, menuCursor, pad1.stickX);
  }
  if (pad1.buttonA == 1) {
    if (menuCursor == kEndCardItem) {
      player.cardTimer = 1;
      PlayBattleSystemSound(BATTLE_SOUND_CONFIRM);
    } else if (menuCursor == kResumeItem || menuCursor == kLeaveItem) {
      paused = 0;
      PlayBattleSystemSound(BATTLE_SOUND_CONFIRM);
      if (menuCursor == kLeaveItem) phase = BATTLE_PHASE_END;
    }
  }
  if (pad1.buttonB == 1) paused = 0;
  if (pad1.stickY == 1 || pad2.stickY == 1) {
    PlayBattleSystemSound(BATTLE_SOUND_CURSOR);
    // Either pad moves the cursor, wrapping over the nine items; adding kMenuItems - 1 steps back
    // without going negative.
    menuCursor = static_cast<int8_t>((menuCursor + 1) % kMenuItems);
  }
  if (pad1.stickY == -1 || pad2.stickY == -1) {
    PlayBattleSystemSound(BATTLE_SOUND_CURSOR);
    menuCursor = static_cast<int8_t>((menuCursor + kMenuItems - 1) % kMenuItems);
  }
  ApplyPracticeCard(player, dummy);
}

void BattleScene::DrawPracticeMenu() {
  ImageSet::SetBlendMode(BLEND_ALPHA);
  // The black fill grows darker as pauseAlpha rises, and the menu is drawn only once pauseAlpha
  // reaches 50.
  DrawFilledRect(kScreen, static_cast<Colour>(pauseAlpha) << 24);
  if (pauseAlpha < kMenuShownAlpha) return;

  ImageSet& picture = *pictures;
  for (int item = 0; item < kMenuItems; ++item) {
    // Items 6 to 8 sit one row lower, leaving a gap after the settings: the end-card item is at y
    // 90 + 24 x 6 + 24 = 258.
    const int y = 90 + 24 * item + (item >= kEndCardItem ? 24 : 0);
    DrawPicturePiece(picture, kMenuPicture, {0, 24 * item, 240, 24 * item + 24}, {10, y, 250, y + 24},
                     item == menuCursor ? kWhite : kGrey);
  }
  const Fighter& dummy = *fighters[1];
  for (int setting = 0; setting < 6; ++setting) {
    const PracticeSetting& row = kSettings[setting];
    // Each label index is compared with the stored value, so the label matching the current
    // setting is drawn white.
    const uint8_t current = dummy.*row.field;
    for (int i = 0; i < row.count; ++i) {
      const ValueLabel& label = kLabelRows[setting][i];
      const int width = label.source.right - label.source.left;
      DrawPicturePiece(picture, kMenuPicture, label.source, {label.x, row.y, label.x + width, row.y + 24},
                       i == current ? kWhite : kGrey);
    }
  }
  DrawMenuPortrait(*fighters[0], 340, 280);
}
