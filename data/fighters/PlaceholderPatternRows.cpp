#include "data/fighters/PlaceholderPatternRows.h"

#include "data/fighters/PlaceholderPoses.h"

#include <utility>

namespace {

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
    case Body::VanishedAir: return {kAir | STATE_INVULNERABLE, kNoBox, kAirBody};
    case Body::Shot: return {0, kNoBox, kShotBody};
    case Body::Visual: return {0, kNoBox, kNoBox};
  }
  return {};
}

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
  frame->guardStopDefender = static_cast<uint16_t>(hit.stopDefender - 2);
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
  frame->attackBoxes = {hit.box};
}

PatternFileFrame MakeFrame(const Run& run, std::span<const ShotPicture> shots) {
  PatternFileFrame frame;
  frame.head.image = run.picture;
  frame.head.duration = run.ticks;
  const bool shot = run.picture >= POSE_END;
  if (shot) {
    // Shots glow: added to what lies behind, at their picture's size. A
    // picture past the fighter's shots has no anchor of its own.
    const size_t index = run.picture - POSE_END;
    if (index < shots.size()) {
      frame.head.x = shots[index].anchorX;
      frame.head.y = shots[index].anchorY;
    }
    frame.head.renderMode = RENDER_MODE_BLOCK;
    frame.head.block.blend = 1;
  } else {
    // The figure is drawn doubled, and a doubled frame's anchor counts
    // doubled pixels.
    frame.head.x = static_cast<int16_t>(2 * kPoseFeetX);
    frame.head.y = static_cast<int16_t>(2 * kPoseFeetY);
    frame.head.renderMode = RENDER_MODE_DOUBLE;
  }
  const BodyRow body = BodyOf(run.body);
  frame.stateFlags = body.state;
  frame.bodyBox = body.body;
  if (body.hurt != kNoBox) frame.hurtBoxes = {body.hurt};
  if (run.hit) PutHit(*run.hit, shot, &frame);
  return frame;
}

using namespace pattern_rows;

// The actions every fighter plays alike. Frame numbers in the comments are
// the ones the action code names.
constexpr ActionRow kCommonActions[] = {
    // Free movement.
    {0, 0, 0, 0, {{{1, POSE_STAND, 20, B::Free}, {1, POSE_STAND_BREATH, 20, B::Free}}}},
    {1, 1, 0, 0, {{{2, POSE_CROUCH, 2, B::FreeCrouch}}}},
    {2, 2, 0, 0, {{{1, POSE_CROUCH, 30, B::FreeCrouch}}}},
    {3, 3, 0, 0, {{{1, POSE_CROUCH, 2, B::FreeCrouch}, {1, POSE_STAND, 2, B::Free}}}},
    {4, 5, 0, 0,
     {{{1, POSE_WALK_1, 6, B::Free}, {1, POSE_STAND, 6, B::Free}, {1, POSE_WALK_2, 6, B::Free},
       {1, POSE_STAND, 6, B::Free}}}},
    {9, 9, 0, 0, {{{2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {10, 10, 0, 0, {{{2, POSE_JUMP_CROUCH, 2, B::Free}}}},
    // Reactions: push-backs; 53, 59 and 65 go back from frame 7 to 1 once.
    {50, 50, 0, kLocked, {{{1, POSE_HIT_HIGH, 2, B::Hurt}, {2, POSE_HIT_HIGH, 6, B::Hurt}}}},
    {51, 51, 0, kLocked, {{{1, POSE_HIT_HIGH, 2, B::Hurt}, {2, POSE_HIT_HIGH, 8, B::Hurt}}}},
    {52, 52, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::Hurt}, {2, POSE_HIT_HIGH, 10, B::Hurt}, {1, POSE_STAND, 4, B::Hurt}}}},
    {53, 53, 0, kLocked, {{{8, POSE_HIT_HIGH, 3, B::Hurt}}}},
    {56, 56, 0, kLocked, {{{1, POSE_HIT_LOW, 2, B::Hurt}, {2, POSE_HIT_HIGH, 6, B::Hurt}}}},
    {57, 57, 0, kLocked, {{{1, POSE_HIT_LOW, 2, B::Hurt}, {2, POSE_HIT_HIGH, 8, B::Hurt}}}},
    {58, 58, 0, kLocked,
     {{{1, POSE_HIT_LOW, 2, B::Hurt}, {2, POSE_HIT_HIGH, 10, B::Hurt}, {1, POSE_STAND, 4, B::Hurt}}}},
    {59, 59, 0, kLocked, {{{8, POSE_HIT_LOW, 3, B::Hurt}}}},
    {62, 62, 0, kLocked, {{{1, POSE_HIT_LOW, 2, B::HurtCrouch}, {2, POSE_HIT_LOW, 6, B::HurtCrouch}}}},
    {63, 63, 0, kLocked, {{{1, POSE_HIT_LOW, 2, B::HurtCrouch}, {2, POSE_HIT_LOW, 8, B::HurtCrouch}}}},
    {64, 64, 0, kLocked,
     {{{1, POSE_HIT_LOW, 2, B::HurtCrouch}, {2, POSE_HIT_LOW, 10, B::HurtCrouch},
       {1, POSE_CROUCH, 4, B::HurtCrouch}}}},
    {65, 65, 0, kLocked, {{{8, POSE_HIT_LOW, 3, B::HurtCrouch}}}},
    // Driven and slammed down in a line: frame 2 flies sideways, 3 straight,
    // the last held.
    {73, 73, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 3, B::HurtAir}, {2, POSE_FALLING, 60, B::HurtAir}}}},
    {88, 88, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::Tumble}, {1, POSE_LAUNCHED, 3, B::Tumble}, {2, POSE_FALLING, 60, B::Tumble}}}},
    {76, 76, 0, kLocked, {{{2, POSE_FALLING, 4, B::Tumble}}}},
    // The bounce off the ground: frame 3 in the air, repeated.
    {89, 89, 0, kLocked, {{{3, POSE_LYING, 2, B::Down}, {1, POSE_FALLING, 60, B::Tumble}}}},
    // Lying, down at the round's end, getting up.
    {98, 98, 0, kLocked, {{{3, POSE_LYING, 8, B::Down}}}},
    {99, 99, 0, kLocked, {{{2, POSE_LYING, 10, B::Down}, {1, POSE_LYING, 30, B::Down}}}},
    // Down in a story scene until the scene stands the fighter up: long
    // enough for the scene's talk before it does.
    {137, 137, 0, kLocked, {{{6, POSE_LYING, 250, B::Down}}}},
    // Knocked or dropped into a story scene, which sets the fighter off and
    // waits for it to leave the action: in the air long enough for the fall.
    {138, 138, 0, kLocked, {{{2, POSE_JUMP_FALL, 30, B::FreeAir}}}},
    {95, 95, 0, kLocked,
     {{{1, POSE_LYING, 4, B::Rising}, {2, POSE_KNEEL, 4, B::Rising}, {1, POSE_STAND, 3, B::Rising}}}},
    // Held by a throw: an opponent's grab keeps the fighter in these. A grab
    // that places the fighter itself (aloft, at a distance, whirled about and
    // let go) keeps it longer than its longest hold.
    {100, 100, 0, kLocked, {{{1, POSE_HIT_HIGH, 40, B::Hurt}}}},
    {101, 101, 0, kLocked, {{{1, POSE_HIT_HIGH, 600, B::Tumble}}}},
    {102, 102, 0, kLocked, {{{1, POSE_HIT_HIGH, 600, B::Hurt}}}},
    {109, 109, 0, kLocked, {{{1, POSE_LAUNCHED, 2000, B::Tumble}}}},
    {111, 111, 0, kLocked, {{{1, POSE_FALLING, 60, B::Tumble}}}},
    // Long staggers: entering 3 goes back to 1.
    {140, 140, 0, kLocked, {{{4, POSE_HIT_HIGH, 4, B::Hurt}, {1, POSE_STAND, 6, B::Hurt}}}},
    {143, 143, 0, kLocked, {{{4, POSE_GUARD_STAND, 4, B::Hurt}, {1, POSE_STAND, 6, B::Hurt}}}},
    {144, 144, 0, kLocked, {{{4, POSE_GUARD_CROUCH, 4, B::HurtCrouch}, {1, POSE_CROUCH, 6, B::HurtCrouch}}}},
    // Guards by level; they may be cut only by the guard-cancelling stock move.
    {150, 150, 0, kGuardCut, {{{1, POSE_GUARD_STAND, 2, B::Guard}, {1, POSE_GUARD_STAND, 8, B::Guard}}}},
    {151, 151, 0, kGuardCut, {{{1, POSE_GUARD_STAND, 2, B::Guard}, {1, POSE_GUARD_STAND, 11, B::Guard}}}},
    {152, 153, 0, kGuardCut, {{{1, POSE_GUARD_STAND, 2, B::Guard}, {1, POSE_GUARD_STAND, 15, B::Guard}}}},
    {154, 154, 0, kGuardCut,
     {{{1, POSE_GUARD_CROUCH, 2, B::GuardCrouch}, {1, POSE_GUARD_CROUCH, 8, B::GuardCrouch}}}},
    {155, 155, 0, kGuardCut,
     {{{1, POSE_GUARD_CROUCH, 2, B::GuardCrouch}, {1, POSE_GUARD_CROUCH, 11, B::GuardCrouch}}}},
    {156, 157, 0, kGuardCut,
     {{{1, POSE_GUARD_CROUCH, 2, B::GuardCrouch}, {1, POSE_GUARD_CROUCH, 15, B::GuardCrouch}}}},
    {158, 158, 0, kLocked, {{{1, POSE_GUARD_AIR, 3, B::GuardAir}, {2, POSE_GUARD_AIR, 8, B::GuardAir}}}},
    {159, 159, 0, kGuardCut, {{{1, POSE_GUARD_STAND, 2, B::Guard}, {1, POSE_GUARD_STAND, 10, B::Guard}}}},
    {160, 160, 0, kGuardCut, {{{1, POSE_GUARD_STAND, 2, B::Guard}, {1, POSE_GUARD_STAND, 13, B::Guard}}}},
    {161, 162, 0, kGuardCut, {{{1, POSE_GUARD_STAND, 2, B::Guard}, {1, POSE_GUARD_STAND, 17, B::Guard}}}},
    {163, 163, 0, kGuardCut,
     {{{1, POSE_GUARD_CROUCH, 2, B::GuardCrouch}, {1, POSE_GUARD_CROUCH, 10, B::GuardCrouch}}}},
    {164, 164, 0, kGuardCut,
     {{{1, POSE_GUARD_CROUCH, 2, B::GuardCrouch}, {1, POSE_GUARD_CROUCH, 13, B::GuardCrouch}}}},
    {165, 166, 0, kGuardCut,
     {{{1, POSE_GUARD_CROUCH, 2, B::GuardCrouch}, {1, POSE_GUARD_CROUCH, 17, B::GuardCrouch}}}},
    {167, 167, 0, kLocked, {{{4, POSE_GUARD_STAND, 4, B::Guard}}}},
    {168, 168, 0, kLocked, {{{4, POSE_GUARD_CROUCH, 4, B::GuardCrouch}}}},
    // The dash stop; spirit charges, frame 2 on repeating while D is held.
    {207, 207, kMovement, 0, {{{3, POSE_STAND, 3, B::Open}}}},
    {209, 209, kMovement, 0, {{{2, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 4, B::Busy}}}},
    {210, 210, kMovement, 0, {{{2, POSE_DECLARE, 3, B::BusyAir}, {2, POSE_DECLARE, 4, B::BusyAir}}}},
};

}  // namespace

void AddRows(std::span<const ActionRow> rows, std::span<const ShotPicture> shots,
             std::vector<PatternFileAction>* actions) {
  for (const ActionRow& row : rows) {
    for (int number = row.first; number <= row.last; ++number) {
      PatternFileAction action;
      action.number = static_cast<uint32_t>(number);
      action.moveLevel = row.moveLevel;
      action.cancelLevel = row.cancelLevel;
      for (const Run& run : row.runs)
        for (int i = 0; i < run.count; ++i) action.frames.push_back(MakeFrame(run, shots));
      actions->push_back(std::move(action));
    }
  }
}

void AddHudActions(uint16_t namePlate, uint16_t portrait, uint16_t firstCardName, uint16_t cardNames,
                   std::vector<PatternFileAction>* actions) {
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
  for (uint16_t card = 0; card < cardNames; ++card)
    add(42 + card, static_cast<uint16_t>(firstCardName + card), {-4, -444, -444, -444, -444, -444, -444, -444, -444});
}

void AddCommonFighterRows(std::vector<PatternFileAction>* actions) {
  AddRows(kCommonActions, {}, actions);
}
