// Nolwen's cards: the six a player plays while a card is declared, the
// story computer's boss cards and its re-declaration. The declaration 795
// is the shared one.
#include "battle/fighter/ActionRows.h"
#include "battle/fighter/HeldJumpFrames.h"
#include "engine/GameState.h"
#include "fighters/nolwen/FighterNolwen.h"

namespace {

// The card opening: its frame (0: on entry, before the step) and the flash
// of the choice it belongs to, at (x + facing * dx, y + dy).
struct CardOpening {
  int16_t frame;
  int16_t effect;
  float dx;
  float dy;
};

// What a card fires entering `frame`: its sound, its spirit, and its object
// before her or its rings of curving bolts (0: none) at their two speeds.
struct CardShot {
  int16_t frame = -1;
  int16_t sound = 0;
  int16_t spirit = 0;
  int16_t object = 0;
  float dx = 0.0f;
  float dy = 0.0f;
  bool atOpponent = false;  // at the opponent's x instead
  bool soundFirst = false;  // the sound before the spirit is paid
  int16_t rings = 0;
  float fast = 0.0f;
  float slow = 0.0f;
};

// The two loops that hold a card's last frames: entering `at` while the
// counter is below `times`, back to `to`.
struct CardLoop {
  int16_t at = -1;
  int16_t to = 0;
  int16_t times = 0;
};

struct CardRow {
  int16_t action;
  CardOpening opening;
  CardShot shots[2];
  CardLoop loops[2];
};

// 700 and 704 play frames 8 and 9 three times, then 10 and 11; 702 and 706
// play frames 9 and 10 seven times.
constexpr CardLoop kRingLoop = {10, 8, 2};
constexpr CardLoop kRingEndLoop = {12, 10, 2};
constexpr CardLoop kFountainLoop = {11, 9, 6};

constexpr CardShot Rings(int16_t frame, int16_t sound, int16_t spirit, int16_t rings, float fast, float slow) {
  return {.frame = frame, .sound = sound, .spirit = spirit, .rings = rings, .fast = fast, .slow = slow};
}
constexpr CardShot Fountain(int16_t object, bool atOpponent) {
  return {.frame = 8, .sound = 6, .spirit = 500, .object = object, .atOpponent = atOpponent};
}
// The aimed shot before her hand; its sound comes before it is paid.
constexpr CardShot AimedShot(int16_t sound, int16_t object) {
  return {.frame = 7, .sound = sound, .spirit = 500, .object = object, .dx = 83.0f, .dy = 137.0f, .soundFirst = true};
}

constexpr CardRow kCards[] = {
    {700, {2, 115, 0.0f, 125.0f}, {Rings(4, 4, 500, 803, 8.0f, 7.0f)}, {kRingLoop, kRingEndLoop}},
    {702, {0, 115, 0.0f, 140.0f}, {Fountain(806, false)}, {kFountainLoop}},
    {703, {2, 115, 42.0f, 128.0f}, {AimedShot(8, 808)}, {}},
    {704, {2, 116, 0.0f, 125.0f}, {Rings(4, 5, 300, 832, 9.0f, 8.0f), Rings(7, 5, 300, 833, 7.0f, 6.0f)},
     {kRingLoop, kRingEndLoop}},
    {706, {0, 116, 0.0f, 140.0f}, {Fountain(836, true)}, {kFountainLoop}},
    {707, {2, 116, 42.0f, 128.0f}, {AimedShot(13, 843)}, {}},
};

// The spiral's beams and the curving rings of 771.
constexpr int16_t kBeamDown = 910;
constexpr int16_t kBeamUp = 913;
constexpr float kCentreX = 640.0f;
constexpr float kCentreY = 340.0f;

// An angle of the rising beams (913) wraps below 180, one of the falling
// beams (910) above -180.
int16_t WrapBelow180(int value) { return static_cast<int16_t>(value >= 180 ? value - 360 : value); }
int16_t WrapAboveMinus180(int value) { return static_cast<int16_t>(value <= -180 ? value + 360 : value); }

}  // namespace

// 700..707: the opening freezes the opponent and pays the gauge; the shot
// pays the spirit.
void FighterNolwen::UpdateCard() {
  const CardRow* row = FindActionRow(kCards, action);
  if (!row) return RunDefaultAction();
  const CardOpening& opening = row->opening;
  if (AtFrameStart(0)) {
    moveCounter = moveCounter2 = 0;
    StartConnected();
    if (opening.frame == 0) OpenCard(opening.effect, opening.dx, opening.dy);
  }
  if (Step()) SetAction(ACTION_STAND);
  if (opening.frame != 0 && AtEvent(opening.frame)) OpenCard(opening.effect, opening.dx, opening.dy);
  for (const CardShot& shot : row->shots) {
    if (shot.frame < 0 || !AtEvent(shot.frame)) continue;
    if (shot.soundFirst) PlaySound(shot.sound);
    SpendSpirit(shot.spirit);
    if (!shot.soundFirst) PlaySound(shot.sound);
    if (shot.rings != 0) ThrowRings(shot.rings, shot.fast, shot.slow);
    if (shot.object == 0) continue;
    if (shot.atOpponent && opponent) {
      SpawnProjectile(shot.object, opponent->x, y, facing, 1);
    } else {
      SpawnProjectileAt(shot.object, shot.dx, shot.dy);
    }
  }
  if (AtEvent(row->loops[0].at) && moveCounter < row->loops[0].times) {
    ++moveCounter;
    SetFrame(row->loops[0].to);
  }
  if (AtEvent(row->loops[1].at) && moveCounter2 < row->loops[1].times) {
    ++moveCounter2;
    SetFrame(row->loops[1].to);
  }
}

// Twelve spokes of four curving bolts each: two turning either way at the
// faster speed, two more sharply at the slower.
void FighterNolwen::ThrowRings(int16_t shot, float fast, float slow) {
  struct Bolt {
    int sign;
    bool slower;
    float turn;
  };
  constexpr Bolt kBolts[] = {{1, false, 30.0f}, {-1, false, -30.0f}, {1, true, 35.0f}, {-1, true, -35.0f}};
  for (int i = 0; i < 12; ++i) {
    for (const Bolt& bolt : kBolts) {
      SetSpawnF(0, static_cast<float>(bolt.sign * 30 * i));
      SetSpawnF(1, bolt.slower ? slow : fast);
      SetSpawnF(2, bolt.turn);
      SpawnProjectileAt(shot, 0.0f, 125.0f);
    }
  }
}

// 731: a leap at the opponent, half transparent, that lands as 730. It steps
// its animation by hand: the last two frames repeat while it flies.
void FighterNolwen::UpdateLeap() {
  if (AtFrameStart(0)) {
    StopMotion();
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
  }
  if (renderBlock.alpha > 128) {
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 6);
  } else {
    renderBlock.alpha = 128;
  }
  if (frameIndex == 0 && dashMomentum == 0) StopMotion();
  if (y > 0.0f) {
    speedY -= gravity;
    if (y + speedY <= 0.0f) {
      EnableRenderBlock(0.0f, 0.0f, 0.0f);
      SetAction(730);
      y = 0.0f;
      StopMotion();
      return;
    }
  }
  if (frameIndex == 2 && speedY < 4.0f) SetFrame(3);
  // Fifty frames of flight land it where the opponent stands now.
  if (StepHoldingLastTwo(*this) == 2 && opponent) {
    speedX = facing * (opponent->x - x) / 50.0f;
    speedY = 10.0f;
    gravity = 0.4f;
  }
}

// 730: waves of slowing shots, two at Easy and Normal, up to four at
// Extreme.
void FighterNolwen::UpdateFanWaves() {
  struct Wave {
    int16_t frame;
    float speed;
    float turn;
    int fromDifficulty;
  };
  constexpr Wave kWaves[] = {{4, 8.0f, 1.0f, 0}, {6, 10.0f, 0.8f, 0}, {8, 12.0f, 0.6f, 2}, {10, 14.0f, 0.6f, 3}};
  if (AtFrameStart(0)) {
    moveCounter = moveCounter2 = moveCounter3 = 0;
    StartConnected();
  }
  if (frameIndex == 2 && tick < 30) {
    moveCounter3 = static_cast<int16_t>(moveCounter3 + 1);
    if (moveCounter3 > 4) {
      SpawnEffect(62, x, y + 130.0f, 1, 1);
      moveCounter3 = 0;
    }
  }
  if (Step()) {
    SetAction(y > 0.0f ? 9 : ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(180 - 40 * Difficulty());
  }
  for (const Wave& wave : kWaves) {
    if (!AtEvent(wave.frame) || Difficulty() < wave.fromDifficulty) continue;
    PlaySound(4);
    for (int i = 0; i < 9; ++i) {
      SetSpawnF(0, static_cast<float>(40 * i));
      SetSpawnF(1, wave.speed);
      SetSpawnF(2, wave.turn);
      SpawnProjectile(900, x, y + 125.0f, facing, 1);
      SetSpawnF(0, static_cast<float>(20 - 40 * i));
      SetSpawnF(1, wave.speed);
      SetSpawnF(2, -wave.turn);
      SpawnProjectile(900, x, y + 125.0f, facing, 1);
    }
  }
  if (AtEvent(12) && moveCounter < 2) {
    ++moveCounter;
    SetFrame(10);
  }
  if (AtEvent(14) && moveCounter2 < 6) {
    ++moveCounter2;
    SetFrame(12);
  }
}

// 740: stones thrown as frames 7 and 8 begin, 4 x difficulty + 6 passes;
// at its end the dropper that rains stones for the rest of the card.
void FighterNolwen::UpdateStoneCard() {
  if (AtFrameStart(0)) {
    ArmHits(8);
    StopMotion();
    moveCounter = 0;
  }
  if (AtFrameStart(7) || AtFrameStart(8)) SpawnProjectileAt(904, 67.0f, 165.0f);
  if (Step()) {
    SetAction(ACTION_STAND);
    SpawnProjectile(919, x, y + 1000.0f, facing, 1);
  }
  if (AtEvent(7)) PlaySound(3);
  if (AtEvent(9)) {
    if (moveCounter < 4 * Difficulty() + 5) {
      ++moveCounter;
      SetFrame(7);
      return;
    }
    hitResult = HIT_LANDED;
  }
}

// 750: fountains opening under the opponent, 21 frames apart, 2 x
// difficulty + 4 of them.
void FighterNolwen::UpdateFallingFountains() {
  if (AtFrameStart(0)) {
    moveCounter = moveCounter2 = moveCounter3 = 0;
    StartConnected();
  }
  if ((frameIndex == 9 || frameIndex == 10) && opponent) {
    moveCounter2 = static_cast<int16_t>(moveCounter2 + 1);
    if (moveCounter2 > 20) {
      SpawnProjectile(902, opponent->x, y, facing, 1);
      PlaySound(6);
      moveCounter2 = 0;
      moveCounter = static_cast<int16_t>(moveCounter + 1);
    }
  }
  if (Step()) {
    SetAction(y > 0.0f ? 9 : ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(240 - 30 * Difficulty());
  }
  if (AtEvent(11) && moveCounter < 2 * Difficulty() + 4) SetFrame(9);
  if (AtEvent(13) && moveCounter3 < 2) {
    ++moveCounter3;
    SetFrame(11);
  }
}

// 751: the controller that raises a row of fountains along the stage.
void FighterNolwen::UpdateFountainWave() {
  if (AtFrameStart(0)) {
    moveCounter = moveCounter2 = moveCounter3 = 0;
    StartConnected();
  }
  if (Step()) {
    SetAction(y > 0.0f ? 9 : ACTION_STAND);
    cpuCardDelay = static_cast<int16_t>(240 - 30 * Difficulty());
  }
  if (AtEvent(4) && opponent) SpawnProjectile(905, opponent->x, y, facing, 1);
}

// 760: a rise into the air with a pillar of light under her; the float
// (761) follows once the pillar stands. moveCounter3 is the pillar's sign
// and is not cleared here, so one left set by an earlier action skips the
// wait.
void FighterNolwen::UpdateRise() {
  if (AtFrameStart(0)) {
    StopMotion();
    moveCounter = moveCounter2 = 0;
  }
  if (frameIndex < 3 && tick < 70) {
    moveCounter2 = static_cast<int16_t>(moveCounter2 + 1);
    if (moveCounter2 > 4) {
      SpawnEffect(64, x, y + 130.0f, 1, 1);
      moveCounter2 = 0;
    }
  }
  // The rise stops in the air.
  speedY -= gravity;
  if (speedY < 0.0f) speedY = 0.0f;
  if (Step()) {
    SetAction(761);
    moveCounter3 = 0;
    return;
  }
  if (AtEvent(2)) {
    speedY = 10.0f;
    gravity = 0.3f;
  }
  if (AtEvent(3)) {
    SpawnProjectile(906, x, y, 1, 0);
    PlaySound(13);
  }
  if (AtEvent(8) && moveCounter3 == 0) SetFrame(6);
}

bool FighterNolwen::RaiseLyingOpponent() {
  Fighter* o = opponent;
  if (!o || o->health <= 0 || o->frameIndex != 2 || o->roundsLeft <= 0 || o->action != 99) return false;
  o->SetAction(95);
  o->upright = 1;
  return true;
}

// 761: she drifts about the upper stage, facing right, with rings of spray
// shots and bursts of needles, until a hit ends it.
void FighterNolwen::UpdateFloat() {
  facing = 1;
  if (AtFrameStart(0)) {
    moveCounter = 120;
    moveCounter2 = moveCounter3 = moveCounter4 = 0;
    moveCounter5 = 60;
  }
  if (RaiseLyingOpponent()) return;
  moveCounter = static_cast<int16_t>(moveCounter - 1);
  moveCounter4 = static_cast<int16_t>(moveCounter4 - 1);
  moveCounter5 = static_cast<int16_t>(moveCounter5 - 1);
  if (opponent && opponent->health > 0) {
    // A new drift: down and inward when high, up and inward when low.
    if (moveCounter < 1) {
      moveCounter = 180;
      moveCounter2 = static_cast<int16_t>(RandomSynced(0, 20) + 30);
      const int32_t r = RandomSynced(0, 100);
      if (r >= 50 && y > 180.0f) moveCounter3 = x > 800.0f ? 175 : 5;
      if (r < 50 && y < 240.0f) moveCounter3 = x < 480.0f ? -5 : -175;
    }
    if (moveCounter2 > 0) moveCounter2 = static_cast<int16_t>(moveCounter2 - 1);
    SetVelocityFromAngle(moveCounter3, static_cast<float>(moveCounter2) * 0.1f);
    if (moveCounter4 < 1) {
      struct SprayRing {
        int count;
        int step;
      };
      constexpr SprayRing kByDifficulty[] = {{6, 60}, {9, 40}, {12, 30}, {18, 20}};
      const SprayRing& ring = kByDifficulty[Difficulty()];
      PlaySound(13);
      moveCounter4 = 180;
      for (int i = 0; i < ring.count; ++i) {
        SetSpawnF(0, static_cast<float>(ring.step * i));
        SpawnProjectile(908, x, y + 100.0f, 1, 1);
      }
    }
    if (moveCounter5 < 1) {
      // One burst, and one more 20 frames apart for each difficulty above
      // Easy.
      const int16_t lastBurst = static_cast<int16_t>(-20 * Difficulty());
      if (moveCounter5 % 20 == 0 && moveCounter5 >= lastBurst) NeedleBurst();
      if (moveCounter5 <= -60) moveCounter5 = static_cast<int16_t>(120 - 10 * Difficulty());
    }
  }
  if (Step()) SetFrame(1);
}

void FighterNolwen::NeedleBurst() {
  SetSpawnF(1, static_cast<float>(RandomSynced(0, 600)));
  SetSpawnF(2, static_cast<float>(RandomSynced(0, 300)));
  PlaySound(0);
  for (int i = 0; i < 6; ++i) {
    SetSpawnF(0, static_cast<float>(60 * i));
    SpawnProjectile(909, x + SpawnF(1) - 300.0f, y + SpawnF(2), facing, 1);
  }
}

// 770: the last card: she fades out and comes back fixed in the middle of
// the stage (771).
void FighterNolwen::UpdateFade() {
  if (AtFrameStart(0)) {
    moveCounter = 0;
    StartConnected();
  }
  if (frameIndex == 1) {
    renderBlock.alpha = renderBlock.alpha <= 5 ? uint8_t{0} : static_cast<uint8_t>(renderBlock.alpha - 5);
  }
  if (Step()) {
    SetAction(771);
    upright = 1;
    x = 640.0f;
    y = 200.0f;
    facing = 1;
    return;
  }
  if (AtEvent(1)) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    StartCutIn(0);
    StartCardTimer();
    PlaySystemSound(SYSTEM_SOUND_CARD);
  }
}

// 771: grey, fixed over the middle of the stage; after 300 frames a spiral
// of beams turns once a pass, and rings of curving shots come 30 frames
// apart. A hit alone ends it.
void FighterNolwen::UpdateCentreStage() {
  facing = 1;
  renderBlock.blend = 130;
  if (AtFrameStart(0)) {
    moveCounter = 120;
    moveCounter2 = -90;
    moveCounter3 = 90;
    moveCounter4 = moveCounter5 = 0;
    StopMotion();
  }
  if (RaiseLyingOpponent()) return;
  renderBlock.alpha = renderBlock.alpha > 249 ? uint8_t{255} : static_cast<uint8_t>(renderBlock.alpha + 5);
  facing = 1;
  x = 640.0f;
  y = 200.0f;
  if (opponent && opponent->health > 0) {
    renderBlock.alpha = 255;
    moveCounter = static_cast<int16_t>(moveCounter - 1);
    moveCounter4 = static_cast<int16_t>(moveCounter4 + 1);
    opponent->pushOpponent = 0.0f;
    if (moveCounter4 > 300 && AtFrameStart(1)) SpiralBeams();
    if (moveCounter < 1) {
      if (moveCounter == 0) CurvingRings(916);
      if (moveCounter == -30) CurvingRings(917);
      if (moveCounter == -60 && Difficulty() > 1) CurvingRings(918);
      if (moveCounter == -60) moveCounter = static_cast<int16_t>(180 - 10 * Difficulty());
    }
  }
  if (Step() || AtEvent(7)) SetFrame(1);
}

void FighterNolwen::SpiralBeams() {
  moveCounter2 = WrapBelow180(moveCounter2 + 10);
  moveCounter3 = WrapAboveMinus180(moveCounter3 - 10);
  PlaySound(14);
  const auto beam = [this](int16_t action, int angle) {
    SetSpawnF(1, static_cast<float>(action == kBeamUp ? WrapBelow180(angle) : WrapAboveMinus180(angle)));
    SpawnProjectile(action, kCentreX, kCentreY, 1, 0);
  };
  beam(kBeamDown, moveCounter2);
  const int d = Difficulty();
  if (d > 0) beam(kBeamUp, moveCounter3);
  if (d == 2) {
    beam(kBeamUp, moveCounter3 + 180);
    beam(kBeamDown, moveCounter2 - 180);
  }
  if (d == 3) {
    beam(kBeamUp, moveCounter3 + 120);
    beam(kBeamDown, moveCounter2 - 120);
    beam(kBeamUp, moveCounter3 + 240);
    beam(kBeamDown, moveCounter2 - 240);
  }
}

// Twenty shots turning one way, then twenty the other; at Extreme each comes
// with a faster one half a spoke on.
void FighterNolwen::CurvingRings(int16_t ring) {
  PlaySound(0);
  const bool extreme = Difficulty() == DIFFICULTY_EXTREME;
  for (int turn : {1, -1}) {
    for (int i = 0; i < 20; ++i) {
      SetSpawnF(0, static_cast<float>(turn * 18 * i));
      SetSpawnF(1, 1.0f);
      SetSpawnF(2, static_cast<float>(turn));
      SpawnProjectile(ring, kCentreX, kCentreY, 1, 1);
      if (!extreme) continue;
      SetSpawnF(0, static_cast<float>(18 * i + 9));
      SetSpawnF(1, 3.0f);
      SpawnProjectile(ring, kCentreX, kCentreY, 1, 1);
    }
  }
}

// 796: the story computer's declaration as it rises; a card whose pattern is
// 1 goes on to the stones (740).
void FighterNolwen::UpdateRedeclaration() {
  UpdateCardDeclaration();
  if (action == 796) return;
  if (roundsLeft >= 0 && roundsLeft < kStoryCardEntries && cardBehaviour[roundsLeft] == 1) SetAction(740);
}
