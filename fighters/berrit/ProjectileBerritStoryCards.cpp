// The companion while the story computer's card runs: the card fighter that
// walks, dashes, jumps and strikes by a small random plan (with a second one
// on the hardest difficulty), and the shooter that hovers above its owner
// and fires shots that split. When the card ends every state turns back into
// the companion; the second fighter ends instead.
#include <algorithm>
#include <cmath>

#include "battle/Saturate.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "fighters/berrit/FighterBerrit.h"
#include "fighters/berrit/ProjectileBerrit.h"

namespace {

constexpr int16_t kCompanion = 810;
constexpr int16_t kDash = 900;
constexpr int16_t kStrike = 901;
constexpr int16_t kRise = 902;
constexpr int16_t kChoice = 903;
constexpr int16_t kWalk = 904;
constexpr int16_t kEntry = 905;
constexpr int16_t kKnockedAway = 916;
constexpr int16_t kShooterShot = 912;
constexpr int16_t kShooterPiece = 913;
constexpr uint8_t kCardFighterAlpha = 128;

// Horizontal distance from the owner's opponent to x, with no sign; the card fighter's choices
// compare it with 320.
float Apart(const Fighter& owner, float x) { return std::fabs(owner.opponent->x - x); }

}  // namespace

// When the owner's card timer has run out, it turns back into the companion and clears
// doubleActive. A fighter whose work[3] is 1 ends instead. Returning true tells the caller to stop
// this frame.
bool ProjectileBerrit::CardOver() {
  if (owner->cardTimer > 0) return false;
  SetAction(kCompanion);
  Berrit().doubleActive = 0;
  if (work[3] == 1) Kill();
  return true;
}

// Clearing work[0] lets UpdateKnockedAway's first-frame setup run, since that setup needs work[0]
// to be 0.
bool ProjectileBerrit::KnockedAway() {
  // Only on the easiest difficulty does a hit on its owner disturb it.
  if (!owner->IsInHitState() || Difficulty() != DIFFICULTY_EASY) return false;
  SetAction(kKnockedAway);
  work[0] = work[1] = 0;
  speedX = speedY = 0.0f;
  return true;
}

// The flag picks which exit wins when both apply. Walk and choice let a knock-away come before the
// card's end. Dash, strike and rise check the card's end first. Setting doubleActive to 1 first is
// undone by CardOver when the card is over.
bool ProjectileBerrit::CardFighterOpens(bool cardOverFirst) {
  Berrit().doubleActive = 1;
  if (cardOverFirst) return CardOver() || KnockedAway();
  return KnockedAway() || CardOver();
}

void ProjectileBerrit::SetUpCardFighter() {
  SetUpAbout(0.0f, 0.0f);
  renderBlock.alpha = kCardFighterAlpha;
}

// Only for an airborne fighter before its landing frame: gravity is taken from speedY, and if the
// next step would reach the ground, it lands at y 0 at once. For example, y 4 with speedY -5 and
// gravity 0.6 gives -5.6, and 4 - 5.6 ≤ 0, so it lands. This does not move it; the caller's
// MovesOnToItsChoice does.
bool ProjectileBerrit::LandsOn(int16_t landFrame, float gravity) {
  if (y <= 0.0f || frameIndex >= landFrame) return false;
  speedY -= gravity;
  if (y + speedY > 0.0f) return false;
  SetFrame(landFrame);
  speedX = speedY = y = 0.0f;
  return true;
}

// Moves, keeps it on the field, and hands over to the choice state once the animation has come
// round.
bool ProjectileBerrit::MovesOnToItsChoice() {
  Move(true);
  KeepOnField();
  if (AdvanceFrame() != frameCount) return false;
  SetAction(kChoice);
  return true;
}

void ProjectileBerrit::UpdateCardFighterEntry() {
  Berrit().doubleActive = 1;
  if (At(0)) {
    SetUpCardFighter();
    speedX = -3.0f;
    speedY = 0.0f;
    work[0] = work[1] = work[2] = 0;
    // The second fighter's spawner marked it to end with the card.
    work[3] = SaturateInt16(SpawnF(0));
  }
  if (CardOver()) return;
  // The landing check runs before the move, so a frame that lands never moves as well.
  if (LandsOn(7, 0.6f) || MovesOnToItsChoice()) return;
  // Frames 5 and 6 repeat until the landing.
  if (At(7)) SetFrame(5);
}

// Waits a random count, then picks its next action. Each step of Difficulty() takes 30 frames off
// the wait. For example, Difficulty() 2 with a roll of 10 gives 10 + 90 - 60 = 40 frames.
void ProjectileBerrit::UpdateCardFighterChoice() {
  if (CardFighterOpens(false)) return;
  if (At(0)) {
    SetUpCardFighter();
    work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 30) + 90 - 30 * Difficulty());
    work[1] = work[2] = 0;
    speedX = speedY = 0.0f;
  }
  work[0] = static_cast<int16_t>(work[0] - 1);
  if (work[0] <= 0) {
    const float apart = Apart(*owner, x);
    // Each branch rolls afresh. Closer than 320 with a won roll, it strikes. Farther than 320 with
    // a won roll, it dashes or rises, each on half the rolls. Otherwise, including exactly 320
    // apart, a four-way roll picks dash, strike, rise or walk.
    if (apart < 320.0f && Fighter::RandomSynced(0, 100) < 50) {
      SetAction(kStrike);
    } else if (apart > 320.0f && Fighter::RandomSynced(0, 100) < 50) {
      SetAction(Fighter::RandomSynced(0, 100) < 50 ? kDash : kRise);
    } else {
      work[1] = static_cast<int16_t>(Fighter::RandomSynced(0, 100));
      SetAction(work[1] < 25 ? kDash : work[1] < 50 ? kStrike : work[1] < 75 ? kRise : kWalk);
    }
    return;
  }
  // While waiting it faces the opponent and loops its frames from 1.
  facing = owner->opponent->x > x ? 1 : -1;
  Move(true);
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

void ProjectileBerrit::UpdateCardFighterWalk() {
  if (CardFighterOpens(false)) return;
  if (At(0)) {
    SetUpCardFighter();
    // A signed frame count. A negative one counts up with speedX 3, a positive one counts down
    // with speedX -3, and zero skips straight back to the choice. For example, -20 walks 20
    // frames, or 60 units.
    work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 120) - 60);
    work[2] = 0;
    speedX = speedY = 0.0f;
  }
  if (work[0] < 0) {
    ++work[0];
    speedX = 3.0f;
    KeepOnField();
  } else if (work[0] > 0) {
    --work[0];
    speedX = -3.0f;
    KeepOnField();
  }
  if (work[0] != 0) {
    Move(true);
    if (AdvanceFrame() == frameCount) SetFrame(1);
    return;
  }
  facing = x < owner->opponent->x ? 1 : -1;
  SetAction(kChoice);
}

void ProjectileBerrit::UpdateCardFighterDash() {
  if (CardFighterOpens(true)) return;
  if (At(0)) {
    SetUpCardFighter();
    ReArm();
    work[0] = work[1] = work[2] = 0;
    speedX = speedY = 0.0f;
  }
  // Already close, it strikes without the approach.
  if (frameIndex > 1 && frameIndex < 10 && Apart(*owner, x) < 320.0f) {
    SetFrame(10);
    return;
  }
  // Past frame 15 it slows by 0.25 a frame down to 0. Speeds set below come after this frame's
  // move, so they take effect on the next frame.
  if (frameIndex > 15) speedX = std::max(speedX - 0.25f, 0.0f);
  if (MovesOnToItsChoice()) return;
  if (At(2)) speedX = 12.5f;
  // work[0] lets the approach from frame 2 repeat only once before the strike at 15.
  if (At(10) && work[0] < 1) {
    work[0] = 1;
    SetFrame(2);
  }
  if (At(15)) {
    owner->SpawnEffect(128, x + 100.0f * Forward(), y, facing, 1);
    owner->SpawnProjectile(822, x, y, facing, 1);
    owner->PlaySound(2);
  }
  if (At(16)) speedX = 17.5f;
}

void ProjectileBerrit::UpdateCardFighterStrike() {
  if (CardFighterOpens(true)) return;
  if (At(0)) {
    SetUpCardFighter();
    work[0] = work[1] = work[2] = 0;
  }
  if (At(2)) {
    ReArm();
    speedX = 10.0f;
    speedY = 0.0f;
    owner->SpawnProjectile(827, x, y, facing, 1);
    owner->PlaySound(1);
  }
  if (At(13)) {
    owner->SpawnProjectile(824, x, y, facing, 1);
    owner->PlaySound(1);
  }
  // The forward speed drops by 0.5 a frame down to 0, whatever frame it is on.
  if (speedX > 0.0f) speedX = std::max(speedX - 0.5f, 0.0f);
  if (LandsOn(24, 0.65f) || MovesOnToItsChoice()) return;
  // The first pass goes back for a second throw before it reaches 13's.
  if (At(13) && work[0] < 1) {
    work[0] = 1;
    SetFrame(2);
  }
  // The jump at frame 15 ends in a fall. Frames 22 and 23 loop in the air until LandsOn moves it
  // to frame 24.
  if (At(15)) {
    speedX = 12.5f;
    speedY = 15.0f;
    ReArm();
  }
  if (At(24)) SetFrame(22);
}

void ProjectileBerrit::UpdateCardFighterRise() {
  if (CardFighterOpens(true)) return;
  if (At(0)) {
    SetUpCardFighter();
    speedX = speedY = 0.0f;
    work[0] = work[1] = work[2] = 0;
  }
  if (At(2)) {
    ReArm();
    speedX = 10.0f;
    speedY = 0.0f;
  }
  if (LandsOn(26, 0.8f) || MovesOnToItsChoice()) return;
  // The jump starts with speedY 16, and LandsOn takes 0.8 from it each frame. Frames 24 and 25
  // loop in the air until the landing at 26.
  if (At(3)) {
    owner->SpawnEffect(127, x, y, facing, 1);
    speedX = static_cast<float>(Fighter::RandomSynced(0, 6)) + 7.5f;
    speedY = 16.0f;
    ReArm();
  }
  if (At(18)) {
    owner->SpawnProjectile(821, x, y, facing, 1);
    owner->PlaySound(4);
  }
  if (At(26)) SetFrame(24);
}

void ProjectileBerrit::UpdateKnockedAway() {
  FighterBerrit& f = Berrit();
  f.doubleActive = 1;
  if (CardOver()) return;
  facing = f.facing;
  // Entered from KnockedAway with work[0] at 0, it is thrown back at -10 and up at 10.
  if (At(0) && work[0] == 0) {
    speedX = -10.0f;
    speedY = 10.0f;
    SetUpAbout(0.0f, 0.0f);
    work[0] = 1;
    work[1] = work[2] = 0;
  }
  // It drifts back and up, slowing, until its owner is free again.
  speedX = speedX < -2.0f ? speedX + 0.6f : -2.0f;
  speedY = speedY > 0.0f ? speedY - 0.6f : 0.0f;
  KeepOnField();
  // Once the owner's action is below the hit actions, it re-enters as the card fighter with
  // cleared work and speeds.
  if (f.action < ACTION_HIT_FIRST) {
    SetAction(kEntry);
    work[0] = work[1] = 0;
    speedX = speedY = 0.0f;
    return;
  }
  Move(true);
  LeaveSparkTrail(false);
  Flicker();
  if (AdvanceFrame() == frameCount) SetFrame(0);
}

void ProjectileBerrit::UpdateShooter() {
  FighterBerrit& f = Berrit();
  f.doubleActive = 1;
  if (CardOver()) return;
  facing = f.facing;
  if (At(0) && work[0] == 0) {
    SetUpAbout(0.0f, 0.0f);
    work[0] = 1;
    work[1] = work[2] = 0;
  }
  // It fires during the owner's card dash, faster on harder difficulties.
  if (f.action == 752 && f.frameIndex == 5 && f.opponent->health > 0) {
    work[2] = static_cast<int16_t>(work[2] - 1);
    if (work[2] < 1) {
      f.PlaySound(0);
      f.SpawnProjectile(kShooterShot, x, y, facing, 1);
      work[2] = static_cast<int16_t>(14 - 2 * Difficulty());
    }
  }
  const float height = f.action == 706 ? 280.0f : 380.0f;
  const float near = f.action == 704 || f.action == 705 ? 1.0f : 0.0f;
  // It closes 5 percent of the horizontal gap each frame. With the owner at x 200 and the shooter
  // at 100, speedX is 5, sign-flipped when facing is not 1. Its height target is 380, or 280
  // during action 706, and 100 lower during 704 and 705.
  speedX = facing == 1 ? (f.x - x) * 0.05f : -((f.x - x) * 0.05f);
  speedY = (height - y - near * 100.0f) * 0.05f;
  Move(true);
  LeaveSparkTrail(false);
  Flicker();
  if (AdvanceFrame() == frameCount) SetFrame(0);
}

void ProjectileBerrit::UpdateShooterShot() {
  if (KillWhenCardOver()) return;
  if (At(0)) {
    SetUpAbout(0.0f, 0.0f);
    ReArm();
    Scale(0.0f, 0.0f);
    // It leaves at a random angle of 0 down to -120, at speed 5. It grows from nothing by 0.05 a
    // frame, so it is full-size after 20 frames.
    SetVelocityFromAngle(static_cast<float>(-Fighter::RandomSynced(0, 120)), 5.0f);
    PointAlongFlight();
  }
  if (BurstOnContact({.lastFrame = 2, .burstFrame = 3})) return;
  if (renderBlock.scaleX < 1.0f) {
    GrowBy(0.05f);
    if (renderBlock.scaleX > 1.0f) Scale(1.0f, 1.0f);
  }
  // It splits in the owner's dash, low enough, in its own frame 2.
  const Fighter& f = *owner;
  if (frameIndex == 2 && f.action == 752 && f.frameIndex == 8 && y < 380.0f) {
    // The shot ends, but x and y still hold its place. Each piece is scattered up to 30 either way
    // about it, and their number is 3 plus a roll, kept in work[0].
    Kill();
    work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 3) + 3);
    for (int i = 0; i < work[0]; ++i) {
      const float pieceY = y - 30.0f + static_cast<float>(Fighter::RandomSynced(0, 60));
      const float pieceX = x - 30.0f + static_cast<float>(Fighter::RandomSynced(0, 60));
      owner->SpawnProjectile(kShooterPiece, pieceX, pieceY, owner->facing, 1);
    }
    return;
  }
  if (!FlyWithin(kFlightBox)) return;
  if (frameIndex == 3) FadeAbove(20, 20);
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateShooterPiece() {
  if (KillWhenCardOver()) return;
  if (At(0)) {
    SetUpAbout(0.0f, 0.0f);
    ReArm();
    const float scale = static_cast<float>(Fighter::RandomSynced(0, 3)) * 0.1f + 0.8f;
    Scale(scale, scale);
    work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 30));
    work[1] = 1;
    work[2] = static_cast<int16_t>(Fighter::RandomSynced(0, 5));
  }
  // It speeds up while it flies in its first two frames.
  if (frameIndex < 2) {
    ++work[1];
    SetVelocityFromAngle(static_cast<float>(work[0] - 15),
                         static_cast<float>(work[2]) * 0.2f + static_cast<float>(work[1]) * 0.1f);
    PointAlongFlight();
  }
  if (BurstOnContact({.results = kAnyHitResult, .stops = true})) return;
  if (!FlyWithin(kFlightBox)) return;
  if (frameIndex == 2) FadeAbove(20, 20);
  AdvanceOrEnd();
}
