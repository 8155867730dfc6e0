// The objects that are not thrown shots: the pieces of her shot storms, the
// objects that stay with her during some attacks, the streaks and
// afterimages her shots leave, the indicators and gauges of her slow-down and
// halt, her guard effect, debris and dust, and the scattering shots of the
// storms. Unless a rule arms them they cannot hit.
#include "battle/fighter/Fighter.h"
#include "fighters/dranet/FighterDranet.h"
#include "fighters/dranet/ProjectileDranet.h"

namespace {

// The glow before her arm in her forward A and dash A.
constexpr HeldObject kArmGlow{
    .hold = {.actions = ActionSet::Of(307, 390), .dx = 60.0f}, .letGo = LetGo::Stay, .hitStopGate = {}};

// The pieces at her feet, each for as long as she is in its attack: 819 her
// crouching A, 820 her air A, 821 her air C, 822 her leaping kick, 823 her
// rising 2N2A.
constexpr HeldObject Follower(ActionSet actions) {
  return {.hold = {.actions = actions}, .letGo = LetGo::Kill, .hitStopGate = {}};
}
constexpr HeldObject kFollowers[] = {Follower(ActionSet::Of(302)), Follower(ActionSet::Of(304)),
                                     Follower(ActionSet::Of(404, 405)), Follower(ActionSet::Of(308)),
                                     Follower(ActionSet::Of(310))};

// The spinners over her head while she holds the pose of her spinning
// specials; let go, they play out from frame 2.
constexpr HeldObject Spinner(ActionSet actions, int16_t lastOwnerFrame) {
  return {.hold = {.actions = actions, .dy = 132.0f, .lastOwnerFrame = lastOwnerFrame},
          .letGo = LetGo::ToFrame,
          .letGoValue = 2};
}
constexpr HeldObject kSpinner = Spinner(ActionSet::Of(500, 501), 9);
constexpr HeldObject kQuickSpinner = Spinner(ActionSet::Of(502, 503), 3);

constexpr ActionSet kHitReactions = ActionSet::Range(ACTION_HIT_FIRST, ACTION_HIT_LAST);

}  // namespace

// 801 (the storm's growing bolts, drifting with it) and 802 (the wider ones
// of the storm with rain, standing): each at its own random size and turn.
void ProjectileDranet::UpdateStormPiece() {
  const bool drifts = action == 801;
  if (AtFrameStart(0)) {
    work[0] = 0;
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    hitResult = HIT_NONE;
    const float scale = drifts ? static_cast<float>(Fighter::RandomSynced(0, 7)) * 0.1f + 1.0f
                               : static_cast<float>(Fighter::RandomSynced(0, 9)) * 0.1f + 1.7f;
    renderBlock.scaleX = renderBlock.scaleY = scale;
    const auto tilt = static_cast<float>(Fighter::RandomSynced(0, 50));
    const int32_t side = Fighter::RandomSynced(0, 100);
    renderBlock.rotationX = side < 50 ? tilt + 210.0f : tilt + 30.0f;
    renderBlock.rotationZ = static_cast<float>(Fighter::RandomSynced(0, 60));
    renderBlock.rotationY = static_cast<float>((Fighter::RandomSynced(0, 90) - 25) * facing);
    if (drifts) work[1] = static_cast<int16_t>(Fighter::RandomSynced(0, 2));
  }
  renderBlock.scaleX += drifts ? 0.1f : 0.52f;
  renderBlock.scaleY += 0.02f;
  if (drifts) x += static_cast<float>(work[1] * 6 * facing);
  AdvanceOrEnd();
}

// 804: the glow before her arm in her forward A and dash A.
void ProjectileDranet::UpdateArmGlow() {
  if (AtFrameStart(0)) SetUp(1.0f);
  UpdateHeld(kArmGlow);
}

// 809 and 810: the spinners over her head; frame 1 repeats while she holds
// the pose, then the rest plays out, fading.
void ProjectileDranet::UpdateSpinner() {
  if (AtFrameStart(0)) {
    SetUp(SpawnF(0) * 0.1f);
    renderBlock.projectionFocal = 1250;
    renderBlock.rotationY = Forward() * SpawnF(1);
    renderBlock.rotationZ = 0.0f;
    renderBlock.rotationX = SpawnF(2);
  }
  if (!HoldOnOwner(OwnerIn(kQuickSpinner.hold.actions) ? kQuickSpinner : kSpinner)) return;
  renderBlock.rotationZ += 10.0f;
  if (frameIndex == 2) Drop(12);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) SetFrame(1);
}

// 812: the streak behind a shot, as long as the shot is fast; it can hit.
void ProjectileDranet::UpdateStreak() {
  if (AtFrameStart(0)) {
    SetUp(1.0f);
    renderBlock.scaleX = SpawnF(1) * 0.2f + 0.25f;
    ReArm();
    renderBlock.rotationZ = SpawnF(0);
  }
  AdvanceOrEnd();
}

// 813 and 835: afterimages, keeping the turn they were handed; 835 turns
// toward blue as it fades.
void ProjectileDranet::UpdateAfterimage() {
  if (AtFrameStart(0)) {
    renderBlock.scaleX = renderBlock.scaleY = 1.0f;
    renderBlock.alpha = renderBlock.red = renderBlock.green = renderBlock.blue = 255;
  }
  if (action == 835) {
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 12);
    renderBlock.red = static_cast<uint8_t>(renderBlock.red - 12);
    renderBlock.green = static_cast<uint8_t>(renderBlock.green - 12);
  }
  AdvanceOrEnd();
}

// 814 (slow-down) and 816 (halt): the screen-wide sign, fading in while the
// effect runs and out once it has stopped.
void ProjectileDranet::UpdateIndicator() {
  const bool slowDown = action == 814;
  if (AtFrameStart(0)) {
    SetUp(slowDown ? 1.3f : 1.5f);
    renderBlock.alpha = 0;
  }
  const int16_t level = slowDown ? Dranet().slowDownLevel : Dranet().haltLevel;
  if (level > 0) Rise(10, 255);
  if (level < 1 && Fade(5)) return;
  if (slowDown) renderBlock.rotationZ += 0.25f;
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 815 (slow-down) and 818 (halt): the gauge over her, shrinking with the
// level left; frame 2 holds until the level runs out.
void ProjectileDranet::UpdateLevelGauge() {
  const bool slowDown = action == 815;
  const int16_t level = slowDown ? Dranet().slowDownLevel : Dranet().haltLevel;
  x = owner->x;
  y = owner->y + 100.0f;
  if (AtFrameStart(0)) {
    SetUp(2.0f);
    renderBlock.alpha = 0;
    work[1] = level;
  }
  // In float; a gauge started at level 0 has no size at all.
  const float scale = work[1] == 0 ? 0.0f : 2.0f * static_cast<float>(level) / static_cast<float>(work[1]);
  renderBlock.scaleX = renderBlock.scaleY = scale;
  if (frameIndex == 1 && level > 0) {
    if (renderBlock.alpha > 244) {
      renderBlock.alpha = 255;
      SetFrame(2);
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha + 10);
  }
  if (frameIndex == 2 && level < 1) {
    SetFrame(3);
    return;
  }
  if (frameIndex == 3) {
    Kill();
    return;
  }
  if (slowDown) renderBlock.rotationZ += 1.0f;
  if (AdvanceFrame() == frameCount || EnteredFrame(3)) SetFrame(2);
}

// 817: the guard effect before her, while her guard lasts; leaving the
// guard, or its end, frees her latch for the next one.
void ProjectileDranet::UpdateGuardEffect() {
  const Fighter& o = *owner;
  facing = o.facing;
  const float forward = Forward();
  if (OwnerIn(ActionSet::Range(150, 153))) {
    x = o.x + 30.0f * forward;
    y = o.y + 94.0f;
  } else if (OwnerIn(ActionSet::Range(154, 157))) {
    x = o.x + 70.0f * forward;
    y = o.y + 60.0f;
  } else if (o.action == 158) {
    x = o.x + 57.0f * forward;
    y = o.y + 100.0f;
  }
  if (AtFrameStart(0)) {
    renderBlock.alpha = renderBlock.red = renderBlock.green = renderBlock.blue = 255;
    renderBlock.scaleX = renderBlock.scaleY = 1.0f;
  }
  if (!OwnerIn(ActionSet::Range(150, 158)) && frameIndex == 0) {
    SetFrame(1);
    Dranet().guardEffectShown = 0;
  }
  if (AdvanceOrEnd()) Dranet().guardEffectShown = 0;
}

// 819..823: stay at her feet while she is in the attack they belong to.
void ProjectileDranet::UpdateFollower() {
  const HeldObject& held = kFollowers[action - 819];
  if (!HoldOnOwner(held)) return;
  if (AtFrameStart(0)) SetUp(1.0f);
  AdvanceHeld(held);
}

// 824..829: the pieces of a vanish, falling, tumbling and fading.
void ProjectileDranet::UpdateDebris() {
  if (AtFrameStart(0)) {
    SetUp(1.0f);
    renderBlock.rotationZ = static_cast<float>(Fighter::RandomSynced(0, 90) - 45);
    for (int i = 0; i < 3; ++i) work[i] = static_cast<int16_t>(Fighter::RandomSynced(0, 10));
    work[3] = static_cast<int16_t>(Fighter::RandomSynced(0, 5));
    work[4] = static_cast<int16_t>(Fighter::RandomSynced(0, 5));
    speedX = static_cast<float>(action == 829 ? Fighter::RandomSynced(0, 10) - 5 : Fighter::RandomSynced(0, 6) - 3);
    speedY = static_cast<float>(-Fighter::RandomSynced(0, 2));
  }
  speedY -= 0.2f;
  const auto turn = [](float& angle, int16_t choice, int16_t step) {
    angle += choice < 5 ? static_cast<float>(step) : static_cast<float>(-step);
  };
  turn(renderBlock.rotationZ, work[0], work[3]);
  turn(renderBlock.rotationX, work[1], work[4]);
  turn(renderBlock.rotationY, work[2], work[4]);
  Drop(8);
  FallMove();
  AdvanceOrEnd();
}

// 830: dust rising about her feet as she vanishes.
void ProjectileDranet::UpdateDust() {
  if (AtFrameStart(0)) {
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    const float scale = static_cast<float>(Fighter::RandomSynced(0, 15)) * 0.1f + 0.5f;
    renderBlock.scaleX = renderBlock.scaleY = scale;
    speedY = static_cast<float>(-Fighter::RandomSynced(0, 2));
    speedX = 0.0f;
  }
  speedY += 0.4f;
  Drop(8);
  FallMove();
  AdvanceOrEnd();
}

// 831 (the storm) and 832 (the storm with rain): armed shots scattering
// ahead; they break off when she is hit early in their flight.
void ProjectileDranet::UpdateScatter() {
  const bool wide = action == 832;
  if (OwnerIn(kHitReactions) && frameIndex <= 4) {
    Kill();
    return;
  }
  if (AtFrameStart(0)) {
    ReArm();
    const int32_t spread = wide ? 80 : 90;
    SetVelocityFromAngle(static_cast<float>(Fighter::RandomSynced(0, spread) - spread / 2), wide ? 30.0f : 20.0f);
  }
  Move();
  if (AdvanceFrame() != frameCount) return;
  if (++work[0] >= (wide ? 10 : 5)) {
    Kill();
    return;
  }
  SetFrame(1);
}

// 833: the rain from behind her, stretched tall, speeding toward a shallow
// heading from frame 1 on.
void ProjectileDranet::UpdateRain() {
  if (AtFrameStart(0)) {
    work[1] = 60;
    work[2] = static_cast<int16_t>(20 - Fighter::RandomSynced(0, 40));
    EnableRenderBlock(0.0f, 0.0f, 0.0f);
    renderBlock.scaleX = 1.0f;
    renderBlock.scaleY = 2.0f;
    Still();
  }
  if (frameIndex >= 1) {
    ++work[1];
    Steer(work[2], work[1]);
    renderBlock.scaleX += 0.5f;
    renderBlock.scaleY *= 0.98f;
  }
  Move();
  AdvanceOrEnd();
}
