/*
 * Turns a fighter's compact action rows into pattern-file actions. AddRows spreads each row over
 * its range of action numbers and repeats each run count times, using one frame built by
 * MakeFrame. MakeFrame decides between figure and shot drawing by the picture index, takes state
 * flags and boxes from BodyOf, and adds attack fields through PutHit when the run carries a hit.
 * AddHudActions adds the fixed actions 40, 41 and 42 onward that show the name plate, the portrait
 * and the card names.
 */
#include "data/FighterPatternRows.h"

#include <utility>

namespace {

// All zero; MakeFrame compares the hurt box against it, and as a body box it leaves the frame's
// body box zero.
constexpr HitBox kNoBox{};
constexpr HitBox kStandHurt{-22, -150, 22, 0};
constexpr HitBox kStandBody{-18, -140, 18, 0};
constexpr HitBox kCrouchHurt{-26, -90, 26, 0};
constexpr HitBox kCrouchBody{-20, -85, 20, 0};
constexpr HitBox kAirHurt{-22, -140, 22, -10};
constexpr HitBox kAirBody{-18, -130, 18, -10};
constexpr HitBox kDownHurt{-60, -30, 60, 0};
constexpr HitBox kDownBody{-40, -25, 40, 0};
constexpr HitBox kShotBody{-8, -8, 8, 8};

struct BodyRow {
  uint32_t state;
  HitBox hurt;  // kNoBox: none
  HitBox body;
};

constexpr uint32_t kStand = STATE_CROUCH_REACTIONS;  // standing hit reactions 50..
constexpr uint32_t kCrouch = STATE_STAND_REACTIONS;  // crouching hit reactions 62..
constexpr uint32_t kAir = STATE_AIRBORNE;
constexpr uint32_t kGuard = STATE_CAN_GUARD;
constexpr uint32_t kCancel = STATE_CANCELLABLE;

// A value not listed reaches the final return, which gives no state flags and all-zero boxes.
constexpr BodyRow BodyOf(Body body) {
  switch (body) {
    case Body::Free: return {kStand | kGuard | kCancel, kStandHurt, kStandBody};
    case Body::FreeCrouch: return {kCrouch | kGuard | kCancel, kCrouchHurt, kCrouchBody};
    case Body::FreeAir: return {kAir | kGuard | kCancel, kAirHurt, kAirBody};
    case Body::Open: return {kStand | kCancel, kStandHurt, kStandBody};
    case Body::OpenCrouch: return {kCrouch | kCancel, kCrouchHurt, kCrouchBody};
    case Body::OpenAir: return {kAir | kCancel, kAirHurt, kAirBody};
    case Body::Busy: return {kStand, kStandHurt, kStandBody};
    case Body::BusyCrouch: return {kCrouch, kCrouchHurt, kCrouchBody};
    case Body::BusyAir: return {kAir, kAirHurt, kAirBody};
    case Body::Invulnerable: return {kStand | STATE_INVULNERABLE, kStandHurt, kStandBody};
    case Body::Guard: return {kStand | kGuard | kCancel, kStandHurt, kStandBody};
    case Body::GuardCrouch: return {kCrouch | kGuard | kCancel, kCrouchHurt, kCrouchBody};
    case Body::GuardAir: return {kAir | kGuard, kAirHurt, kAirBody};
    case Body::Hurt: return {kStand, kStandHurt, kStandBody};
    case Body::HurtCrouch: return {kCrouch, kCrouchHurt, kCrouchBody};
    case Body::HurtAir: return {kAir, kAirHurt, kAirBody};
    case Body::Tumble: return {kAir | STATE_NO_AIR_RECOVERY, kAirHurt, kAirBody};
    case Body::Down: return {STATE_INVULNERABLE | STATE_NO_AIR_RECOVERY, kDownHurt, kDownBody};
    case Body::Rising: return {STATE_INVULNERABLE | STATE_THROW_IMMUNE, kCrouchHurt, kCrouchBody};
    case Body::Vanished: return {STATE_INVULNERABLE, kNoBox, kStandBody};
    case Body::Shot: return {0, kNoBox, kShotBody};
    case Body::Visual: return {0, kNoBox, kNoBox};
  }
  return {};
}

// Levels above 2 count as 2. Level 0 gives sound 10 and spark 1, and level 5 gives sound 12 and
// spark 3; sparks 1 to 3 are the hit-spark rows of the effect table.
constexpr uint16_t HitSound(uint16_t level) { return static_cast<uint16_t>(10 + (level < 2 ? level : 2)); }
constexpr uint16_t HitSpark(uint16_t level) { return static_cast<uint16_t>(1 + (level < 2 ? level : 2)); }

void PutHit(const Hit& hit, bool shot, PatternFileFrame* frame) {
  frame->damage = hit.damage;
  frame->comboScaleFactor = hit.comboFactor;
  // Shots chip through a guard; blows do not.
  frame->guardDamage = shot ? static_cast<uint16_t>(hit.damage / 10) : 0;
  frame->hitRecoveryLock = hit.recoveryLock;
  frame->hitStopAttacker = hit.stopAttacker;
  frame->hitStopDefender = hit.stopDefender;
  frame->guardStopAttacker = hit.stopAttacker;
  // The defender's guard stop is two ticks shorter than its hit stop, so a stop of 12 becomes 10
  // on guard.
  frame->guardStopDefender = static_cast<uint16_t>(hit.stopDefender - 2);
  // Gauge gains are integer shares of the damage: 250 damage gives 25 on hit and 12 on guard.
  frame->gaugeGainHit = static_cast<uint16_t>(hit.damage / 10);
  frame->gaugeGainGuard = static_cast<uint16_t>(hit.damage / 20);
  frame->airHitAction = hit.airAction;
  frame->groundHitAction = hit.groundAction;
  frame->knockbackX = hit.knockX;
  frame->knockbackY = hit.knockY;
  frame->hitSound = HitSound(hit.level);
  frame->hitSpark = HitSpark(hit.level);
  frame->hitLevel = hit.level;
  frame->attackFlags = hit.flags;
  // Each hit sets exactly one attack box, which replaces any earlier list.
  frame->attackBoxes = {hit.box};
}

PatternFileFrame MakeFrame(const Run& run, const RowPictures& pictures) {
  PatternFileFrame frame;
  frame.head.image = run.picture;
  frame.head.duration = run.ticks;
  // Picture indices from figureEnd up belong to shots, and those below it to the fighter's figure.
  const bool shot = run.picture >= pictures.figureEnd;
  if (shot) {
    // Shots glow: added to what lies behind, at their picture's size.
    const FrameAnchor anchor = pictures.shotAnchor(run.picture);
    frame.head.x = anchor.x;
    frame.head.y = anchor.y;
    frame.head.renderMode = RENDER_MODE_BLOCK;
    frame.head.block.blend = 1;
  } else {
    // The figure is drawn doubled, and a doubled frame's anchor counts
    // doubled pixels.
    frame.head.x = static_cast<int16_t>(2 * pictures.feetX);
    frame.head.y = static_cast<int16_t>(2 * pictures.feetY);
    frame.head.renderMode = RENDER_MODE_DOUBLE;
  }
  const BodyRow body = BodyOf(run.body);
  frame.stateFlags = body.state;
  frame.bodyBox = body.body;
  // Only a real hurt box is listed, so Shot and Visual frames have no hurt box, while bodyBox is
  // set even when it is kNoBox.
  if (body.hurt != kNoBox) frame.hurtBoxes = {body.hurt};
  if (run.hit) PutHit(*run.hit, shot, &frame);
  return frame;
}

}  // namespace

void AddRows(std::span<const ActionRow> rows, const RowPictures& pictures, std::vector<PatternFileAction>* actions) {
  for (const ActionRow& row : rows) {
    // Every number from first to last gets its own copy of the same frames, so a row from 10 to 12
    // yields three actions.
    for (int number = row.first; number <= row.last; ++number) {
      PatternFileAction action;
      action.number = static_cast<uint32_t>(number);
      action.moveLevel = row.moveLevel;
      action.cancelLevel = row.cancelLevel;
      // A run with count 3 adds three equal frames, each lasting run.ticks.
      for (const Run& run : row.runs)
        for (int i = 0; i < run.count; ++i) action.frames.push_back(MakeFrame(run, pictures));
      actions->push_back(std::move(action));
    }
  }
}

void AddHudActions(uint16_t namePlate, uint16_t portrait, uint16_t firstCardName, uint16_t cardNames,
                   std::vector<PatternFileAction>* actions) {
  // Each anchor becomes a one-tick frame of the same picture, drawn plain; only x is set.
  auto add = [&](uint32_t number, uint16_t picture, std::initializer_list<int16_t> anchors) {
    PatternFileAction action;
    action.number = number;
    for (int16_t anchor : anchors) {
      PatternFileFrame frame;
      frame.head.image = picture;
      frame.head.x = anchor;
      frame.head.duration = 1;
      frame.head.renderMode = RENDER_MODE_PLAIN;
      action.frames.push_back(frame);
    }
    actions->push_back(std::move(action));
  };
  add(40, namePlate, {-129, -383});
  add(41, portrait, {0});
  // Card names take actions 42 onward and consecutive pictures from firstCardName. With 6 names,
  // actions 42 to 47 show firstCardName to firstCardName + 5; with none, only actions 40 and 41
  // are added.
  for (uint16_t card = 0; card < cardNames; ++card)
    add(42 + card, static_cast<uint16_t>(firstCardName + card), {-4, -444, -444, -444, -444, -444, -444, -444, -444});
}
