#pragma once
// A battle for the benchmarks: the game as its start-up leaves it over the
// default data set, then a match of the computer against itself in the
// middle of the fight, with effects and projectiles kept at given numbers.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/ProjectileManager.h"
#include "battle/objects/EffectManager.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/MatchSetUp.h"
#include "data/DefaultData.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "engine/data/Archive.h"
#include "engine/graphics/DGraphics.h"
#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "engine/sound/DSound.h"
#include "frontend/SystemData.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Window.h"

namespace bench {

constexpr size_t kEffects = 100;
constexpr size_t kProjectiles = 100;
constexpr size_t kCrowd = 2000;
constexpr int kLayeredStage = 2;

// Effects that the default set animates, hit sparks to floor rings, and
// tovan's shots; each spawn takes the next, spread over the stage.
constexpr int16_t kEffectIds[] = {1, 2, 3, 5, 14, 50, 56, 60, 63, 101, 117, 126, 131, 141};
constexpr int16_t kShotActions[] = {800, 801, 805, 808, 824, 834};

// Who fights where: by default tovan against tovan on the layered stage,
// held in set moves with objects topped up; with `computersPlay` both
// computers fight on their own (they act only while a match records, which
// the demo does without a file) and nothing is topped up.
struct Pairing {
  uint8_t player1 = 0;
  uint8_t player2 = 0;
  uint8_t stage = kLayeredStage;
  uint8_t difficulty = DIFFICULTY_NORMAL;  // the computers' own play only
  bool computersPlay = false;
};

// The game as its start-up leaves it over the default data set written into
// a folder of its own (headless, or drawing for `window`); then a match set
// up as the loading scene does: of the computer against itself, or, with
// keys for player 1, of two players, player 1 on those keys and player 2 on
// none.
class Battle {
 public:
  explicit Battle(platform::WindowHandle window = nullptr, const ControllerAssignment* player1Keys = nullptr,
                  const Pairing& pairing = {}) {
    char pattern[] = "/tmp/velmora-bench-XXXXXX";
    folder_ = ::mkdtemp(pattern) ? pattern : "";
    platform::SetGameFolder(folder_);
    BuildDefaultData(folder_);
    InstallSystemDataHooks();
    InitTrigTable();
    archives_.emplace();
    MountGameArchives();
    systemData_.emplace();
    DirectGraphicsInit(window, 640, 480, true, false, false);
    DirectInputInit(nullptr, nullptr);
    DirectSoundInit(nullptr);
    KeyboardInit();
    SystemDataInit();
    platform::SeedRand(1);

    g_gameMode = player1Keys ? MODE_VS_PLAYER : MODE_DEMO;
    g_replayState = pairing.computersPlay ? REPLAY_RECORD : REPLAY_OFF;
    if (pairing.computersPlay) g_difficulty = pairing.difficulty;
    g_selectedCharacter[0] = pairing.player1;
    g_selectedCharacter[1] = pairing.player2;
    g_palette[0] = 0;
    g_palette[1] = pairing.player1 == pairing.player2 ? 1 : 0;
    g_stageId = pairing.stage;
    g_fullBackgrounds = 1;
    g_fullFrameRate = 1;
    g_showJuggleMeter = 1;
    ok_ = LoadCharacter() && LoadStage();
    if (!ok_) return;
    if (player1Keys) {
      g_player1->BindController(player1Keys);
      g_player2->BindController(&noKeys_);
    }
    scene_ = std::make_unique<BattleScene>();
    // Through the round's opening into the fight, then a while of it.
    for (int frame = 0; frame < 2000 && scene_->phase != BATTLE_PHASE_FIGHT; ++frame) Frame();
    for (int frame = 0; frame < 240; ++frame) Frame();
    ok_ = scene_->phase == BATTLE_PHASE_FIGHT;
    if (player1Keys || pairing.computersPlay) return;
    // Both in a move: a special and a normal attack, a few frames in.
    g_player1->SetAction(500);
    g_player2->SetAction(303);
    for (int frame = 0; frame < 4; ++frame) Frame();
    for (int hits = 2; hits <= 5; ++hits) scene_->comboDisplays[0]->RegisterHit(static_cast<int16_t>(hits), 1340, 720);
    TopUp();
  }

  ~Battle() {
    scene_.reset();
    systemData_.reset();
    archives_.reset();
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  bool Ok() const { return ok_; }
  BattleScene& Scene() { return *scene_; }

  // One whole frame of the scene; the demo's clock and the fighters' health
  // are held so that the fight goes on for as long as it is measured.
  void Frame() {
    scene_->idleCounter = 0;
    for (Fighter* fighter : {g_player1, g_player2}) {
      fighter->health = Fighter::kFullHealth;
      fighter->recoverableHealth = Fighter::kFullHealth;
    }
    scene_->Update();
  }

  // Effects and projectiles back to their numbers, spread over the stage
  // around the fighters; the projectiles of both sides in turn.
  void TopUp(size_t projectiles = kProjectiles) {
    while (g_effectManager.layers.Count() < kEffects) {
      const int16_t id = kEffectIds[next_ % std::size(kEffectIds)];
      g_effectManager.Spawn(id, Spread(), 40.0f + static_cast<float>(next_ % 7) * 30.0f, next_ % 2 ? 1 : -1,
                            static_cast<int8_t>(next_ % 2), 0, 0);
      ++next_;
    }
    while (ProjectileCount() < projectiles) {
      Fighter* owner = next_ % 2 ? g_player1 : g_player2;
      const int16_t action = kShotActions[next_ % std::size(kShotActions)];
      owner->SpawnProjectile(action, Spread(), 30.0f + static_cast<float>(next_ % 5) * 40.0f, owner->facing,
                             static_cast<int8_t>(next_ % 3));
      ++next_;
    }
  }

  static size_t ProjectileCount() {
    return g_player1->projectiles->layers.Count() + g_player2->projectiles->layers.Count();
  }

 private:
  // Stage x within the view around the fighters.
  float Spread() const {
    const float middle = (g_player1->x + g_player2->x) * 0.5f;
    return middle - 300.0f + static_cast<float>(next_ * 37 % 600);
  }

  std::string folder_;
  DGraphics graphics_;
  DInput input_;
  DSound sound_;
  std::optional<ArchiveRegistry> archives_;
  std::optional<SystemData> systemData_;
  std::unique_ptr<BattleScene> scene_;
  ControllerAssignment noKeys_;
  size_t next_ = 0;
  bool ok_ = false;
};

}  // namespace bench
