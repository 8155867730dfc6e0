/*
 * Fills the stick and buttons each frame from the controller, the computer's generators or a
 * replay, records them while recording, keeps a short attack buffer and pushes a facing-relative
 * entry into inputHistory, which MatchCommand searches for move notations. RandomSynced records
 * each draw or takes it back, so playback repeats the draws only if the calls come in the recorded
 * order.
 */
#include <algorithm>
#include <cstdint>
#include <optional>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/Random.h"

namespace {

constexpr int kMaxNotation = 20;
// A notation character the game never writes: a step nothing matches.
constexpr uint8_t kNeverMatches = 0xFF;
constexpr uint8_t kAnyButton = 0xF0;

}  // namespace

// Screen directions and any nonzero button: the byte replays store and playback decodes.
uint8_t Fighter::RawInputByte() const {
  uint8_t raw = 0;
  if (stickX < 0) raw |= INPUT_LEFT;
  if (stickX > 0) raw |= INPUT_RIGHT;
  if (stickY < 0) raw |= INPUT_UP;
  if (stickY > 0) raw |= INPUT_DOWN;
  if (buttonA != 0) raw |= INPUT_A;
  if (buttonB != 0) raw |= INPUT_B;
  if (buttonC != 0) raw |= INPUT_C;
  if (buttonD != 0) raw |= INPUT_D;
  return raw;
}

// Back and forward follow facing, and a button counts only at exactly 1; the 64-bit product cannot
// overflow.
uint8_t Fighter::HistoryInputByte() const {
  uint8_t entry = 0;
  const int64_t forward = static_cast<int64_t>(facing) * stickX;
  if (forward < 0) entry |= INPUT_BACK;
  if (forward > 0) entry |= INPUT_FORWARD;
  if (stickY < 0) entry |= INPUT_UP;
  if (stickY > 0) entry |= INPUT_DOWN;
  if (buttonA == 1) entry |= INPUT_A;
  if (buttonB == 1) entry |= INPUT_B;
  if (buttonC == 1) entry |= INPUT_C;
  if (buttonD == 1) entry |= INPUT_D;
  return entry;
}

void Fighter::ReadInput() {
  int32_t* buttons[4] = {&buttonA, &buttonB, &buttonC, &buttonD};
  if (isCpu) {
    // The computer starts from no input; a missing playback value reads as 0, which keeps it so.
    ClearInputBuffer();
    stickX = stickY = 0;
    for (int32_t* button : buttons) *button = 0;
    command = CMD_NONE;
    if (g_replayState == REPLAY_PLAYBACK) {
      const uint8_t raw = g_replayRecorder.TakeInput().value_or(0);
      if (raw & INPUT_LEFT) stickX = -1;
      if (raw & INPUT_RIGHT) stickX = 1;
      if (raw & INPUT_UP) stickY = -1;
      if (raw & INPUT_DOWN) stickY = 1;
      for (int i = 0; i < 4; ++i) *buttons[i] = (raw & (INPUT_A << i)) ? 1 : 0;
      if (std::optional<uint8_t> code = g_replayRecorder.TakeCommand()) command = *code;
      if (std::optional<uint16_t> delay = g_replayRecorder.TakeRandom()) cpuCardDelay = static_cast<int16_t>(*delay);
    } else if (g_replayState == REPLAY_RECORD) {
      if (g_gameMode == MODE_STORY) {
        GenerateStoryCpuInput();
      } else if (g_gameMode == MODE_PRACTICE) {
        GenerateDummyInput();
      } else {
        GenerateCpuInput();
      }
      // The easier computers miss most of their presses.
      if (g_difficulty < DIFFICULTY_HARD && Rand() > (g_difficulty * 3 + 1) * 2048) {
        for (int32_t* button : buttons) *button = 0;
        command = CMD_NONE;
      }
      // Cut to 1 so the recorded byte and the history both see the press.
      for (int32_t* button : buttons) *button = *button != 0 ? 1 : 0;
      // Pushed in the order the playback branch takes them back.
      g_replayRecorder.PushInput(RawInputByte());
      g_replayRecorder.PushCommand(command);
      g_replayRecorder.PushRandom(static_cast<uint16_t>(cpuCardDelay));
    }
    confirmButton = 0;
    return;
  }

  if (g_replayState == REPLAY_PLAYBACK) {
    const uint8_t raw = g_replayRecorder.TakeInput().value_or(0);
    controller.Advance(raw & INPUT_LEFT, raw & INPUT_RIGHT, raw & INPUT_UP, raw & INPUT_DOWN, raw & INPUT_A,
                       raw & INPUT_B, raw & INPUT_C, raw & INPUT_D);
  } else {
    controller.Update();
  }
  stickX = controller.stickX;
  stickY = controller.stickY;
  buttonA = controller.buttonA;
  buttonB = controller.buttonB;
  buttonC = controller.buttonC;
  buttonD = controller.buttonD;

  const uint8_t entry = HistoryInputByte();
  if (g_replayState == REPLAY_RECORD) g_replayRecorder.PushInput(RawInputByte());

  // An attack button pressed during an attack is kept for 10 frames, so the
  // next attack can start as soon as this one allows.
  const bool pressed = buttonA == 1 || buttonB == 1 || buttonC == 1 || buttonD == 1;
  if (action >= ACTION_ATTACK_FIRST && pressed) {
    // The decrement below drops 10 to 9 at once; it then loses one a frame and clears when checked
    // at 0, so the buffer covers the press frame and nine after.
    bufferTime = 10;
    bufferedStickX = stickX;
    bufferedStickY = stickY;
    for (int i = 0; i < 4; ++i) bufferedButtons[i] = *buttons[i] == 1 ? 1 : 0;
  }
  if (action < ACTION_ATTACK_FIRST || bufferTime <= 0) {
    ClearInputBuffer();
    bufferTime = 0;
  }
  if (bufferTime > 0) --bufferTime;

  // Pushed before RecogniseCommands so this frame can complete a command.
  inputHistory.Push(entry);
  RecogniseCommands();
  confirmButton = buttonA;
}

void Fighter::ClearInputBuffer() {
  bufferedStickX = 0;
  bufferedStickY = 0;
  for (int32_t& button : bufferedButtons) button = 0;
}

void Fighter::GenerateDummyInput() {
  switch (dummyStance) {
    case 0: stickY = 0; break;
    case 1: stickY = 1; break;
    case 2: stickY = -1; break;
    // Stance 3 leaves the whole frame, walking included, to the computer.
    case 3: GenerateCpuInput(); return;
    default: break;
  }
  // Walking keeps the dummy near the middle of the stage.
  if (dummyWalk == 0) {
    stickX = 0;
  } else if (x < 620.0f) {
    stickX = 1;
  } else if (x > 660.0f) {
    stickX = -1;
  }
}

// Returns 0 on no match, else 1, or for a final X step 1 to 4 for the first of A, B, C, D pressed
// in that entry. The last window entries are scanned oldest first and misfits skipped, so "236A"
// needs down, down-forward, forward, then A anywhere after within the window.
uint8_t Fighter::MatchCommand(const char* notation, int8_t length, int8_t window) const {
  if (!notation || length <= 0 || window <= 0) return 0;
  uint8_t steps[kMaxNotation];
  int count = 0;
  for (; count < length && count < kMaxNotation && notation[count] != '\0'; ++count) {
    // An unknown character never matches, so its notation always gives 0.
    uint8_t code = kNeverMatches;
    switch (notation[count]) {
      case '1': code = INPUT_DOWN | INPUT_BACK; break;
      case '2': code = INPUT_DOWN; break;
      case '3': code = INPUT_DOWN | INPUT_FORWARD; break;
      case '4': code = INPUT_BACK; break;
      case '5':
      case 'N': code = 0; break;
      case '6': code = INPUT_FORWARD; break;
      case '7': code = INPUT_UP | INPUT_BACK; break;
      case '8': code = INPUT_UP; break;
      case '9': code = INPUT_UP | INPUT_FORWARD; break;
      // Screen directions, as the fighter faces.
      case 'L': code = facing == 1 ? INPUT_BACK : INPUT_FORWARD; break;
      case 'R': code = facing == 1 ? INPUT_FORWARD : INPUT_BACK; break;
      case 'A': code = INPUT_A; break;
      case 'B': code = INPUT_B; break;
      case 'C': code = INPUT_C; break;
      case 'D': code = INPUT_D; break;
      case 'X': code = kAnyButton; break;
      default: break;
    }
    steps[count] = code;
  }
  // The notation must be used whole.
  if (count < length) return 0;

  const size_t size = inputHistory.size();
  const size_t searched = std::min(static_cast<size_t>(window), size);
  int step = 0;
  for (size_t i = size - searched; i < size; ++i) {
    const uint8_t entry = inputHistory[i];
    const uint8_t code = steps[step];
    bool matched = false;
    if (code == kAnyButton) {
      matched = (entry & INPUT_BUTTONS) != 0;
    } else if (code < 0x10) {
      matched = (entry & INPUT_DIRECTIONS) == code;
    } else if (code != kNeverMatches) {
      matched = (entry & INPUT_BUTTONS) == code;
    }
    if (!matched) continue;
    if (++step < count) continue;
    if (code != kAnyButton) return 1;
    if (entry & INPUT_A) return 1;
    if (entry & INPUT_B) return 2;
    if (entry & INPUT_C) return 3;
    return 4;
  }
  return 0;
}

// Every entry becomes the present raw byte, so older presses drop out.
void Fighter::FlushInputHistory() { inputHistory.Fill(RawInputByte()); }

int32_t Fighter::RandomSynced(int32_t a, int32_t b) {
  int32_t r;
  if (g_replayState == REPLAY_PLAYBACK) {
    // A value outside the generator's range would leave [a, b).
    r = g_replayRecorder.TakeRandom().value_or(0) & 0x7FFF;
  } else {
    r = Rand();
    if (g_replayState == REPLAY_RECORD) g_replayRecorder.PushRandom(static_cast<uint16_t>(r));
  }
  // With a 0, b 10 and r 32767 this gives 9: the result stays in [a, b).
  return static_cast<int32_t>(a + (static_cast<int64_t>(b) - a) * r / 32768);
}

// Same mapping, but the draw bypasses the replay stream.
int32_t Fighter::RandomUnsynced(int32_t a, int32_t b) {
  return static_cast<int32_t>(a + Rand() * (static_cast<int64_t>(b) - a) / 32768);
}
