// The orbiting options of pelka's cards 705 and 706, the controller that
// holds their ring, and the other objects of her cards and specials.
#include "battle/Saturate.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "fighters/pelka/FighterPelka.h"
#include "fighters/pelka/ProjectilePelka.h"

namespace {

enum : int16_t {
  MODE_NONE = 0,
  MODE_ORBIT = 1,
  MODE_CARRIED = 2,
  MODE_FIRING = 3,
  MODE_HOMING = 6,
  MODE_DISMISSED = 99,
};

// The controller's frames: the spawns, then the orbit, the command phases
// and the closing animation. 835 runs six options and so everything two
// frames later; the carried and homing phases take the same frame.
struct CentreFrames {
  int16_t options;
  int16_t angleStep;  // between two options
  int16_t orbit;
  int16_t moving;     // carried (834) or homing (835)
  int16_t firing;
  int16_t closing;
};
constexpr CentreFrames kFourOptions{4, 90, 4, 5, 6, 7};
constexpr CentreFrames kSixOptions{6, 60, 6, 7, 8, 9};

// The option frames: 0 spawning, 1 orbiting, 2 firing, 7 closing.
constexpr int16_t kOptionOrbit = 1;
constexpr int16_t kOptionFiring = 2;
constexpr int16_t kOptionClosing = 7;

// What ends an option's fire and sends it to its closing frame: a hit
// (through armour too), a guard, a clash with her opponent's body.
constexpr ContactBurst kFireEnds{.results = HitResults({HIT_LANDED, HIT_GUARDED, HIT_CLASH}),
                                 .firstFrame = kOptionFiring,
                                 .lastFrame = kOptionFiring,
                                 .burstFrame = kOptionClosing};

// The glows at her back and wings while she holds a card's pose.
constexpr HeldObject kWingGlow{
    .hold = {.actions = ActionSet::Of(703), .dx = -110.0f, .dy = 95.0f, .firstOwnerFrame = 15, .lastOwnerFrame = 22},
    .hitStopGate = {},
    .loopFrame = 0};
constexpr HeldObject kBackGlow{
    .hold = {.actions = ActionSet::Of(701, 713), .dx = -82.0f, .dy = 132.0f}, .hitStopGate = {}, .loopFrame = 0};
constexpr HeldObject kLateCardBackGlow{
    .hold = {.actions = ActionSet::Of(751, 752), .dx = -82.0f, .dy = 132.0f, .lastOwnerFrame = 11},
    .hitStopGate = {},
    .loopFrame = 0};

// Colours fading toward blue: alpha, red and green down by n, the alpha
// stopping at 0.
void FadeToBlue(RenderBlock& block, int n) {
  if (block.alpha <= n) {
    block.alpha = 0;
    return;
  }
  block.alpha = static_cast<uint8_t>(block.alpha - n);
  block.red = static_cast<uint8_t>(block.red - n);
  block.green = static_cast<uint8_t>(block.green - n);
}

}  // namespace

// 834 and 835: the centre of the ring of options. It rides above her, turns
// the ring, spawns one option a frame, then waits in its orbit frame for a
// later card's command: carried forward (834 under card 707), firing (708,
// 715), or homing on the opponent (835 under 714). Without options left or
// card time it closes the ring.
void ProjectilePelka::UpdateOptionCentre() {
  const bool six = action == 835;
  const CentreFrames& f = six ? kSixOptions : kFourOptions;
  FighterPelka& s = Pelka();
  auto dismiss = [&] {
    s.optionMode = MODE_DISMISSED;
    SetFrame(f.closing);
  };

  if (frameIndex < f.moving || frameIndex == f.firing) {
    x = owner->x;
    y = owner->y + 100.0f;
  }
  s.optionCentreX = SaturateInt16(x);
  s.optionCentreY = SaturateInt16(y);
  int16_t turn = 3;
  if (s.optionMode == MODE_CARRIED) turn += 7;
  if (s.optionMode == MODE_FIRING) turn += 3;
  if (six && s.optionMode == MODE_HOMING) turn += 7;
  s.optionAngle = static_cast<int16_t>(s.optionAngle + turn);
  if (s.optionAngle < 0 || s.optionAngle > 359) s.optionAngle = 0;
  if (six && s.optionShots < 0) s.optionShots = 0;

  if (tick == 0 && frameIndex < f.options) {
    owner->SetSpawnF(0, static_cast<float>(frameIndex * f.angleStep));
    owner->SpawnProjectile(static_cast<int16_t>(828 + frameIndex), x, y, 1, 1);
    if (six && frameIndex == 0) work[3] = 0;
  }
  if (frameIndex == f.orbit) s.optionMode = MODE_ORBIT;
  if (s.optionsAlive == 0 && frameIndex <= f.firing) dismiss();

  if (frameIndex == f.orbit && owner->frameIndex == 5) {
    const int16_t card = owner->action;
    if (!six && card == 707) {
      SetFrame(f.moving);
      hitsLeft = 15;
      s.optionMode = MODE_CARRIED;
      facing = owner->facing;
    } else if (!six && card == 708) {
      SetFrame(f.firing);
      s.optionMode = MODE_FIRING;
      facing = owner->facing;
    } else if (six && card == 714) {
      SetFrame(f.moving);
      hitsLeft = 20;
      s.optionMode = MODE_HOMING;
      facing = owner->facing;
      work[2] = AimAtOpponent();
      work[1] = 80;
    } else if (six && card == 715) {
      SetFrame(f.firing);
      s.optionMode = MODE_FIRING;
      facing = owner->facing;
    }
  }
  if (owner->cardTimer <= 0 && frameIndex <= f.firing) dismiss();

  if (frameIndex == f.moving && !six) {
    s.optionMode = MODE_CARRIED;
    if (x > 1580.0f || x < -300.0f) {
      dismiss();
    } else {
      const bool slowed = hitResult != HIT_NONE && hitResult != HIT_CLASH_LOST && hitResult != HIT_GRAZED;
      x += Forward() * (slowed ? 5.0f : 10.0f);
    }
  } else if (frameIndex == f.moving && six) {
    s.optionMode = MODE_HOMING;
    const float ahead = Forward() * speedX;
    const bool leaving = (x > 1580.0f && ahead > 0.0f) || (x < -300.0f && ahead < 0.0f) ||
                         (y < -300.0f && speedY > 0.0f) || (y > 1280.0f && speedY < 0.0f);
    if (leaving && work[3] > 0) {
      s.optionMode = MODE_DISMISSED;
      SetFrame(f.closing);
      return;
    }
    if (hitResult == HIT_GRAZED) hitResult = HIT_NONE;
    // It slows to a stop, turns toward the opponent once, then speeds up.
    if (work[1] == 0) {
      work[2] = AimAtOpponent();
      work[3] = 1;
    }
    work[1] = ClampInt16(work[1] + (work[3] == 1 ? 1 : -1));
    SetVelocityFromAngle(work[2], static_cast<float>(work[1]) * 0.2f);
    x += Forward() * speedX;
    y -= speedY;
  }
  if (frameIndex == f.firing) {
    s.optionMode = MODE_FIRING;
    s.optionShots = static_cast<int16_t>(s.optionShots - 1);
    if (s.optionsAlive == 0 || s.optionShots <= 0) dismiss();
  }

  if (AdvanceFrame() == frameCount) {
    Kill();
    s.optionMode = MODE_NONE;
    s.optionsAlive = 0;
    return;
  }
  // The orbit, moving and firing frames repeat until a rule moves on.
  if (EnteredFrame(f.moving)) {
    SetFrame(f.orbit);
  } else if (EnteredFrame(f.firing)) {
    SetFrame(f.moving);
    hitResult = HIT_NONE;
  } else if (EnteredFrame(f.closing)) {
    SetFrame(f.firing);
  }
}

// 828..833: option k of the ring, on its own angle about the controller's
// centre; the radius grows to its cap. Frame 1 orbits (and may hit every
// update), frame 2 fires on the ring, frame 7 closes.
void ProjectilePelka::UpdateOption() {
  const int k = action - 828;
  FighterPelka& s = Pelka();
  if (AtFrameStart(0)) {
    for (int i = 0; i < 5; ++i) work[i] = 0;
    SetUp(1.0f, 1.0f);
    ReArm();
  }
  s.optionX[static_cast<size_t>(k)] = SaturateInt16(x);
  s.optionY[static_cast<size_t>(k)] = SaturateInt16(y);
  if (s.optionMode == MODE_CARRIED) owner->SpawnProjectile(836, x, y, 1, 0);
  if (s.optionMode == MODE_DISMISSED && frameIndex < kOptionClosing) SetFrame(kOptionClosing);
  if (s.optionMode == MODE_FIRING && frameIndex < kOptionFiring) SetFrame(kOptionFiring);

  auto ringPosition = [&] {
    int16_t angle = SaturateInt16(static_cast<float>(s.optionAngle - 180) + SpawnF(0));
    if (angle > 180) angle = static_cast<int16_t>(angle - 360);
    if (angle < -180) angle = static_cast<int16_t>(angle + 360);
    work[0] = angle;
    int16_t radius = ClampInt16(work[1] + 5);
    // Wider in the last round, wider still while homing.
    if (s.optionMode != MODE_HOMING && owner->roundsLeft > 1 && radius > 120) radius = 120;
    if (owner->roundsLeft == 1 && radius > 140) radius = 140;
    if (s.optionMode == MODE_HOMING && radius > 180) radius = 180;
    work[1] = radius;
    SetVelocityFromAngle(work[0], work[1]);
    x = static_cast<float>(static_cast<int32_t>(static_cast<float>(s.optionCentreX) + Forward() * speedX));
    y = static_cast<float>(static_cast<int32_t>(static_cast<float>(s.optionCentreY) + speedY));
  };
  if (frameIndex == kOptionOrbit) {
    ringPosition();
    ReArm();
  }
  if (frameIndex == kOptionFiring && s.optionMode == MODE_FIRING) {
    ringPosition();
    owner->SpawnProjectile(836, x, y, 1, 0);
    if (BurstOnContact(kFireEnds)) return;
    if (hitResult == HIT_CLASH_LOST || hitResult == HIT_CLASH_EVEN || hitResult == HIT_GRAZED) ReArm();
  }
  if (frameIndex == kOptionClosing) Drop(25);
  if (s.optionMode == MODE_HOMING) owner->SpawnProjectile(843, x, y, 1, 1);
  if (AdvanceFrame() == frameCount) {
    Kill();
    // The controller may have closed the ring (and zeroed the count) first;
    // below 0 no option card could start again this round.
    if (s.optionsAlive > 0) s.optionsAlive = static_cast<int16_t>(s.optionsAlive - 1);
    s.optionLaunchIndex = static_cast<int16_t>(s.optionLaunchIndex - 1);
    return;
  }
  // Frames 1 and 2 last until a rule above moves the option on.
  for (int16_t n = 2; n <= kOptionClosing; ++n)
    if (EnteredFrame(n)) SetFrame(static_cast<int16_t>(n - 1));
}

// 836: a spark an option sheds while it is carried or fires.
void ProjectilePelka::UpdateOptionTrail() {
  if (AtFrameStart(0)) SetUp(1.0f, 1.0f);
  Grow(0.05f);
  FadeToBlue(renderBlock, 20);
  AdvanceOrEnd();
}

// 840: a puff of the rush's wake.
void ProjectilePelka::UpdateWakePuff() {
  if (AtFrameStart(0)) SetUp(0.5f, 1.0f);
  FadeDown(15);
  AdvanceOrEnd();
}

// 843: a puff a homing option leaves every update.
void ProjectilePelka::UpdateHomingPuff() {
  if (AtFrameStart(0)) SetUp(2.5f, 2.5f);
  Grow(-0.25f);
  FadeDown(25);
  AdvanceOrEnd();
}

// 844 and 901: dust or sparks thrown out at a random angle and speed; 901,
// the sparks of card 731, can hit but for on the easiest setting, and go once
// they have faded.
void ProjectilePelka::UpdateDust() {
  const bool sparks = action == 901;
  if (AtFrameStart(0)) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    const float scale = static_cast<float>(Fighter::RandomSynced(0, sparks ? 5 : 10)) * 0.1f + 0.5f;
    renderBlock.scaleX = scale;
    renderBlock.scaleY = scale;
    if (sparks) {
      hitsLeft = Difficulty() == DIFFICULTY_EASY ? 0 : 1;
      hitResult = HIT_NONE;
    }
    work[0] = static_cast<int16_t>(Fighter::RandomSynced(0, 60) - 30);
    work[1] = static_cast<int16_t>(sparks ? Fighter::RandomSynced(5, 15) : Fighter::RandomSynced(15, 30));
  }
  SetVelocityFromAngle(work[0], work[1]);
  x += Forward() * speedX;
  y -= speedY;
  renderBlock.rotationZ += 5.0f;
  if (frameIndex >= (sparks ? 2 : 1)) {
    if (sparks && renderBlock.alpha <= 12) {
      Kill();
      return;
    }
    FadeToBlue(renderBlock, 12);
  }
  AdvanceOrEnd();
}

// 846: the wings of card 703 behind her, from its frame 15 to 22.
void ProjectilePelka::UpdateWingGlow() {
  if (!HoldOnOwner(kWingGlow)) return;
  if (AtFrameStart(0)) SetUp(2.5f, 1.5f);
  AdvanceHeld(kWingGlow);
}

// 847 and 851: a glow at her back while she holds a card's pose.
void ProjectilePelka::UpdateBackGlow() { UpdateHeld(action == 847 ? kBackGlow : kLateCardBackGlow); }

// 852 and 853: the flashes of the blast 854; 852 swells fast, then slower.
void ProjectilePelka::UpdateBlastFlash() {
  const bool swelling = action == 852;
  if (AtFrameStart(0)) {
    SetUp(1.0f, 1.0f);
    if (swelling) {
      renderBlock.rotationZ = static_cast<float>(Fighter::RandomSynced(0, 360));
      work[0] = 10;
    }
  }
  if (swelling) {
    const float scale = renderBlock.scaleX + 0.05f + static_cast<float>(work[0]) * 0.01f;
    renderBlock.scaleX = scale;
    renderBlock.scaleY = scale;
    if (work[0] > 0) work[0] = static_cast<int16_t>(work[0] - 1);
  } else {
    Shrink(0.85f);
  }
  if (frameIndex >= 2) {
    Drop(25);
    renderBlock.red = static_cast<uint8_t>(renderBlock.red - 20);
    renderBlock.green = static_cast<uint8_t>(renderBlock.green - 20);
  }
  AdvanceOrEnd();
}

// 854: where 818 came down, a blast that repeats its burst of flashes; it
// ends after 16 bursts, or after 6 once it has met anything.
void ProjectilePelka::UpdateBlast() {
  if (AtFrameStart(0)) {
    SetUp(1.0f, 1.0f);
    hitsLeft = 1;
    work[0] = 0;
    PlaySystemSound(4);
  }
  RefundGraze(GrazeRefund::OneMore);
  if (AtFrameStart(1)) {
    // The height of each spot is drawn before its side.
    const int32_t dy1 = Fighter::RandomSynced(0, 160) - 80;
    const int32_t dx1 = Fighter::RandomSynced(0, 160) - 80;
    owner->SpawnProjectile(852, x + static_cast<float>(dx1), y + static_cast<float>(dy1), facing, 1);
    const int32_t dy2 = Fighter::RandomSynced(0, 220) - 110;
    const int32_t dx2 = Fighter::RandomSynced(0, 220) - 110;
    owner->SpawnProjectile(853, x + static_cast<float>(dx2), y + static_cast<float>(dy2), facing, 1);
    work[0] = static_cast<int16_t>(work[0] + 1);
  }
  if (AdvanceFrame() == frameCount) {
    if (work[0] > 15 || (work[0] > 5 && hitResult != HIT_NONE)) {
      Kill();
      return;
    }
    SetFrame(1);
  }
}
