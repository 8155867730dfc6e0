// The round companion: it follows its owner, leaves a trail of sparks, fires
// a volley for three of the owner's moves, becomes the owner's grey double
// for cards 704 and 705, and in the story computer's cards a fighter or a
// shooter of its own.
#include "battle/Saturate.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "fighters/berrit/FighterBerrit.h"
#include "fighters/berrit/ProjectileBerrit.h"

namespace {

constexpr int16_t kCompanion = 810;
constexpr int16_t kCardFighter = 905;
constexpr int16_t kShooter = 911;
constexpr int16_t kVolleyShot = 835;
// The grey draw of the double: bit 7 asks for the grey-scale shader.
constexpr uint8_t kGreyBlend = 130;

// The story card the owner declares, by its variant.
enum : uint8_t { CARD_FIGHTER = 0, CARD_SHOOTER = 2 };

// The volleys: the owner's move that sends each, and the angle of its first
// of six shots, 3 degrees apart.
struct Volley {
  int16_t ownerAction;
  int16_t action;
  int16_t firstAngle;
};
constexpr Volley kVolleys[] = {{412, 836, -30}, {414, 846, 10}, {416, 847, -50}};

bool InCardOfDouble(const Fighter& owner) { return owner.action == 704 || owner.action == 705; }

// The variant of the story card the owner runs in this round, or -1.
int RunningVariant(const Fighter& owner) {
  if (owner.roundsLeft < 0 || owner.roundsLeft >= Fighter::kStoryCardEntries) return -1;
  return owner.cardBehaviour[owner.roundsLeft];
}

}  // namespace

void ProjectileBerrit::UpdateCompanion() {
  FighterBerrit& f = Berrit();
  f.doubleActive = 0;
  keepRunning = InCardOfDouble(f) ? 1 : 0;
  if (f.doubleTimer > 0) {
    // The double takes the companion's place, and gives it back once over.
    Kill();
    f.SpawnProjectileUnfrozen(0, f.x, f.y, facing, 0, false, true);
    return;
  }
  facing = f.facing;
  if (f.action == 796 && f.AtFrameStart(17)) {
    const int variant = RunningVariant(f);
    if (variant == CARD_SHOOTER) {
      SwitchTo(kShooter);
      return;
    }
    if (variant == CARD_FIGHTER) {
      SetSpawnI(0, 0);
      SwitchTo(kCardFighter);
      // The hardest computer sends a second fighter, which ends with the card.
      if (Difficulty() == DIFFICULTY_EXTREME) {
        f.SetSpawnF(0, 1.0f);
        f.SpawnProjectile(kCardFighter, x, y, facing, 1);
      }
      return;
    }
  }
  for (const Volley& volley : kVolleys) {
    if (f.action == volley.ownerAction && f.AtFrameStart(3)) {
      SwitchTo(volley.action);
      f.PlaySound(12);
      return;
    }
  }
  if (At(0) && work[0] == 0) {
    SetUpAbout(0.0f, 0.0f);
    work[0] = 1;
  }
  // It closes 5 percent of the way to its place behind and above the owner
  // each frame: at the owner's own x and lower during the cards that bring
  // it close.
  const float near = InCardOfDouble(f) ? 1.0f : 0.0f;
  const float low = f.action == 706 ? 1.0f : 0.0f;
  const float behind = low != 0.0f ? 0.0f : 100.0f;
  if (facing == 1) {
    speedX = (f.x - behind - x + near * 100.0f) * 0.05f;
  } else {
    speedX = -((behind + f.x - x - near * 100.0f) * 0.05f);
  }
  speedY = (f.y + 200.0f - low * 100.0f - y - near * 100.0f) * 0.05f;
  Move(true);
  LeaveSparkTrail(true);
  Flicker();
  if (AdvanceFrame() == frameCount) SetFrame(0);
}

void ProjectileBerrit::UpdateDouble() {
  FighterBerrit& f = Berrit();
  f.doubleActive = 1;
  // While a round is at stake the double is paid in spirit and lasts as long
  // as the spirit; meanwhile the owner's own blows weigh less.
  if (f.roundsLeft == 1 || f.roundsLeft == 2) {
    f.damageScale = f.roundsLeft == 1 ? 0.5f : 0.4f;
    f.SpendSpirit(f.roundsLeft == 1 ? 5 : 7);
    f.doubleTimer = f.spirit;
  }
  if (f.doubleTimer <= 0 || f.cardTimer <= 0) {
    f.damageScale = 1.0f;
    f.doubleTimer = 0;
    SetAction(kCompanion);
    return;
  }
  keepRunning = 0;
  SetUpAbout(0.0f, 0.0f);
  renderBlock.alpha = 128;
  renderBlock.blend = kGreyBlend;
  // It holds still while the owner's hit lands.
  if (f.hitStop != 0) return;
  // An empty history (a round's first frames) leaves it as it stands.
  if (f.positionHistory.empty()) return;
  const FighterBerrit::PositionRecord& oldest = f.positionHistory.front();
  if (oldest.action != action) hitsLeft = oldest.hitsLeft;
  if (oldest.frame != frameIndex) hitResult = HIT_NONE;
  SetAnimationState(oldest.action, oldest.frame, 0);
  x = oldest.x;
  y = oldest.y;
  facing = oldest.facing;
}

void ProjectileBerrit::UpdateVolley() {
  FighterBerrit& f = Berrit();
  f.doubleActive = 1;
  if (f.IsInHitState()) {
    SwitchTo(kCompanion);
    return;
  }
  if (At(0)) {
    SetUpAbout(0.0f, 0.0f);
    work[0] = 1;
    work[1] = work[2] = 0;
    speedX = speedY = 0.0f;
  }
  if (At(2)) {
    int16_t first = 0;
    for (const Volley& volley : kVolleys)
      if (volley.action == action) first = volley.firstAngle;
    f.SetSpawnF(0, 1000.0f);
    f.SetSpawnF(1, static_cast<float>(first + 3 * work[2]));
    f.SpendSpirit(20);
    f.SpawnProjectile(kVolleyShot, x, y, facing, 1);
    f.PlaySystemSound(42);
    ++work[2];
  }
  // It hovers where it is.
  Move(true);
  LeaveSparkTrail(false);
  Flicker();
  if (AdvanceFrame() != frameCount) return;
  SetFrame(1);
  if (work[2] > 5) SwitchTo(kCompanion);
}

void ProjectileBerrit::UpdateVolleyShot() {
  if (KillOnEvenClash()) return;
  if (Breaks(2, 1)) return;
  const auto steer = [this] { SetVelocityFromAngle(work[2], static_cast<float>(work[1]) * 0.01f); };
  if (At(0)) {
    work[1] = SaturateInt16(SpawnF(0));
    work[2] = SaturateInt16(SpawnF(1));
    SetUpAbout(0.0f, 0.0f);
    ReArm();
    steer();
    Scale(1.5f, 1.5f);
    PointAlongFlight();
  }
  if (BurstOnContact({})) return;
  steer();
  if (!FlyWithin(kFlightBox)) return;
  if (frameIndex == 2) FadeAbove(20, 20);
  AdvanceOrEnd();
}

void ProjectileBerrit::UpdateTrailSpark() {
  facing = owner->facing;
  keepRunning = InCardOfDouble(*owner) ? 1 : 0;
  if (work[0] == 0) {
    SetUpAbout(0.0f, 0.0f);
    Scale(0.8f, 0.8f);
    work[0] = 1;
    speedY = 4.0f;
    speedX = 0.0f;
  }
  speedY -= 0.1f;
  Move(true);
  renderBlock.alpha = renderBlock.alpha < 14 ? 0 : static_cast<uint8_t>(renderBlock.alpha - 13);
  ScaleBy(0.94f);
  AdvanceOrEnd();
}
