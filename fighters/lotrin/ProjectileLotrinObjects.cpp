// The sparks, rings and flashes of its moves: objects that stay where they
// were put, grow and fade once.
#include "battle/fighter/ActionRows.h"
#include "battle/fighter/Fighter.h"
#include "fighters/lotrin/ProjectileLotrin.h"

namespace {

using C = ProjectileLotrin::Channels;

// How one of them fades: by `by` an update while in `frame`, killed at
// `killAt` or below.
struct FadeRow {
  int16_t frame;
  int by;
  int killAt;
  uint8_t channels;
};

struct SparkleRow {
  int16_t action;
  float growth;
  FadeRow fade;
};
constexpr SparkleRow kSparkles[] = {
    {805, 0.085f, {1, 15, 15, C::RED | C::GREEN}},
    {810, 0.065f, {1, 10, 10, C::RED | C::GREEN}},
    {844, 0.085f, {1, 12, 12, 0}},
};

// A ring or flash that stays put: its turn about x and y at the set-up (the
// x turn mirrored by its facing), its scale then and its growth an update,
// whether it spins, its fade.
struct SteadyRow {
  int16_t action;
  float turnX, turnY;
  float scale, growth;
  bool spins;
  FadeRow fade;
};
constexpr SteadyRow kSteadyRings[] = {
    {828, -35.0f, 40.0f, 0.5f, 0.065f, false, {2, 15, 15, C::BLUE | C::GREEN}},
    {829, -35.0f, 40.0f, 0.5f, 0.065f, true, {2, 15, 15, C::BLUE | C::GREEN}},
    {830, -35.0f, 40.0f, 0.5f, 0.2f, false, {2, 20, 20, C::BLUE | C::GREEN}},
    {838, 0.0f, 0.0f, 1.0f, 0.02f, false, {1, 10, 10, C::BLUE | C::RED}},
    {839, 0.0f, 0.0f, 1.0f, 0.05f, false, {1, 10, 10, C::BLUE | C::RED}},
    {850, 0.0f, 0.0f, 1.0f, -0.02f, false, {0, 30, 30, 0}},
};

// One that grows fast at first: by work * a + b an update, work counting
// down from 10.
struct GrowthRow {
  int16_t action;
  float turnX, turnY;
  float scale;
  float a, b;
  FadeRow fade;
  bool hits;
};
constexpr GrowthRow kGrowths[] = {
    {831, 0.0f, 0.0f, 1.0f, 0.01f, 0.01f, {2, 15, 5, C::RED | C::BLUE}, false},
    {835, -80.0f, 0.0f, 0.5f, 0.03f, 0.02f, {21, 15, 15, C::BLUE}, true},
    {836, -80.0f, 0.0f, 0.65f, 0.03f, 0.02f, {21, 15, 15, C::BLUE}, true},
    {837, -60.0f, 35.0f, 0.5f, 0.05f, 0.05f, {20, 15, 15, C::BLUE | C::GREEN}, false},
    {847, 0.0f, 60.0f, 0.5f, 0.02f, 0.02f, {4, 15, 15, C::BLUE | C::GREEN}, false},
    {848, 0.0f, 60.0f, 0.5f, 0.05f, 0.05f, {20, 15, 15, C::BLUE | C::GREEN}, false},
    {849, -30.0f, 60.0f, 0.5f, 0.05f, 0.05f, {20, 15, 15, C::BLUE | C::GREEN}, false},
};
constexpr int16_t kLowBurst = 831;

}  // namespace

// 805, 810 and 844: turned at random on every axis, growing and fading once.
void ProjectileLotrin::UpdateSparkle() {
  const SparkleRow* row = FindActionRow(kSparkles, action);
  if (!row || OffScreen()) return;
  if (SettingUp()) {
    SetUpRender(0.5f);
    renderBlock.rotationX = static_cast<float>(Fighter::RandomSynced(0, 359));
    renderBlock.rotationY = static_cast<float>(Fighter::RandomSynced(0, 359));
    renderBlock.rotationZ = static_cast<float>(Fighter::RandomSynced(0, 359));
    Still();
  }
  Grow(row->growth);
  if (Fade(frameIndex == row->fade.frame, row->fade.by, row->fade.killAt, row->fade.channels)) return;
  AdvanceOrEnd();
}

// 828 to 830 (the pillar), 838 and 839 (the grab's blast) and 850 (the
// rush's flash).
void ProjectileLotrin::UpdateSteadyRing() {
  const SteadyRow* row = FindActionRow(kSteadyRings, action);
  if (!row) return;
  if (SettingUp()) {
    SetUpRender(row->scale);
    renderBlock.rotationX = row->turnX * Forward();
    renderBlock.rotationY = row->turnY;
    Still();
  }
  Grow(row->growth);
  if (row->spins) renderBlock.rotationZ += 2.0f;
  if (Fade(frameIndex == row->fade.frame, row->fade.by, row->fade.killAt, row->fade.channels)) return;
  AdvanceOrEnd();
}

// 831 (the low burst, which throws its three flashes as frame 2 comes), 835
// and 836 (the ground blasts, which hit), 837 (the grab's), 847 (the
// rush's), 848 and 849 (the grab card's).
void ProjectileLotrin::UpdateGrowth() {
  const GrowthRow* row = FindActionRow(kGrowths, action);
  if (!row) return;
  const bool lowBurst = action == kLowBurst;
  if (lowBurst && OffScreen()) return;
  if (SettingUp()) {
    SetUpRender(row->scale);
    renderBlock.rotationX = row->turnX * Forward();
    renderBlock.rotationY = row->turnY;
    Still();
    work[0] = 10;
    if (row->hits) ReArm();
  }
  Grow(static_cast<float>(work[0]) * row->a + row->b);
  if (work[0] > 0) --work[0];
  if (Fade(frameIndex == row->fade.frame, row->fade.by, row->fade.killAt, row->fade.channels)) return;
  AdvanceOrEnd();
  if (lowBurst && AtFrameStart(2)) {
    for (int16_t flash = 832; flash <= 834; ++flash) owner->SpawnProjectile(flash, x, y, facing, 1);
  }
}

// 832 narrows and rises, 833 rises, 834 swells; the first two shrug off a
// graze.
void ProjectileLotrin::UpdateShapedFlash() {
  if (OffScreen()) return;
  if (SettingUp()) {
    SetUpRender(1.0f);
    Still();
    ReArm();
  }
  if (action == 832) {
    renderBlock.scaleX *= 0.9f;
    renderBlock.scaleY += 0.05f;
  } else if (action == 833) {
    renderBlock.scaleY += 0.05f;
  } else {
    Grow(0.1f);
  }
  if (action != 834) RefundGraze(GrazeRefund::OneMore);
  if (Fade(frameIndex == 2, 15, 5, RED | BLUE)) return;
  AdvanceOrEnd();
}
