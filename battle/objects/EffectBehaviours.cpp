// The look and life of each effect id: start values, children, the changes of
// every update and the rule that ends it. One table row per id; the update
// below reads its row in this order: start values (first update only),
// children, changes, end.
#include <algorithm>
#include <array>

#include "battle/Saturate.h"
#include "battle/objects/Effect.h"
#include "engine/Random.h"
#include "engine/Trig.h"

namespace {

// Alpha to 0 below `zeroBelow`, else down by `alphaStep`; red and green
// down by `rgStep` while above `rgAbove` (no step when 0). Some rules lower
// blue instead of red (while red is above the bound), so those effects turn
// yellow where the others turn blue.
struct Fade {
  // Alpha below this is set to 0 instead of being lowered.
  uint8_t zeroBelow = 0;
  uint8_t alphaStep = 0;
  uint8_t rgStep = 0;
  uint8_t rgAbove = 0;
  bool redStepLowersBlue = false;
};

// The F sets zero alpha below step + 1 or more. F25 steps 255, 230, ... 30, 5, then 0. The D sets
// zero alpha below the step itself.
constexpr Fade F15{31, 15, 15, 20};
constexpr Fade F20{31, 20, 20, 20};
constexpr Fade F25{26, 25, 25, 25};
constexpr Fade F25Blue{26, 25, 25, 25, true};
constexpr Fade F30{31, 30, 20, 20};
constexpr Fade F60{61, 60, 60, 60};
// Changes alpha only; with an rgStep of 0 the colours stay.
constexpr Fade D8{8, 8, 0, 0};
constexpr Fade D10{10, 10, 5, 20};
constexpr Fade D15{15, 15, 20, 20};
constexpr Fade D15Blue{15, 15, 20, 20, true};
constexpr Fade D20{20, 20, 20, 20};

// How the first update sets the effect up, beyond the row's fixed values.
enum class Start : uint8_t {
  None,          // no own render block at all: drawn with the pattern's data
  Fixed,         // the row's scales and angles
  RandomZ,       // rz = r(0, 360)
  Random45,      // rx, ry, rz = r(0, 45) each
  Tilted,        // rz = r(0, 360), rx and ry = r(0, 60) - 30
  JitterZ,       // rz = row's rz - r(0, 20)
  RandomScale,   // sx = sy = r(0, 10) x 0.1 + 3
  FacingTurn,    // ry = -60 x facing, rx = r(0, 180)
  Scatter,       // a random heading and speed, turned along it
  Shot,          // a random angle, speed 500, a trail child sent back along it
  Trail,         // flies along the angle in the record's word 0
  Dust,          // rand() as the angle, a tiny speed
  Spray102,
  Spray107,
  Spray110,
  Spray114,
  Debris,        // thrown up, falls and may bounce
};

// How the effect moves each update.
enum class Motion : uint8_t {
  None,
  Move,      // x += speed x, y += speed y
  MoveDown,  // x += speed x, y -= speed y
  Decay,     // speed q slows by a factor along q2 + angle, then Move
  Debris,    // falls, turns, may bounce near the ground
  Ring,      // a fixed projection each update
};

// FromFrame1 means past frame 0. TickAbove compares the effect's tick with the row's tickAbove,
// strictly greater.
enum class When : uint8_t { Never, Always, FromFrame1, TickAbove, FromFrame1TickAbove };

enum class Growth : uint8_t {
  None,
  Linear,    // c0 - c1 x k
  Clamped,   // max(0, c0 - c1 x k) + c2
  Constant,  // c0
};
// Picks which scale gets the growth delta. The multipliers mulX and mulY still apply to both axes.
enum class Axes : uint8_t { Both, XOnly, YOnly };

enum class End : uint8_t {
  Wrap,   // killed when the animation wraps
  Alpha,  // killed at once when alpha < endAlpha, else faded, then Wrap
  Loop,   // back to frame 1 on wrapping; once looped twice, as Alpha
};

// count copies of id. offsetX is multiplied by facing, so -60 becomes +60 for an effect facing -1.
struct Child {
  int16_t id = 0;
  uint8_t count = 0;
  int8_t offsetX = 0;  // times facing
};

// A row with only an id gets a fixed start at scale 1 and alpha 255. It then has no growth, motion
// or fade, and is killed when its animation wraps.
struct Behaviour {
  int16_t id = 0;
  Start start = Start::Fixed;
  float sx = 1.0f, sy = 1.0f;
  float rx = 0.0f, ry = 0.0f, rz = 0.0f;
  uint8_t alpha = 255;
  bool focalByFacing = false;  // pf = 350 x facing
  bool childrenAtFrame1 = false;
  bool childrenAtSpeed = false;  // at (x + speed x, y + speed y)
  std::array<Child, 6> children{};
  bool counts = false;  // q += 1 each update (n is the raised q)
  Growth growth = Growth::None;
  float c0 = 0.0f, c1 = 0.0f, c2 = 0.0f;
  // Counting rows raise q before growth. With this flag, k is q before the raise, so it starts at
  // 0 instead of 1.
  bool byPreviousCount = false;  // k = q before it is raised, else n
  Axes axes = Axes::Both;
  // Applied after growth, whenever scaleWhen holds.
  float mulX = 1.0f, mulY = 1.0f;
  When scaleWhen = When::Always;
  float spinX = 0.0f, spinY = 0.0f, spinZ = 0.0f;
  Motion motion = Motion::None;
  // decay multiplies the counter (the speed in hundredths) each update. decayAngle is added to the
  // heading held in counter2.
  float decay = 0.0f, decayAngle = 0.0f;
  When fadeWhen = When::Never;
  // Used by both scaleWhen and fadeWhen.
  int16_t tickAbove = 0;
  Fade fade{};
  End end = End::Wrap;
  uint8_t endAlpha = 0;
};

// Grows by 0.3 - 0.035k with k starting at 1. At k = 1 that is +0.265; from k = 9 on (-0.015) the
// burst shrinks.
constexpr Behaviour Burst(int16_t id, When fadeWhen, Fade fade) {
  Behaviour b{.id = id, .start = Start::Random45, .sx = 0.5f, .sy = 0.5f, .counts = true,
              .growth = Growth::Linear, .c0 = 0.3f, .c1 = 0.035f};
  b.fadeWhen = fadeWhen;
  b.fade = fade;
  return b;
}
// Only x grows, by 0.5 - 0.035 x previous count, while y is scaled by 0.75 each update. This thins
// the streak into a line. Fourteen pieces of debris (104) come out at the start.
constexpr Behaviour Streak(int16_t id, float rz) {
  return {.id = id, .start = Start::JitterZ, .sx = 1.0f, .sy = 4.0f, .rz = rz,
          .children = {{{104, 14}}}, .counts = true, .growth = Growth::Linear, .c0 = 0.5f, .c1 = 0.035f,
          .byPreviousCount = true, .axes = Axes::XOnly, .mulY = 0.75f, .fadeWhen = When::FromFrame1,
          .fade = F60};
}
// Flies with y -= speed. From frame 1 on, x grows by a constant, y is scaled by syMul, and alpha
// fades.
constexpr Behaviour Scatter(int16_t id, float sxAdd, float syMul, Fade fade) {
  return {.id = id, .start = Start::Scatter, .counts = true, .growth = Growth::Constant, .c0 = sxAdd,
          .axes = Axes::XOnly, .mulY = syMul, .scaleWhen = When::FromFrame1, .motion = Motion::MoveDown,
          .fadeWhen = When::FromFrame1, .fade = fade};
}
// Grows by max(0, c0 - c1 k) + c2. For 119 the first term reaches 0 at k = 10, after which the
// swell keeps growing by 0.01 per update.
constexpr Behaviour Swell(int16_t id, float sx, float c0, float c1, float c2) {
  return {.id = id, .sx = sx, .sy = sx, .counts = true, .growth = Growth::Clamped, .c0 = c0, .c1 = c1,
          .c2 = c2, .fadeWhen = When::FromFrame1, .fade = D20};
}
// The trail child is spawned once, on the first update. It is placed at position + speed, which is
// 500 along the shot, and flies back from there.
constexpr Behaviour Shot(int16_t id, int16_t trail) {
  return {.id = id, .start = Start::Shot, .childrenAtSpeed = true, .children = {{{trail, 1}}},
          .counts = true, .growth = Growth::Constant, .c0 = -0.03f, .fadeWhen = When::FromFrame1,
          .fade = F25};
}
// Shrinks by 0.033 and spins 5 each update while moving. The trail has no counter of its own.
constexpr Behaviour Trail(int16_t id) {
  return {.id = id, .start = Start::Trail, .growth = Growth::Constant, .c0 = -0.033f, .spinZ = 5.0f,
          .motion = Motion::Move};
}
// Fades only in the end step, because its fadeWhen is Never. The counter rises only on loops, so
// fading starts after two loops. For 123, alpha goes 255, 240, ... 15, 0, and the effect is killed
// on the next update.
constexpr Behaviour Ripple(int16_t id, float sy, float spinZ, float mulY, uint8_t endAlpha) {
  return {.id = id, .start = Start::RandomZ, .sx = 3.5f, .sy = sy, .growth = Growth::Constant, .c0 = 0.01f,
          .axes = Axes::XOnly, .mulY = mulY, .spinZ = spinZ,
          .fade = {endAlpha, endAlpha, 10, 10}, .end = End::Loop, .endAlpha = endAlpha};
}
// A ring lying nearly flat (rx -80) that grows by 0.02 and spins 3 each update. From frame 1 on,
// alpha drops by 6 each update.
constexpr Behaviour Wave(int16_t id, float sx) {
  return {.id = id, .sx = sx, .sy = sx, .rx = -80.0f, .growth = Growth::Constant, .c0 = 0.02f,
          .spinZ = 3.0f, .motion = Motion::Ring, .fadeWhen = When::FromFrame1, .fade = {0, 6}};
}
// Fades by 10 each update in the end step and is killed once alpha is below 11. From 255 it goes
// 245, ... 15, 5, then ends. A wrap of the animation kills it earlier.
constexpr Behaviour Flare(int16_t id, Start start, float grow, float spinX, float spinY, float spinZ) {
  return {.id = id, .start = start, .growth = Growth::Constant, .c0 = grow, .spinX = spinX,
          .spinY = spinY, .spinZ = spinZ, .fade = {11, 10, 10, 10}, .end = End::Alpha, .endAlpha = 11};
}

// Rows are found by id through kRowOfId, so their order here doesn't matter. Every id must be at
// most kHighestId.
constexpr Behaviour kBehaviours[] = {
    Burst(1, When::FromFrame1, F30),
    [] {
      Behaviour b = Burst(2, When::FromFrame1, F20);
      // These children come out on the first tick of frame 1 instead of the first update.
      b.childrenAtFrame1 = true;
      b.children = {{{101, 1}, {102, 11}}};
      return b;
    }(),
    [] {
      Behaviour b = Burst(3, When::FromFrame1, F20);
      b.childrenAtFrame1 = true;
      b.children = {{{103, 1}, {104, 15}}};
      return b;
    }(),
    Streak(5, 100.0f),
    Streak(6, -35.0f),
    Streak(7, 10.0f),
    Streak(8, 55.0f),
    {.id = 13, .start = Start::RandomScale, .children = {{{138, 1}, {104, 9}}}, .counts = true},
    {.id = 14, .sx = 0.5f, .sy = 0.5f, .children = {{{105, 1, -60}, {104, 15}}}, .counts = true,
     .growth = Growth::Linear, .c0 = 0.3f, .c1 = 0.02f, .fadeWhen = When::FromFrame1, .fade = F20},
    {.id = 15, .sx = 0.5f, .sy = 0.5f, .children = {{{139, 1}, {140, 1}, {104, 9}}}, .counts = true,
     .growth = Growth::Clamped, .c0 = 0.2f, .c1 = 0.02f, .byPreviousCount = true,
     .fadeWhen = When::FromFrame1, .fade = F25},
    {.id = 50, .sx = 0.25f, .sy = 0.25f, .ry = 60.0f, .children = {{{104, 8}}}, .counts = true,
     .growth = Growth::Clamped, .c0 = 0.2f, .c1 = 0.02f, .fadeWhen = When::FromFrame1, .fade = F25},
    {.id = 51, .sx = 0.25f, .sy = 0.25f, .ry = 60.0f, .children = {{{105, 8}}}, .counts = true,
     .growth = Growth::Clamped, .c0 = 0.2f, .c1 = 0.02f, .fadeWhen = When::FromFrame1, .fade = F25Blue},
    {.id = 52, .start = Start::None, .children = {{{107, 10}}}},
    {.id = 53, .start = Start::None, .children = {{{108, 1}, {109, 1}, {110, 8}, {104, 10}}}},
    {.id = 54, .start = Start::None, .children = {{{137, 1}, {111, 10}}}},
    {.id = 55, .childrenAtFrame1 = true, .children = {{{112, 1}, {113, 1}, {114, 14}}}, .counts = true,
     .growth = Growth::Clamped, .c0 = 0.5f, .c1 = 0.035f, .fadeWhen = When::FromFrame1TickAbove,
     .tickAbove = 3, .fade = F20},
    {.id = 56, .children = {{{57, 7}}}, .counts = true, .growth = Growth::Clamped, .c0 = 0.5f, .c1 = 0.05f,
     .c2 = 0.05f, .fadeWhen = When::FromFrame1, .fade = F25},
    Scatter(57, 0.1f, 0.9f, D8),
    {.id = 60, .sx = 0.25f, .sy = 0.25f, .rx = 75.0f, .focalByFacing = true, .counts = true,
     .growth = Growth::Linear, .c0 = 0.2f, .c1 = 0.015f, .fadeWhen = When::Always, .fade = F20},
    Shot(62, 63),
    Trail(63),
    Shot(64, 65),
    Trail(65),
    {.id = 100, .start = Start::Dust, .sx = 1.5f, .sy = 1.5f, .counts = true, .mulX = 0.85f, .mulY = 0.85f,
     .motion = Motion::Move, .fadeWhen = When::Always, .fade = {15, 15}},
    {.id = 101, .start = Start::RandomZ, .sx = 0.7f, .sy = 0.7f, .counts = true, .growth = Growth::Linear,
     .c0 = 0.2f, .c1 = 0.02f, .fadeWhen = When::Always, .fade = F15},
    {.id = 102, .start = Start::Spray102, .spinZ = 5.0f, .motion = Motion::Decay, .decay = 0.95f,
     .fadeWhen = When::TickAbove, .tickAbove = 5, .fade = {11, 10, 10, 10}},
    {.id = 103, .start = Start::RandomZ, .sx = 0.7f, .sy = 0.7f, .counts = true, .growth = Growth::Linear,
     .c0 = 0.3f, .c1 = 0.02f, .fadeWhen = When::Always, .fade = F15},
    Scatter(104, 0.0f, 0.85f, D15),
    Scatter(105, 0.0f, 0.85f, D15Blue),
    {.id = 106, .sx = 0.25f, .sy = 0.25f, .ry = 65.0f, .counts = true, .growth = Growth::Linear,
     .c0 = 0.2f, .c1 = 0.015f, .fadeWhen = When::Always, .fade = F20},
    {.id = 107, .start = Start::Spray107, .mulX = 0.85f, .mulY = 0.85f, .scaleWhen = When::TickAbove,
     .motion = Motion::Decay, .decay = 0.96f, .fadeWhen = When::TickAbove, .tickAbove = 2,
     .fade = {15, 15, 15, 20}},
    {.id = 108, .sx = 0.25f, .sy = 0.25f, .counts = true, .growth = Growth::Linear, .c0 = 0.4f,
     .c1 = 0.01f, .spinZ = 5.0f, .fadeWhen = When::TickAbove, .tickAbove = 29, .fade = F20},
    {.id = 109, .sx = 0.25f, .sy = 0.25f, .rz = 45.0f, .counts = true, .growth = Growth::Linear,
     .c0 = 0.4f, .c1 = 0.01f, .spinZ = 5.0f, .fadeWhen = When::TickAbove, .tickAbove = 29, .fade = F20},
    {.id = 110, .start = Start::Spray110, .growth = Growth::Constant, .c0 = 0.05f, .axes = Axes::YOnly,
     .motion = Motion::Decay, .decay = 0.97f, .decayAngle = -180.0f, .fadeWhen = When::TickAbove,
     .tickAbove = 15, .fade = D10},
    {.id = 111, .start = Start::Debris, .spinZ = 5.0f, .motion = Motion::Debris,
     .fadeWhen = When::FromFrame1, .fade = D10},
    {.id = 112, .sx = 0.5f, .sy = 0.5f, .rx = 65.0f, .counts = true, .growth = Growth::Clamped, .c0 = 0.5f,
     .c1 = 0.04f, .c2 = 0.02f, .fadeWhen = When::TickAbove, .tickAbove = 9, .fade = F20},
    {.id = 113, .start = Start::RandomZ, .sx = 0.7f, .sy = 0.7f, .counts = true, .growth = Growth::Linear,
     .c0 = 0.3f, .c1 = 0.02f, .fadeWhen = When::Always, .fade = F15},
    {.id = 114, .start = Start::Spray114, .mulX = 0.9f, .mulY = 0.9f, .scaleWhen = When::TickAbove,
     .motion = Motion::Decay, .decay = 0.9f, .decayAngle = -180.0f, .fadeWhen = When::TickAbove,
     .tickAbove = 20, .fade = D20},
    // Invisible carriers of their children.
    {.id = 115, .sx = 2.0f, .sy = 2.0f, .alpha = 0,
     .children = {{{122, 25}, {141, 1}, {142, 1}, {143, 1}, {144, 1}, {145, 1}}}},
    {.id = 116, .sx = 2.0f, .sy = 2.0f, .alpha = 0,
     .children = {{{131, 1}, {132, 1}, {133, 1}, {134, 12}, {135, 2}, {136, 4}}}},
    Wave(117, 1.2f),
    Wave(118, 1.4f),
    Swell(119, 1.0f, 0.1f, 0.01f, 0.01f),
    Swell(120, 1.0f, 0.3f, 0.03f, 0.03f),
    Swell(121, 1.0f, 0.5f, 0.05f, 0.05f),
    Scatter(122, 0.3f, 0.9f, D8),
    Ripple(123, 10.0f, 1.0f, 0.9f, 15),
    Ripple(124, 1.0f, -1.0f, 0.95f, 20),
    {.id = 125, .sx = 0.25f, .sy = 0.25f, .ry = 65.0f, .focalByFacing = true, .counts = true,
     .growth = Growth::Linear, .c0 = 0.2f, .c1 = 0.015f, .fadeWhen = When::Always, .fade = F20},
    {.id = 126},
    {.id = 127},
    {.id = 128},
    {.id = 129},
    {.id = 130, .sx = 1.5f, .sy = 1.5f},
    Swell(131, 1.0f, 0.1f, 0.01f, 0.01f),
    Swell(132, 1.0f, 0.3f, 0.03f, 0.03f),
    Swell(133, 1.0f, 0.5f, 0.05f, 0.05f),
    Scatter(134, 0.1f, 0.9f, D8),
    Ripple(135, 10.0f, 1.0f, 0.9f, 15),
    Ripple(136, 1.0f, -1.0f, 0.95f, 20),
    {.id = 137, .start = Start::RandomZ, .growth = Growth::Constant, .c0 = 0.05f, .fade = {16, 15},
     .end = End::Alpha, .endAlpha = 16},
    {.id = 138, .ry = -40.0f, .focalByFacing = true, .counts = true, .growth = Growth::Linear, .c0 = 0.4f,
     .c1 = 0.015f, .fadeWhen = When::FromFrame1, .fade = F30},
    Swell(139, 2.0f, 0.1f, 0.01f, 0.01f),
    {.id = 140, .start = Start::FacingTurn, .counts = true, .growth = Growth::Linear, .c0 = 0.6f,
     .c1 = 0.02f, .spinZ = 5.0f, .fadeWhen = When::FromFrame1, .fade = {21, 20, 20, 20}},
    Flare(141, Start::RandomZ, 0.45f, 0.0f, 0.0f, 0.0f),
    Flare(142, Start::RandomZ, 0.25f, 0.0f, 0.0f, 0.0f),
    Flare(143, Start::Tilted, 0.14f, 4.0f, 4.0f, 15.0f),
    Flare(144, Start::Tilted, 0.12f, -4.0f, -4.0f, -12.0f),
    Flare(145, Start::Tilted, 0.1f, 0.0f, 0.0f, -10.0f),
};

// The highest id in the table; it sizes the lookup array.
constexpr int kHighestId = 145;

// Row index by id; -1 for ids without a behaviour.
constexpr std::array<int8_t, kHighestId + 1> kRowOfId = [] {
  std::array<int8_t, kHighestId + 1> rows{};
  rows.fill(-1);
  // Each row writes its index under its id. If two rows shared an id, the later row would win.
  for (size_t i = 0; i < std::size(kBehaviours); ++i) rows[static_cast<size_t>(kBehaviours[i].id)] =
      static_cast<int8_t>(i);
  return rows;
}();
// Row indices are stored as int8_t, so the table must stay under 128 rows.
static_assert(std::size(kBehaviours) < 128);

int R(int a, int b) { return RandomInt(a, b); }

bool Holds(When when, const Effect& e, int16_t tickAbove) {
  switch (when) {
    case When::Never:
      return false;
    case When::Always:
      return true;
    case When::FromFrame1:
      return e.frameIndex > 0;
    case When::TickAbove:
      return e.tick > tickAbove;
    case When::FromFrame1TickAbove:
      return e.frameIndex > 0 && e.tick > tickAbove;
  }
  return false;
}

void ApplyFade(RenderBlock& b, const Fade& f) {
  // For example, F20 on red 30 and green 15 gives red 10 and leaves green as it is, since 15 is
  // not above 20.
  b.alpha = b.alpha < f.zeroBelow ? 0 : static_cast<uint8_t>(b.alpha - f.alphaStep);
  if (f.rgStep == 0) return;
  if (b.red > f.rgAbove) {
    // Red's value still decides the step, but blue is the channel that gets lowered.
    if (f.redStepLowersBlue) {
      b.blue = static_cast<uint8_t>(b.blue - f.rgStep);
    } else {
      b.red = static_cast<uint8_t>(b.red - f.rgStep);
    }
  }
  if (b.green > f.rgAbove) b.green = static_cast<uint8_t>(b.green - f.rgStep);
}

// Turns the effect along its direction of flight.
void FaceHeading(Effect& e) {
  e.renderBlock.rotationZ = RadiansToDegrees(Atan2Radians(e.speedY, e.speedX));
}

void SetScale(Effect& e, float scale) { e.renderBlock.scaleX = e.renderBlock.scaleY = scale; }

void ApplyStart(const Behaviour& b, Effect& e) {
  e.EnableRenderBlock(0.0f, 0.0f, 0.0f);
  RenderBlock& rb = e.renderBlock;
  rb.scaleX = b.sx;
  rb.scaleY = b.sy;
  rb.rotationX = b.rx;
  rb.rotationY = b.ry;
  rb.rotationZ = b.rz;
  rb.alpha = b.alpha;
  // The focal length's sign follows facing, so the perspective mirrors with the effect.
  if (b.focalByFacing) rb.projectionFocal = static_cast<int16_t>(350 * e.facing);
  // The random draws, in the order the effect has always made them.
  switch (b.start) {
    case Start::None:
    case Start::Fixed:
      break;
    case Start::RandomZ:
      rb.rotationZ = static_cast<float>(R(0, 360));
      break;
    case Start::Random45:
      rb.rotationX = static_cast<float>(R(0, 45));
      rb.rotationY = static_cast<float>(R(0, 45));
      rb.rotationZ = static_cast<float>(R(0, 45));
      break;
    case Start::Tilted:
      rb.rotationZ = static_cast<float>(R(0, 360));
      rb.rotationX = static_cast<float>(R(0, 60) - 30);
      rb.rotationY = static_cast<float>(R(0, 60) - 30);
      break;
    case Start::JitterZ:
      // The row's rz is truncated to int first. For rz 100 the result is 80..100.
      rb.rotationZ = static_cast<float>(static_cast<int>(b.rz) - R(0, 20));
      break;
    case Start::RandomScale:
      // A draw of 4 gives a scale of 3.4.
      SetScale(e, static_cast<float>(R(0, 10)) * 0.1f + 3.0f);
      break;
    case Start::FacingTurn:
      rb.rotationY = static_cast<float>(-60 * e.facing);
      rb.rotationX = static_cast<float>(R(0, 180));
      break;
    case Start::Scatter: {
      const int speed = R(5, 20);
      e.SetVelocityFromAngle(static_cast<float>(R(0, 360)), static_cast<float>(speed));
      FaceHeading(e);
      break;
    }
    case Start::Shot: {
      const int angle = R(0, 359);
      // counter keeps the shot's angle; the record carries the reverse angle to the trail child.
      e.counter = static_cast<int16_t>(angle);
      // The trail child flies back along the shot.
      e.spawnRecord.SetF(0, static_cast<float>(angle + 180));
      e.SetVelocityFromAngle(static_cast<float>(angle), 500.0f);
      break;
    }
    case Start::Trail:
      e.SetVelocityFromAngle(e.spawnRecord.F(0), 15.0f);
      break;
    case Start::Dust: {
      const float speed = static_cast<float>(Rand()) * 0.0005f;
      e.SetVelocityFromAngle(static_cast<float>(Rand()), speed);
      break;
    }
    case Start::Spray102:
      rb.rotationZ = static_cast<float>(R(0, 360));
      // counter is the speed in hundredths (1000..1750, so 10..17.5) and counter2 is the heading.
      // Decay motion reads both each update: 1000 x 0.95 gives 950, a speed of 9.5.
      e.counter = static_cast<int16_t>(R(0, 750) + 1000);
      e.counter2 = static_cast<int16_t>(R(0, 360) - 180);
      break;
    case Start::Spray107:
      e.counter3 = static_cast<int16_t>(R(50, 110));
      // counter3 keeps the scale in hundredths, 50..110 giving 0.5..1.1.
      SetScale(e, static_cast<float>(e.counter3) * 0.01f);
      e.counter = static_cast<int16_t>(R(0, 750) + 1000);
      e.counter2 = static_cast<int16_t>(R(0, 360) - 180);
      break;
    case Start::Spray110:
      e.counter3 = static_cast<int16_t>(R(50, 110));
      e.counter = static_cast<int16_t>(R(0, 500) + 1500);
      e.counter2 = static_cast<int16_t>(R(0, 360));
      // The sprite is turned 90 degrees from its heading.
      rb.rotationZ = static_cast<float>(e.counter2 - 90);
      break;
    case Start::Spray114:
      SetScale(e, static_cast<float>(R(50, 120)) * 0.01f);
      // Starts at a speed of 40..50, which loses 10% each update.
      e.counter = static_cast<int16_t>(R(0, 1000) + 4000);
      e.counter2 = static_cast<int16_t>(R(0, 360));
      break;
    case Start::Debris: {
      SetScale(e, static_cast<float>(R(20, 100)) * 0.01f);
      const float speed = static_cast<float>(R(100, 250)) * 0.1f;
      // Thrown at an angle from -155 to -25 degrees with speed 10..25, and spun to a random angle.
      e.SetVelocityFromAngle(static_cast<float>(R(-155, -25)), speed);
      rb.rotationZ = static_cast<float>(R(0, 360));
      break;
    }
  }
}

void SpawnChildren(const Behaviour& b, Effect& e) {
  float x = e.x, y = e.y;
  if (b.childrenAtSpeed) {
    x += e.speedX;
    y += e.speedY;
  }
  for (const Child& child : b.children) {
    // All children of one effect share the parent's y. Each is spawned facing 1 in layer 1.
    const float childX = x + static_cast<float>(child.offsetX * e.facing);
    for (int i = 0; i < child.count; ++i) e.SpawnChild(child.id, childX, y, 1, 1);
  }
}

void Move(Effect& e) {
  e.x += e.speedX;
  e.y += e.speedY;
}

void ApplyMotion(const Behaviour& b, Effect& e) {
  switch (b.motion) {
    case Motion::None:
      break;
    case Motion::Move:
      Move(e);
      break;
    case Motion::MoveDown:
      e.x += e.speedX;
      e.y -= e.speedY;
      break;
    case Motion::Decay:
      // Saturation keeps the shrinking counter within int16. The speed used is counter / 100.
      e.counter = SaturateInt16(static_cast<float>(e.counter) * b.decay);
      e.SetVelocityFromAngle(static_cast<float>(e.counter2) + b.decayAngle,
                             static_cast<float>(e.counter) * 0.01f);
      Move(e);
      break;
    case Motion::Debris:
      // Gravity takes 0.75 per update. Below 40, a falling piece whose draw is under 10 has its
      // vertical speed flipped and goes back up.
      e.speedY -= 0.75f;
      Move(e);
      // Near the ground a falling piece sometimes bounces back up.
      if (e.y < 40.0f && e.speedY < 0.0f && R(0, 100) < 10) e.speedY = -e.speedY;
      break;
    case Motion::Ring:
      // The projection is written again each update, so anything that changes it between updates
      // is overridden.
      e.renderBlock.projectionFocal = 1500;
      e.renderBlock.projectionX = 0;
      break;
  }
}

void ApplyGrowth(const Behaviour& b, Effect& e, int16_t previousCount) {
  RenderBlock& rb = e.renderBlock;
  if (b.growth != Growth::None) {
    const auto k = static_cast<float>(b.byPreviousCount ? previousCount : e.counter);
    float delta = b.c0;
    // For Burst at k = 3, the delta is 0.3 - 0.105 = 0.195.
    if (b.growth == Growth::Linear) delta = b.c0 - b.c1 * k;
    if (b.growth == Growth::Clamped) delta = std::max(0.0f, b.c0 - b.c1 * k) + b.c2;
    if (b.axes != Axes::YOnly) rb.scaleX += delta;
    if (b.axes != Axes::XOnly) rb.scaleY += delta;
  }
  // The multipliers run even when a row has no growth. Dust (100) shrinks by 15% per update this
  // way.
  rb.scaleX *= b.mulX;
  rb.scaleY *= b.mulY;
}

void Step(Effect& e) {
  const int16_t result = e.AdvanceFrame();
  // A result of 0 never kills, so a pattern whose frame count is 0 is not ended here.
  if (result != 0 && result == e.frameCount) e.Kill();
}

}  // namespace

bool Effect::HasBehaviour(int id) {
  // The range check comes before indexing the lookup array.
  return id >= 0 && id <= kHighestId && kRowOfId[static_cast<size_t>(id)] >= 0;
}

void Effect::Update() {
  // A killed effect waits for the manager's next sweep without acting again.
  if (!frame || !HasBehaviour(action)) return;
  const Behaviour& b = kBehaviours[kRowOfId[static_cast<size_t>(action)]];

  // The first update is the one at tick 0 of frame 0. Start::None skips this set-up, so the
  // pattern's own render data is used.
  const bool first = frameIndex == 0 && tick == 0;
  if (first && b.start != Start::None) ApplyStart(b, *this);
  // ApplyStart runs first so that Shot's speed and record are already set when its trail child is
  // placed.
  if (b.childrenAtFrame1 ? frameIndex == 1 && tick == 0 : first) SpawnChildren(b, *this);

  // The count before the raise is what byPreviousCount rows grow by.
  const int16_t previousCount = counter;
  if (b.counts) counter = static_cast<int16_t>(counter + 1);
  // The order is fixed: motion, then growth, then spin, then the row's fade.
  ApplyMotion(b, *this);
  if (Holds(b.scaleWhen, *this, b.tickAbove)) ApplyGrowth(b, *this, previousCount);
  renderBlock.rotationX += b.spinX;
  renderBlock.rotationY += b.spinY;
  renderBlock.rotationZ += b.spinZ;
  if (Holds(b.fadeWhen, *this, b.tickAbove)) ApplyFade(renderBlock, b.fade);

  switch (b.end) {
    case End::Wrap:
      Step(*this);
      break;
    case End::Alpha:
    case End::Loop:
      // Alpha rows fade here as well as by fadeWhen. Loop rows start fading here only after the
      // counter passes 1.
      if (b.end == End::Alpha || counter > 1) {
        if (renderBlock.alpha < b.endAlpha) {
          renderBlock.alpha = 0;
          Kill();
          return;
        }
        ApplyFade(renderBlock, b.fade);
      }
      if (b.end == End::Alpha) {
        Step(*this);
      } else if (const int16_t result = AdvanceFrame(); result != 0 && result == frameCount) {
        SetFrame(1);
        counter = static_cast<int16_t>(counter + 1);
      }
      break;
  }
}
