// The shots of her story computer's cards, which live only while its card
// runs; the point items her broken shots and knock-downs scatter; and the
// card object under a declared card.
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "fighters/dranet/ProjectileDranet.h"

namespace {

constexpr int16_t kAfterimage = 813;

constexpr ContactBurst kSweepStopped = ProjectileDranet::StoppedIn(1, 1, 2);
// Once it has hit, it fades out from frame 6.
constexpr ContactBurst kDriftSpent{.whenSpent = true, .firstFrame = 0, .lastFrame = 4, .burstFrame = 6};

}  // namespace

// 904 (the aimed sweep) and 905 (the rising ring): dimmed while they carry
// an outcome; they rebound off the visible stage, 904 once, slowing to 4,
// and 905 twice.
void ProjectileDranet::UpdateSweepShot() {
  if (KillWhenCardOver()) return;
  const bool sweep = action == 904;
  if (AtFrameStart(0)) {
    if (sweep) SetSpawnF(1, 15.0f);
    SetUp(1.0f);
    Steer(SpawnF(0), SpawnF(1));
    ReArm();
    work[1] = 0;
  }
  renderBlock.alpha = hitResult == HIT_NONE ? 255 : 128;
  Move();
  if (work[0] < 5) ++work[0];
  if (frameIndex == 1) {
    Steer(SpawnF(0), SpawnF(1));
    if (hitResult == HIT_NONE) {
      Streak(work[0], 1);
      Afterimage(kAfterimage);
    }
    const uint8_t edges = VIEW_TOP | VIEW_BOTTOM | VIEW_LEFT | VIEW_RIGHT;
    if (Bounce(sweep ? 1 : 2, edges) && sweep) SetSpawnF(1, 4.0f);
  }
  if (BurstOnContact(kSweepStopped)) return;
  if (OutsideStage()) return;
  BreakOnFrame(2);
  AdvanceOrEnd();
}

// 906 leaves at a random angle and speeds up by a random step each update;
// 907 slides forward with a random acceleration. Either fades out once it
// has hit.
void ProjectileDranet::UpdateDriftShot() {
  if (KillWhenCardOver()) return;
  const bool drifts = action == 906;
  if (AtFrameStart(0)) {
    SetUp(1.0f);
    if (drifts) {
      keepRunning = 0;
      ReArm();
      work[2] = 5;
      work[1] = static_cast<int16_t>(Fighter::RandomSynced(0, 30) - 15);
      work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 50));
      Steer(work[1], static_cast<float>(work[2]) * 0.01f);
    } else {
      ReArm();
      work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 50));
    }
    // The picture keeps the turn it was given.
    Still();
  }
  if (drifts) {
    SetVelocityFromAngle(work[1], static_cast<float>(work[2]) * 0.01f);
    work[2] = static_cast<int16_t>(work[2] + 5 + work[0]);
  } else {
    speedX += static_cast<float>(work[0]) * 0.01f + 0.05f;
  }
  Move();
  if (BurstOnContact(kDriftSpent)) return;
  if (KillOutside(KillBox{.left = -40.0f, .right = 1320.0f, .bottom = -160.0f, .top = 1000.0f})) return;
  if (frameIndex == 6 && Fade(20)) return;
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(5)) SetFrame(1);
}

// 995 and 996: the point items fly to her opponent, who collects them.
void ProjectileDranet::UpdatePointItem() { UpdateSpark(action == ACTION_LARGE_SPARK); }

// 997: flat under her at height 20, shrinking as her card time runs out.
void ProjectileDranet::UpdateCardObject() { UpdateCardTimeRing(CardTimeRing{.loopFrame = 40, .y = 20.0f}); }
