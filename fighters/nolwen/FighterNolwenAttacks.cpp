// Nolwen's normal attacks: light body blows carried by short-lived objects,
// and volleys of spirit shots for the C and far normals.
#include "battle/Saturate.h"
#include "battle/fighter/ActionRows.h"
#include "fighters/nolwen/FighterNolwen.h"

namespace {

// One thing an attack does as the step enters a frame: a sound of either
// bank, or an object at (x + facing * dx, y + dy).
struct FrameEvent {
  enum Kind : uint8_t { None, SystemSound, OwnSound, Object };
  int16_t frame = -1;
  Kind kind = None;
  int16_t id = 0;
  float dx = 0.0f;
  float dy = 0.0f;
};

void RunEvents(Fighter& f, std::span<const FrameEvent> events) {
  for (const FrameEvent& e : events) {
    if (e.kind == FrameEvent::None || !f.AtEvent(e.frame)) continue;
    if (e.kind == FrameEvent::SystemSound) f.PlaySystemSound(e.id);
    if (e.kind == FrameEvent::OwnSound) f.PlaySound(e.id);
    if (e.kind == FrameEvent::Object) f.SpawnProjectileAt(e.id, e.dx, e.dy);
  }
}

constexpr FrameEvent Sys(int16_t frame, int16_t id) { return {frame, FrameEvent::SystemSound, id}; }
constexpr FrameEvent Own(int16_t frame, int16_t id) { return {frame, FrameEvent::OwnSound, id}; }
constexpr FrameEvent Object(int16_t frame, int16_t action, float dx = 0.0f, float dy = 0.0f) {
  return {frame, FrameEvent::Object, action, dx, dy};
}

// A ground normal that brakes out of a dash and plays its events; the hop
// kick flies its arc instead of braking.
struct PlainNormalRow {
  int16_t action;
  int16_t hits;
  int16_t exit;
  bool clearsCounter;  // the first counter is cleared at the end
  bool hops;           // the kick's arc: it leaves at frame 4, lands on 15
  FrameEvent events[2];
};

constexpr PlainNormalRow kPlainNormals[] = {
    {300, 1, ACTION_STAND, false, false, {Object(2, 844), Sys(3, SYSTEM_SOUND_HEAVY_HIT)}},
    {301, 1, ACTION_STAND, true, true, {Own(4, 12), Object(4, 815, 0.0f, 100.0f)}},
    {302, 2, ACTION_CROUCH, false, false, {Sys(1, SYSTEM_SOUND_LIGHT_HIT), Object(1, 845)}},
    {303, 1, ACTION_CROUCH, false, false, {Sys(3, SYSTEM_SOUND_RUSH), Object(2, 847)}},
    {309, 1, ACTION_STAND, true, false, {Object(3, 841, 20.0f, 40.0f), Own(3, 12)}},
    {310, 1, ACTION_STAND, false, false, {Object(4, 821, 20.0f, 100.0f), Own(4, 12)}},
};

// The dash attacks out of the run: the object each puts out entering frame
// 4, its hits, and the frame below which a new frame may hit again.
struct DashAttackRow {
  int16_t action;
  int16_t hits;
  int16_t rearmBelow;
  FrameEvent events[2];
};
constexpr DashAttackRow kDashAttacks[] = {
    {390, 3, 7, {Object(4, 820, 146.0f, 80.0f)}},
    {391, 1, 10, {Object(4, 815, 0.0f, 100.0f), Own(4, 12)}},
    {392, 1, 0, {Object(4, 821, 20.0f, 100.0f), Own(4, 12)}},
};

// The volleys' shots: which object, from where, and the spirit each costs.
constexpr int16_t kBolt = 800;
constexpr int16_t kBoltMid = 801;
constexpr int16_t kBoltFast = 802;
constexpr int16_t kBrakingBolt = 830;
constexpr int16_t kLongBolt = 834;
constexpr int16_t kWavyShot = 839;

}  // namespace

bool FighterNolwen::AirArc(int16_t landFrame) {
  if (frameIndex <= 3 || frameIndex >= 15) return false;
  speedY -= gravity;
  if (y + speedY > 0.0f) return false;
  StopMotion();
  y = 0.0f;
  SetFrame(landFrame);
  return true;
}

bool FighterNolwen::AirFall() {
  speedY -= gravity;
  if (y + speedY > 0.0f) return false;
  SetAction(10);
  y = 0.0f;
  gravity = 0.0f;
  speedY = 0.0f;
  return true;
}

// Falling from frame `fallFrom` on, and resting on the ground without
// ending.
void FighterNolwen::Hover(int16_t fallFrom) {
  if (frameIndex >= fallFrom) speedY -= gravity;
  if (y + speedY <= 0.0f) y = speedY = speedX = 0.0f;
}

void FighterNolwen::RefreshHit(int16_t below) {
  if (tick == 0 && frameIndex < below) hitResult = HIT_NONE;
}

void FighterNolwen::KeepSpeeds() {
  moveCounter = SaturateInt16(speedX * 100.0f);
  moveCounter2 = SaturateInt16(speedY * 100.0f);
}

void FighterNolwen::RestoreSpeeds() {
  speedX = static_cast<float>(moveCounter) * 0.01f;
  speedY = static_cast<float>(moveCounter2) * 0.01f;
}

void FighterNolwen::UpdatePlainNormal() {
  const PlainNormalRow* row = FindActionRow(kPlainNormals, action);
  if (!row) return RunDefaultAction();
  if (AtFrameStart(0)) StartBodyAttack(row->hits);
  if (row->hops) {
    if (AirArc(15)) return;
  } else {
    BrakeDashSlide();
  }
  // The lunge stands before it leaps.
  if (action == 310 && AtFrameStart(6)) speedX = 0.0f;
  if (Step()) {
    SetAction(row->exit);
    if (row->clearsCounter) moveCounter = 0;
  }
  RunEvents(*this, row->events);
  if (row->hops && AtEvent(4)) {
    speedX = 5.0f;
    speedY = 10.0f;
    gravity = 0.8f;
  }
  if (action == 310 && AtEvent(6)) speedX = 27.0f;
  // The kick's last air frame holds until the landing.
  if (row->hops && AtEvent(15)) SetFrame(14);
}

// 304 and 305: cut short by the landing the moment they reach the ground.
void FighterNolwen::UpdateAirNormal() {
  if (AirFall()) return;
  const bool kick = action == 305;
  if (AtFrameStart(0)) ArmHits(kick ? 4 : 1);
  if (Step()) SetAction(9);
  if (kick) {
    RefreshHit(9);
    if (AtEvent(4)) {
      PlaySystemSound(SYSTEM_SOUND_RUSH);
      SpawnProjectileAt(846, 0.0f, 0.0f);
    }
  } else if (AtEvent(2)) {
    SpawnProjectileAt(807, 3.0f, 110.0f);
    PlaySound(12);
  }
}

// 307: five steps of 20, each carried by one motion step.
void FighterNolwen::UpdateLunge() {
  if (AtFrameStart(0)) {
    speedX = speedY = gravity = 0.0f;
    ArmHits(1);
    StopMotion();
  }
  for (int16_t frame : {2, 3, 5, 6, 7})
    if (AtFrameStart(frame)) speedX = 0.0f;
  if (AtFrameStart(3)) {
    PlaySound(12);
    // Its glow stands at a height of its own, whatever hers.
    SpawnProjectile(814, x + facing * 20.0f, 125.0f, facing, 1);
  }
  if (Step()) SetAction(ACTION_STAND);
  for (int16_t frame : {2, 3, 5, 6, 7})
    if (AtEvent(frame)) speedX = 20.0f;
}

// 308 and 414: a leap back of 50, then a slide back that slows by 0.8; 414
// throws its arc of 15 shots on the way.
void FighterNolwen::UpdateBackStep() {
  if (AtFrameStart(0)) StartBodyAttack(1);
  if (dashMomentum && frameIndex < 2) BrakeMomentum(0.3f);
  if (AtFrameStart(2)) speedX = -15.0f;
  if (speedX < 0.0f && frameIndex > 1) DecelerateBack(0.8f);
  if (Step()) {
    SetAction(ACTION_STAND);
    moveCounter = 0;
  }
  if (AtEvent(2)) speedX = -50.0f;
  if (AtEvent(7)) speedX = 0.0f;
  if (!AtEvent(3)) return;
  if (action == 308) {
    PlaySystemSound(SYSTEM_SOUND_RUSH);
    return;
  }
  // Each shot's place is on a circle of 200 round a point 60 behind her:
  // her own speeds, aimed, give it, and come back afterwards.
  PlaySound(0);
  KeepSpeeds();
  SpendSpirit(300);
  for (int i = 0; i < 5; ++i) {
    const auto angle = static_cast<float>(10 + 15 * i);
    SetSpawnF(0, angle);
    int n = 0;
    for (int16_t shot : {kBolt, kBoltMid, kBoltFast}) {
      SetSpawnF(1, 2.0f + 4.0f * static_cast<float>(n++));
      SetVelocityFromAngle(angle, 200.0f);
      SpawnProjectile(shot, x + (speedX - 60.0f) * facing, y - speedY, facing, 1);
    }
  }
  RestoreSpeeds();
}

// 390..392: out of the run at 10, slowing by 0.6 from frame 1 (391 only on
// the ground, then its hop).
void FighterNolwen::UpdateDashAttack() {
  const DashAttackRow* row = FindActionRow(kDashAttacks, action);
  if (!row) return RunDefaultAction();
  const bool hops = action == 391;
  if (AtFrameStart(0)) {
    StartBodyAttack(row->hits);
    speedX = 10.0f;
  }
  if (frameIndex >= 1 && (!hops || y == 0.0f)) BrakeMomentum(0.6f);
  if (hops && AirArc(15)) return;
  if (Step()) {
    SetAction(ACTION_STAND);
    if (hops) moveCounter = 0;
  }
  RefreshHit(row->rearmBelow);
  RunEvents(*this, row->events);
  if (hops && AtEvent(4)) {
    speedX = 8.0f;
    speedY = 10.0f;
    gravity = 0.8f;
  }
  if (hops && AtEvent(15)) SetFrame(14);
}

// 393: a slide from 10 that slows by 0.3 a frame; nothing stops it at 0, so
// the last step leaves a slight drift backward.
void FighterNolwen::UpdateSlidingLow() {
  if (AtFrameStart(0)) {
    dashMomentum = 0;
    ArmHits(1);
    gravity = speedY = 0.0f;
    speedX = 10.0f;
  }
  if (speedX > 0.0f) speedX -= 0.3f;
  if (Step()) SetAction(ACTION_CROUCH);
  if (AtEvent(3)) PlaySystemSound(SYSTEM_SOUND_RUSH);
  if (AtEvent(2)) SpawnProjectileAt(847, 0.0f, 0.0f);
}

// 400 and 404 (in the air, hovering): three fans of five, 15 frames apart
// from frame 8, 100 spirit each.
void FighterNolwen::UpdateFanVolley() {
  const bool air = action == 404;
  if (AtFrameStart(0)) {
    StartConnected(air ? 0.25f : 0.0f);
    moveCounter = moveCounter2 = 0;
  }
  if (air) Hover();
  moveCounter = static_cast<int16_t>(moveCounter - 1);
  if (Step()) SetAction(air ? 9 : ACTION_STAND);
  if (frameIndex < 8 || moveCounter > 0 || moveCounter2 >= 3) return;
  if (air) {
    PlaySound(0);
  } else {
    SpendSpirit(100);
    PlaySound(0);
  }
  moveCounter = 15;
  moveCounter2 = static_cast<int16_t>(moveCounter2 + 1);
  if (air) SpendSpirit(100);
  for (int i = 0; i < 5; ++i) {
    SetSpawnF(1, 1.0f);
    SetSpawnF(0, static_cast<float>(40 - 20 * i));
    SpawnProjectileAt(air ? kBoltFast : kBolt, 50.0f, 140.0f);
  }
}

// 401: eight braking bolts at once, the faster the later; their angle word
// stays as the last move left it.
void FighterNolwen::UpdateBurstVolley() {
  if (AtFrameStart(0)) {
    StartConnected();
    moveCounter = moveCounter2 = 0;
  }
  moveCounter = static_cast<int16_t>(moveCounter - 1);
  if (Step()) SetAction(ACTION_STAND);
  if (!AtEvent(8)) return;
  SpendSpirit(250);
  PlaySound(0);
  for (int i = 0; i < 8; ++i) {
    SetSpawnF(1, static_cast<float>(2 + 2 * i));
    SpawnProjectileAt(kBrakingBolt, 50.0f, 140.0f);
  }
}

// 402: a hop that streams bolts every 4 frames from frame 4 to 10; frames 5
// to 11 play twice.
void FighterNolwen::UpdateHopStream() {
  if (AtFrameStart(0)) {
    if (dashMomentum == 0) StopMotion();
    hitResult = HIT_LANDED;
    moveCounter = moveCounter2 = 0;
  }
  if (AirArc(15)) return;
  if (frameIndex >= 4 && frameIndex <= 10) {
    moveCounter2 = static_cast<int16_t>(moveCounter2 - 1);
    if (moveCounter2 <= 0) {
      SetSpawnF(1, 1.0f);
      SetSpawnF(0, 0.0f);
      PlaySound(0);
      SpendSpirit(40);
      SpawnProjectileAt(kBolt, 50.0f, 110.0f);
      moveCounter2 = 4;
    }
  }
  if (Step()) {
    SetAction(ACTION_STAND);
    moveCounter = 0;
  }
  if (AtEvent(4)) {
    speedY = 10.0f;
    gravity = 0.3f;
  }
  if (AtEvent(12) && moveCounter < 1) {
    ++moveCounter;
    SetFrame(5);
  }
  if (AtEvent(15)) SetFrame(14);
}

// 406 (downward) and 407 (upward): five long bolts 5 frames apart from
// frame 6, 30 spirit each.
void FighterNolwen::UpdateAngledVolley() {
  const bool low = action == 407;
  if (AtFrameStart(0)) {
    StartConnected();
    moveCounter = moveCounter2 = 0;
  }
  moveCounter = static_cast<int16_t>(moveCounter - 1);
  if (Step()) SetAction(ACTION_STAND);
  if (AtEvent(5)) PlaySound(10);
  if (frameIndex < 6 || moveCounter > 0 || moveCounter2 >= 5) return;
  const int k = moveCounter2;
  SetSpawnF(0, static_cast<float>(low ? 10 + 10 * k : 10 - 10 * k));
  SetSpawnF(1, 10.0f);
  if (low) {
    SpawnProjectileAt(kLongBolt, 65.0f, 170.0f);
  } else {
    SpawnProjectileAt(kLongBolt, 105.0f, 145.0f);
  }
  SpendSpirit(30);
  moveCounter = 5;
  moveCounter2 = static_cast<int16_t>(moveCounter2 + 1);
}

// 410: an arc of seven long bolts on a circle of 80 round her hand, placed
// by her own speeds, which come back truncated to hundredths.
void FighterNolwen::UpdateAirArc() {
  if (AtFrameStart(0)) {
    StartConnected(0.2f);
    moveCounter = moveCounter2 = moveCounter3 = moveCounter4 = 0;
  }
  if (frameIndex >= 8) Hover(8);
  if (Step()) SetAction(9);
  if (!AtEvent(5)) return;
  PlaySound(10);
  KeepSpeeds();
  SpendSpirit(150);
  for (int i = 0; i < 7; ++i) {
    const auto angle = static_cast<float>(30 - 10 * i);
    SetSpawnF(0, angle);
    SetSpawnF(1, 10.0f);
    SetVelocityFromAngle(angle, 80.0f);
    SpawnProjectile(kLongBolt, x + (5.0f + speedX) * facing, y + 114.0f - speedY, facing, 1);
  }
  RestoreSpeeds();
}

// 412 and 416 (in the air, hovering): five wavy shots 10 frames apart from
// frame 8, 30 spirit each.
void FighterNolwen::UpdateSingleShots() {
  const bool air = action == 416;
  if (AtFrameStart(0)) {
    StartConnected(air ? 0.25f : 0.0f);
    moveCounter = moveCounter2 = 0;
  }
  if (air) Hover();
  moveCounter = static_cast<int16_t>(moveCounter - 1);
  if (frameIndex >= 8 && moveCounter <= 0 && moveCounter2 < 5) {
    SpawnProjectileAt(kWavyShot, 50.0f, 140.0f);
    moveCounter2 = static_cast<int16_t>(moveCounter2 + 1);
    moveCounter = 10;
    SpendSpirit(30);
  }
  if (Step()) SetAction(air ? 9 : ACTION_STAND);
  if (AtEvent(8)) PlaySound(10);
}
