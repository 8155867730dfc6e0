#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/FighterStyle.h"
#include "battle/fighter/FreeMovement.h"
#include "engine/GameState.h"
#include "engine/sound/SoundEffectBank.h"
#include "platform/Audio.h"
#include "support/BattleFixture.h"
#include "support/SoundFixture.h"
#include "support/SoundWriter.h"
#include "support/TempFolder.h"
#include "tests/battle/fighter/StyledFighter.h"

// A test fighter that moves by a class's movement values, on a pattern whose
// movement actions have frames of one tick, with the system sounds and the
// shared effects it plays kept where a test can read them.
namespace moving {

// The jumps have 8 frames, the fall 4, the landing 2; the dashes 12.
inline std::vector<PatternFileAction> MovementPattern() {
  std::vector<PatternFileAction> actions = styled::LongPattern();
  const auto set = [&](uint32_t number, int frames) {
    std::erase_if(actions, [&](const PatternFileAction& a) { return a.number == number; });
    actions.push_back(testsupport::TestAction(number, frames, 1));
  };
  for (uint32_t n : {6u, 7u, 8u, 204u, 205u, 206u}) set(n, 8);
  set(9, 4);
  set(10, 2);
  for (uint32_t n : {200u, 201u, 202u, 203u, 207u, 208u, 209u, 210u}) set(n, 12);
  return actions;
}

// Movement values of none but `value` in one member.
template <class V>
MovementStyle With(V MovementStyle::*member, const V& value) {
  MovementStyle m;
  m.*member = value;
  return m;
}

// Player 1 of a pair of the first test class, but moving by `movement` with
// the frame word given.
class Mover {
 public:
  explicit Mover(const MovementStyle& movement, FrameWord word = FrameWord::Entered) {
    style_ = styled::kFirstClass;
    style_.frameWord = word;
    style_.movement = &movement;
    pair_.emplace(style_);
    pair_->p1.UsePattern(MovementPattern());
    // Far from the stage's limits.
    pair_->p1.x = 600.0f;
    pair_->p2.x = 1200.0f;
  }
  styled::StyledFighter& operator*() { return pair_->p1; }
  styled::StyledFighter* operator->() { return &pair_->p1; }
  // One update and the motion it set, on a flat stage without limits.
  void Frame() {
    styled::StyledFighter& f = pair_->p1;
    f.UpdateAction();
    f.x += static_cast<float>(f.facing) * f.speedX;
    f.y += f.speedY;
    if (f.y < 0.0f) f.y = 0.0f;
  }

 private:
  FighterStyle style_;
  std::optional<styled::StyledPair> pair_;
};

// The system bank with a sound under every number the fighters play, and the
// shared effects of the dashes and jumps, for one test.
class Sounds {
 public:
  Sounds() {
    std::vector<std::optional<BankSound>> slots(64);
    for (auto& slot : slots) slot = BankSound{testsupport::PcmFormat(1, 16, 22050), std::vector<uint8_t>(64, 0x40)};
    folder_.Write("se.dat", testsupport::SoundBank(slots));
    bank_.LoadFile("se.dat");
    previous_ = g_soundEffects;
    g_soundEffects = &bank_;
  }
  ~Sounds() { g_soundEffects = previous_; }
  Sounds(const Sounds&) = delete;
  Sounds& operator=(const Sounds&) = delete;

  // Whether system sound n played since the last look; the look stops it.
  bool Played(int n) {
    platform::SoundBuffer* buffer = bank_.slots[static_cast<size_t>(n)];
    const bool playing = buffer && (buffer->GetStatus() & platform::kSoundStatusPlaying) != 0;
    if (buffer) buffer->Stop();
    return playing;
  }

 private:
  testsupport::TempFolder folder_;
  testsupport::SoundLayer layer_;
  SoundEffectBank bank_;
  SoundEffectBank* previous_ = nullptr;
};

// Effects 60, 125 and 126 made live-long, so that each spawn stays to be
// counted.
inline void LoadMovementEffects() {
  std::vector<EffectFilePattern> patterns = {testsupport::EffectFrames(0, 1, 1)};
  for (uint32_t id : {60u, 125u, 126u}) patterns.push_back(testsupport::EffectFrames(id, 1, 500));
  testsupport::DataMount mount({testsupport::EffectPatternEntry(patterns)});
  g_effectManager.LoadPatterns();
}

inline std::vector<const Effect*> Effects(int16_t id) {
  std::vector<const Effect*> found;
  for (const auto& effect : g_effectManager.layers[1])
    if (effect->action == id) found.push_back(effect.get());
  return found;
}

}  // namespace moving
