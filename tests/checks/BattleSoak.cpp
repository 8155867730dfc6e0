// Runs computer-against-computer battles headless on the default data set,
// one after another, over every pairing of the built characters in turn, for
// the given number of seconds, as the attract demo plays them (recording,
// without a file): every frame's logic, drawing and present. Each match gets a
// new seed; a pairing's stage and difficulty stay its own. scripts/soak.sh
// starts it and samples its resident memory from outside; it prints one line a
// match and a summary at the end. Arguments: seconds to run. Exits 0 when
// every match set up and ended, 1 when one did not.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/BattleMatchDriver.h"
#include "support/BuiltCharacters.h"
#include "support/DefaultDataGame.h"

namespace {

// A demo ends on its own after a minute without a button; a match that runs
// past this has hung.
constexpr int kMaxFrames = 20000;

}  // namespace

int main(int argc, char **argv) {
  const long seconds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 60;
  testsupport::DefaultDataGame game;
  if (!game.ready()) {
    std::printf("the default data set could not be set up\n");
    return 1;
  }
  // Wall time from the C library: the game's own clock is a test clock here.
  const std::time_t start = std::time(nullptr);
  const auto elapsed = [&] { return static_cast<long>(std::time(nullptr) - start); };
  long matches = 0, frames = 0, failures = 0;
  const auto cast = testsupport::BuiltCharacters();
  const long castSize = static_cast<long>(cast.size());
  while (elapsed() < seconds) {
    testsupport::DefaultDataGame::FreshStart(static_cast<uint32_t>(1000 + matches));
    g_gameMode = MODE_DEMO;
    // Each pairing keeps its stage and difficulty from round to round and
    // only the seed changes, so that after the first round (a few minutes)
    // every set-up has been met and the heap's high-water mark is reached:
    // memory that still grows after that is held, not a heavier set-up.
    const long pairing = matches % (castSize * castSize);
    g_difficulty = static_cast<uint8_t>(pairing % 4);
    const int player1 = cast[static_cast<size_t>(pairing % castSize)].id;
    const int player2 = cast[static_cast<size_t>(pairing / castSize)].id;
    g_selectedCharacter[0] = static_cast<uint8_t>(player1);
    g_selectedCharacter[1] = static_cast<uint8_t>(player2);
    g_palette[1] = player1 == player2 ? 1 : 0;
    // The demo's stages: the first six of either set.
    g_stageId = static_cast<uint8_t>(pairing % 6 + (pairing / 6) % 2 * 10);
    // The computer sides act only while recording; the demo records without a
    // file.
    g_replayState = REPLAY_RECORD;
    if (!testsupport::DefaultDataGame::SetUpMatch()) {
      std::printf("match %ld: could not be set up\n", matches);
      return 1;
    }
    testsupport::MatchDriver driver;
    driver.Start();
    const SceneCode code = driver.Run(kMaxFrames);
    const BattleScene &battle = driver.scene();
    std::printf(
        "match %ld: %d against %d, stage %d, difficulty %d, %d frames, "
        "phase %d, code 0x%04x, life %d/%d, t=%lds\n",
        matches, player1, player2, g_stageId, g_difficulty, driver.frames, battle.phase, code, g_player1->health,
        g_player2->health, static_cast<long>(elapsed()));
    std::fflush(stdout);
    if (code == 0) ++failures;
    frames += driver.frames;
    ++matches;
  }
  std::printf("matches %ld, frames %ld, hung %ld, seconds %ld\n", matches, frames, failures,
              static_cast<long>(elapsed()));
  return failures == 0 ? 0 : 1;
}
