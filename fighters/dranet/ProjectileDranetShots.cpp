// Her thrown shots: each is cleared without a trace by an even clash, breaks
// into point items when she is hit while it is still in its first frames,
// and falls spinning once it is guarded or loses a clash.
#include <algorithm>

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/dranet/FighterDranet.h"
#include "fighters/dranet/ProjectileDranet.h"

namespace {

constexpr int16_t kAfterimage = 813;
constexpr int16_t kFadingAfterimage = 835;

// Her hit breaks a shot still in its first frames into point items, the
// large one first when it is due, then the small ones.
constexpr OwnerHitBreak HitBreak(int count, int16_t lastFrame, int16_t firstAction = ACTION_HIT_FIRST) {
  return {.count = count,
          .order = SparkOrder::LargeFirst,
          .lastFrame = lastFrame,
          .ownerActions = ActionSet::Range(firstAction, ACTION_HIT_LAST)};
}
constexpr OwnerHitBreak kGrowingBreak = HitBreak(2, 4);
constexpr OwnerHitBreak kReboundBreak = HitBreak(4, 0, 70);
constexpr OwnerHitBreak kFarBreak = HitBreak(4, 0);
constexpr OwnerHitBreak kFanBreak = HitBreak(4, 3);
constexpr OwnerHitBreak kWanderingBreak = HitBreak(3, 4);
constexpr OwnerHitBreak kBurstBreak = HitBreak(2, 5);
// The shots that wait break later: on her heavier reactions within their
// first two frames, on any from 60 on at frame 2.
bool WaitedLongEnough(const Projectile& p) { return p.frameIndex == 2 || p.owner->action >= 70; }
constexpr OwnerHitBreak kWaitingBreak{.count = 4,
                                      .order = SparkOrder::LargeFirst,
                                      .lastFrame = 2,
                                      .ownerActions = ActionSet::Range(60, ACTION_HIT_LAST),
                                      .also = WaitedLongEnough};

// A guard or a lost clash sends a shot to its falling frame; the halting
// shots fall on a graze too.
constexpr ContactBurst kGrowingStopped = ProjectileDranet::StoppedIn(0, 0, 6);
constexpr ContactBurst kReboundStopped = ProjectileDranet::StoppedIn(0, 0, 1);
constexpr ContactBurst kDriftingStopped = ProjectileDranet::StoppedIn(0, 2, 3);
constexpr ContactBurst kWanderingStopped = ProjectileDranet::StoppedIn(0, 4, 5);
constexpr ContactBurst kBurstStopped = ProjectileDranet::StoppedIn(0, 5, 7);
constexpr ContactBurst kHaltingStopped{
    .results = HitResults({HIT_GUARDED, HIT_CLASH_LOST, HIT_GRAZED}), .firstFrame = 0, .lastFrame = 3, .burstFrame = 4};

}  // namespace

// 800: a shot that speeds up while its flight frames 0 to 3 repeat.
void ProjectileDranet::UpdateGrowingShot() {
  if (Cleared(kGrowingBreak)) return;
  if (AtFrameStart(0) && work[0] == 0) SetUpShot();
  Move();
  ++work[0];
  if (frameIndex < 4) {
    Steer(SpawnF(0), SpawnF(1) + 0.5f * static_cast<float>(work[0]));
    Afterimage(kAfterimage);
  }
  // A shot guarded later flies on, harmless, until its loop comes round.
  if (BurstOnContact(kGrowingStopped)) return;
  if (OutsideStage()) return;
  BreakOnFrame(6);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(4)) SetFrame(0);
  if (EnteredFrame(7)) SetFrame(6);
}

// 803 and the card's 903: invisible and harmless while they spin out, they
// aim at the opponent on reaching frame 2 and then speed up by 1 an update,
// stretching.
void ProjectileDranet::UpdateHoverShot() {
  if (action == 903 ? KillWhenCardOver() : KillOnEvenClash()) return;
  if (AtFrameStart(0)) {
    work[0] = work[1] = work[2] = 0;
    SetUp(1.0f);
    renderBlock.alpha = 0;
  }
  if (AtFrameStart(2) && work[0] == 0) {
    ReArm();
    work[2] = AimAtOpponent();
    ++work[0];
  }
  if (frameIndex <= 1) {
    renderBlock.rotationZ += 15.0f;
    SetVelocityFromAngle(SpawnF(0), 4.5f);
  } else {
    ++work[1];
    Steer(work[2], work[1]);
    renderBlock.scaleX += 0.5f;
  }
  Move();
  if (KillOutside(KillBox{.left = -400.0f, .right = 1600.0f, .bottom = -400.0f, .top = 1400.0f})) return;
  if (AdvanceFrame() == frameCount) SetFrame(2);
  if (EnteredFrame(1)) renderBlock.alpha = 255;
}

// 805 (her 214 volleys, bouncing twice, never off the floor) and 806 (her
// far B shots, bouncing once off any edge).
void ProjectileDranet::UpdateReboundShot() {
  const bool rebound = action == 805;
  if (Cleared(rebound ? kReboundBreak : kFarBreak)) return;
  if (AtFrameStart(0)) {
    SetUpShot();
    work[1] = 0;
  }
  Move();
  if (work[0] < 10) ++work[0];
  if (frameIndex == 0) {
    Steer(SpawnF(0), SpawnF(1));
    Streak(work[0], 1);
    Afterimage(kAfterimage);
    if (rebound) {
      Bounce(2, VIEW_TOP | VIEW_LEFT | VIEW_RIGHT);
    } else {
      Bounce(1, VIEW_TOP | VIEW_BOTTOM | VIEW_LEFT | VIEW_RIGHT);
    }
  }
  if (BurstOnContact(kReboundStopped)) return;
  if (OutsideStage()) return;
  BreakOnFrame(1);
  AdvanceOrEnd();
}

// 807: drifts half seen until she starts one of her shot volleys; then it
// stops, spins, and on frame 2 flies at the opponent.
void ProjectileDranet::UpdateDriftingShot() {
  if (Cleared(kWaitingBreak)) return;
  if (OutsideStage()) return;
  const Fighter& o = *owner;
  if (o.action >= 400 && o.action <= 405 && o.tick == 0 && o.frameIndex == 0) {
    renderBlock.alpha = 255;
    SetFrame(1);
    Still();
    return;
  }
  if (AtFrameStart(0)) {
    SetUp(1.0f);
    renderBlock.alpha = 128;
    ReArm();
    work[0] = work[1] = 0;
  }
  if (frameIndex == 1) renderBlock.rotationZ += 40.0f;
  if (frameIndex == 2) {
    ++work[0];
    Streak(work[0], 1);
    Afterimage(kAfterimage);
  }
  if (frameIndex == 0 || frameIndex == 2) Steer(SpawnF(0), SpawnF(1) + 0.1f * static_cast<float>(work[0]));
  Move();
  if (BurstOnContact(kDriftingStopped)) return;
  if (frameIndex == 3) Tumble();
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) {
    ReArm();
    SetSpawnF(0, Aim());
    SetSpawnF(1, 17.5f);
    Steer(SpawnF(0), 17.5f);
  }
}

// 808: waits on frame 0, then flies straight and ever faster; once it has
// hit it fades out.
void ProjectileDranet::UpdateFanShot() {
  if (Cleared(kFanBreak)) return;
  if (AtFrameStart(0)) SetUpShot();
  if (frameIndex > 0) Steer(SpawnF(0), SpawnF(1) + 0.5f * static_cast<float>(work[0]));
  Move();
  ++work[0];
  if (KillOutside(KillBox{.left = -1000.0f, .right = 2000.0f, .bottom = -160.0f, .top = 1000.0f})) return;
  if (hitsLeft == 0 && Fade(10)) return;
  if (frameIndex == 1) renderBlock.scaleX += 0.3f;
  AdvanceOrEnd();
}

// 811: the double circling shots. Invisible and harmless, each flies out
// and back twenty times; then it frees her card, aims and flies at the
// opponent until its loop count runs out.
void ProjectileDranet::UpdateHomingPair() {
  if (KillOnEvenClash()) return;
  if (AtFrameStart(0)) {
    work[0] = work[1] = work[2] = 0;
    SetUp(1.0f);
    renderBlock.alpha = 0;
    hitsLeft = 0;
    hitResult = HIT_NONE;
  }
  if (frameIndex >= 2 && frameIndex <= 5) {
    ++work[1];
    Steer(SpawnF(0), work[1]);
    renderBlock.scaleX += 0.5f;
  }
  if (frameIndex >= 6 && frameIndex <= 9) {
    ++work[1];
    Steer(work[2], work[1]);
    renderBlock.scaleX += 0.5f;
  }
  if (frameIndex <= 1) {
    renderBlock.rotationZ += 15.0f;
    SetVelocityFromAngle(SpawnF(0), 4.5f);
  }
  Move();
  if (AdvanceFrame() == frameCount) {
    SetFrame(6);
    if (++work[0] > 40) Kill();
    return;
  }
  if (EnteredFrame(1)) renderBlock.alpha = 255;
  if (!EnteredFrame(6)) return;
  if (work[0] < 20) {
    ++work[0];
    SetFrame(2);
    return;
  }
  Dranet().cardObjectActive = 0;
  renderBlock.scaleX = 1.0f;
  work[0] = work[1] = 0;
  ReArm();
  work[2] = AimAtOpponent();
}

// 834: changes heading at random every sixth animation frame while it flies
// and speeds up to 15.
void ProjectileDranet::UpdateWanderingShot() {
  if (Cleared(kWanderingBreak)) return;
  if (AtFrameStart(0)) {
    SetUpShot();
    work[1] = 0;
  }
  Move();
  if (frameIndex < 5 && tick == 0) {
    Steer(SpawnF(0), SpawnF(1));
    Afterimage(kFadingAfterimage);
    ++work[1];
    SetSpawnF(1, std::min(SpawnF(1) + 1.0f, 15.0f));
    if (work[1] > 5) {
      work[1] = 0;
      SetSpawnF(0, static_cast<float>(Fighter::RandomSynced(0, 180) - 90));
    }
  }
  // Stopped, it falls from here on: the update goes on.
  BurstOnContact(kWanderingStopped);
  if (OutsideStage()) return;
  BreakOnFrame(5);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(5)) SetFrame(1);
}

// 836: the halt bursts' shot, acting through the halt until it has left her
// hand, then held by it; it speeds up and is armed again on every pass of
// its flight loop.
void ProjectileDranet::UpdateBurstShot() {
  if (Cleared(kBurstBreak)) return;
  if (AtFrameStart(0)) SetUpShot();
  Move();
  ++work[0];
  if (frameIndex < 6) {
    Steer(SpawnF(0), SpawnF(1) + 0.5f * static_cast<float>(work[0]));
    if (frameIndex >= 1) Afterimage(kFadingAfterimage);
  }
  if (BurstOnContact(kBurstStopped)) {
    HopBack();
    return;
  }
  if (OutsideStage()) return;
  if (frameIndex == 7) Tumble();
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(1)) keepRunning = 0;
  if (EnteredFrame(2)) ReArm();
  if (EnteredFrame(6)) SetFrame(2);
}

// 838 and 839: fly straight, halt on frame 2 (839 turning round), and
// scatter when they are stopped or grazed.
void ProjectileDranet::UpdateHaltingShot() {
  if (Cleared(kWaitingBreak)) return;
  if (AtFrameStart(0)) {
    SetUp(1.0f);
    renderBlock.alpha = 128;
    ReArm();
  }
  if (OutsideStage()) return;
  if (frameIndex != 2 && frameIndex != 4) {
    SetVelocityFromAngle(SpawnF(0), SpawnF(1));
    renderBlock.rotationZ = -SpawnF(0);
  }
  if (frameIndex == 2) Still();
  Move();
  if (frameIndex == 3) {
    Streak(0.0f, 0);
    Afterimage(kAfterimage);
  }
  if (BurstOnContact(kHaltingStopped)) {
    speedX = static_cast<float>(7 - Fighter::RandomSynced(0, 5));
    speedY = static_cast<float>(7 - Fighter::RandomSynced(0, 7));
    return;
  }
  if (frameIndex == 4) Tumble();
  if (AdvanceOrEnd()) return;
  if (action == 839 && EnteredFrame(2)) facing = static_cast<int8_t>(-facing);
}
