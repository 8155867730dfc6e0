/*
 * Checks the fighter's input step against its command matcher, replay streams and random draws.
 * MatchCommand reads notations against the newest entries of inputHistory. ReadInput fills the
 * sticks, buttons, buffer and history for a frame from the keyboard, a CPU generator, the practice
 * dummy or replay playback. Recording pushes raw bytes, CPU commands and synced draws into
 * g_replayRecorder, and playback consumes them in the same order. The last test runs a scripted
 * recording and its playback and requires identical state on every frame, with every stream
 * drained.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/input/InputFixture.h"
#include "engine/input/KeyCodes.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestFighterPair;

constexpr uint8_t kFiller = INPUT_UP;  // matches no step of the notations below but '8'

// facing is 1 or -1. window is how many newest entries are searched. expected is 0 for no match, 1
// for a match, or, for X, the number of the first button held.
struct MatchCase {
  const char* name;
  int8_t facing;
  std::vector<uint8_t> recent;  // the newest history entries, oldest first
  const char* notation;
  int8_t length;
  int8_t window;
  uint8_t expected;
};

TEST(MatchCommand, NotationsAgainstTheNewestEntries) {
  FighterTestScope scope;
  const uint8_t A = INPUT_A, B = INPUT_B, C = INPUT_C, D = INPUT_D;
  // An entry can serve only one step, steps must match in order, and 'R' and 'L' are screen
  // directions that depend on facing, while plain digits do not.
  const MatchCase cases[] = {
      {"quarter circle among other entries", 1, {8, 4, 10, 4, 4, 2, 1, A, 4}, "236A", 4, 15, 1},
      {"a diagonal is no down", 1, {9, 4, 10, 2, A}, "236A", 4, 15, 0},
      {"a down-forward is no down", 1, {10, 2, A}, "2", 1, 15, 0},
      {"the button must be alone", 1, {8, 10, 2, A | B}, "236A", 4, 15, 0},
      {"only the first characters count", 1, {8, 10, 2}, "236A", 3, 15, 1},
      {"steps in order", 1, {10, 8, 2, A}, "236A", 4, 15, 0},
      {"one entry serves one step", 1, {8}, "22", 2, 15, 0},
      {"neutral is 5 or N", 1, {0, 2, 0, 2}, "5R5R", 4, 10, 1},
      {"right is forward facing right", 1, {0, 2, 0, 2}, "NRNR", 4, 10, 1},
      {"right is back facing left", -1, {0, 1, 0, 1}, "NRNR", 4, 10, 1},
      {"forward does not count as right facing left", -1, {0, 2, 0, 2}, "NRNR", 4, 10, 0},
      {"left is back facing right", 1, {0, 1, 0, 1}, "NLNL", 4, 10, 1},
      {"X names the first button held: A", 1, {8, 0, 8, A | C}, "2N2X", 4, 10, 1},
      {"X names the first button held: B", 1, {8, 0, 8, B | C}, "2N2X", 4, 10, 2},
      {"X names the first button held: C", 1, {8, 0, 8, C | D}, "2N2X", 4, 10, 3},
      {"X names the first button held: D", 1, {8, 0, 8, D | 8}, "2N2X", 4, 10, 4},
      {"X needs a button", 1, {8, 0, 8, 8}, "2N2X", 4, 10, 0},
      {"the window ends the search", 1, {8, 4, 4, 10, 2, A}, "236A", 4, 5, 0},
      {"the window reaches it", 1, {8, 4, 4, 10, 2, A}, "236A", 4, 6, 1},
      {"a window past the history searches it all", 1, {8, 10, 2, A}, "236A", 4, 127, 1},
      {"no window", 1, {8, 10, 2, A}, "236A", 4, 0, 0},
      {"no notation", 1, {8, 10, 2, A}, "236A", 0, 15, 0},
      {"a length past the notation", 1, {8, 10, 2, A}, "236A", 9, 15, 0},
      {"a character no notation uses", 1, {8, 10, 2, A}, "23?A", 4, 15, 0},
  };
  for (const MatchCase& c : cases) {
    TestFighter fighter;
    fighter.facing = c.facing;
    // Filling first makes the history full, so every pushed entry lands at the newest end after
    // the filler.
    fighter.inputHistory.Fill(kFiller);
    for (uint8_t entry : c.recent) fighter.inputHistory.Push(entry);
    EXPECT_EQ(fighter.MatchCommand(c.notation, c.length, c.window), c.expected) << c.name;
  }
}

TEST(MatchCommand, AFlushWritesTheHeldRawByteEverywhere) {
  FighterTestScope scope;
  TestFighter fighter;
  fighter.facing = -1;
  // Raw bytes use screen directions, so this writes INPUT_RIGHT even though the fighter faces
  // left.
  fighter.stickX = 3;  // right on the screen, back for this facing
  fighter.buttonB = 7;  // held, not pressed this frame
  fighter.FlushInputHistory();
  for (uint8_t entry : fighter.inputHistory.Entries()) ASSERT_EQ(entry, INPUT_RIGHT | INPUT_B);
  EXPECT_EQ(fighter.inputHistory.size(), 90u);

  // A window that reaches back past the flush matches across the flushed
  // entries: held down, then down-forward, forward and A.
  fighter.stickX = 0;
  fighter.buttonB = 0;
  fighter.stickY = 1;
  fighter.facing = 1;
  fighter.FlushInputHistory();
  // Window 3 covers only the three pushed entries, which lack the down step. Window 4 reaches one
  // flushed entry holding down, so the notation matches.
  for (uint8_t entry : {10, 2, int(INPUT_A)}) fighter.inputHistory.Push(static_cast<uint8_t>(entry));
  EXPECT_EQ(fighter.MatchCommand("236A", 4, 3), 0);
  EXPECT_EQ(fighter.MatchCommand("236A", 4, 4), 1);
}

// A keyboard player 1 and a computer player 2 whose generator plays a fixed
// script; both draw synced random numbers each frame.
class InputStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    inputtest::ResetInput();
    inputtest::StartInput();
  }
  void TearDown() override { inputtest::ResetInput(); }

  // One call stands for one frame: every key is released, the listed ones are pressed, and the
  // input is polled once.
  static void Hold(const std::vector<uint8_t>& keys) {
    platform::TestReleaseAllKeys();
    for (uint8_t key : keys) platform::TestSetKey(key, true);
    inputtest::Poll();
  }
};

TEST_F(InputStepTest, AHumanSideCountsHoldsBuffersAttacksAndRecordsItsRawByte) {
  FighterTestScope scope(MODE_VS_PLAYER, REPLAY_RECORD);
  TestFighter fighter;
  const ControllerAssignment keys = inputtest::Keyboard();
  fighter.BindController(&keys);
  fighter.SetAction(300);
  struct Frame {
    std::vector<uint8_t> keys;
    int32_t stickX, stickY, buttonA, buttonC;
    uint8_t history, raw;
    int8_t bufferTime;
    int32_t bufferedA;
  };
  // Holds count up while unchanged (stickX 1 then 2, A 1 then 2) and restart on reversal. History
  // stores forward and back while the raw byte stores left and right. In action 300, a fresh A
  // sets the buffer to 9; a fresh C while A is held renews it to 9 and clears buffered A. The
  // buffer then counts 8, 7.
  const Frame frames[] = {
      {{DIK_J, DIK_N}, 1, 1, 0, 0, INPUT_FORWARD | INPUT_DOWN, INPUT_RIGHT | INPUT_DOWN, 0, 0},
      {{DIK_J, DIK_Q}, 2, 0, 1, 0, INPUT_FORWARD | INPUT_A, INPUT_RIGHT | INPUT_A, 9, 1},
      {{DIK_G, DIK_Q, DIK_E}, -1, 0, 2, 1, INPUT_BACK | INPUT_C, INPUT_LEFT | INPUT_A | INPUT_C, 9, 0},
      {{DIK_G}, -2, 0, 0, 0, INPUT_BACK, INPUT_LEFT, 8, 0},
      {{}, 0, 0, 0, 0, 0, 0, 7, 0},
  };
  for (const Frame& f : frames) {
    Hold(f.keys);
    fighter.ReadInput();
    EXPECT_EQ(fighter.stickX, f.stickX);
    EXPECT_EQ(fighter.stickY, f.stickY);
    EXPECT_EQ(fighter.buttonA, f.buttonA);
    EXPECT_EQ(fighter.buttonC, f.buttonC);
    // confirmButton follows buttonA in every frame here.
    EXPECT_EQ(fighter.confirmButton, f.buttonA);
    EXPECT_EQ(fighter.inputHistory.Entries().back(), f.history);
    ASSERT_FALSE(g_replayRecorder.inputs.empty());
    EXPECT_EQ(g_replayRecorder.inputs.back(), f.raw);
    EXPECT_EQ(fighter.bufferTime, f.bufferTime);
    EXPECT_EQ(fighter.bufferedButtons[0], f.bufferedA);
  }
  // The last stick buffered was left, from the third frame.
  EXPECT_EQ(fighter.bufferedStickX, -1);
  EXPECT_EQ(fighter.calls.recogniseCommands, 5);
  EXPECT_EQ(g_replayRecorder.inputs.size(), 5u);
  // A human side records only raw bytes, never commands.
  EXPECT_TRUE(g_replayRecorder.commands.empty());

  // Outside an attack the buffer is dropped at once.
  fighter.SetAction(0);
  Hold({DIK_Q});
  fighter.ReadInput();
  EXPECT_EQ(fighter.bufferTime, 0);
  EXPECT_EQ(fighter.bufferedStickX, 0);
}

TEST_F(InputStepTest, PlaybackRebuildsTheHoldCountersAndAnEmptyStreamIsNeutral) {
  FighterTestScope scope(MODE_VS_PLAYER, REPLAY_PLAYBACK);
  TestFighter fighter;
  for (uint8_t raw : {INPUT_LEFT | INPUT_A, INPUT_LEFT | INPUT_RIGHT | INPUT_A, INPUT_RIGHT | INPUT_DOWN, INPUT_UP | INPUT_DOWN})
    g_replayRecorder.PushInput(raw);
  Hold({DIK_J, DIK_Q});  // the keyboard is not read in playback
  // Left and right together take stickX from -1 to -2, and with up and down together up wins,
  // giving -1. The fifth read finds the stream empty and yields all zeros.
  const int32_t expected[][4] = {{-1, 0, 1, 0}, {-2, 0, 2, 0}, {1, 1, 0, 0}, {0, -1, 0, 0}, {0, 0, 0, 0}};
  for (const auto& e : expected) {
    fighter.ReadInput();
    EXPECT_EQ(fighter.stickX, e[0]);
    EXPECT_EQ(fighter.stickY, e[1]);
    EXPECT_EQ(fighter.buttonA, e[2]);
  }
  EXPECT_TRUE(g_replayRecorder.InputsExhausted());
}

TEST(CpuInput, EasierComputersLoseTheirPressesOnTheDrawnChance) {
  struct Case {
    uint8_t difficulty;
    int32_t keepUpTo;  // buttons stay when the draw is at most this; -1: no draw
  };
  // Easy keeps its presses only when the draw is at most 2048 and normal at most 8192. Hard and
  // extreme draw nothing.
  for (const Case c : {Case{DIFFICULTY_EASY, 2048}, Case{DIFFICULTY_NORMAL, 8192}, Case{DIFFICULTY_HARD, -1},
                       Case{DIFFICULTY_EXTREME, -1}}) {
    FighterTestScope scope(MODE_VS_CPU, REPLAY_RECORD, c.difficulty, 99);
    TestFighter fighter;
    fighter.isCpu = 1;
    fighter.onGenerateCpuInput = [](TestFighter& f) {
      f.stickX = -1;
      f.buttonB = 7;
      f.command = CMD_236 + 1;
      f.cpuCardDelay = -5;
    };
    for (int frame = 0; frame < 200; ++frame) {
      // Reseeding after taking r makes ReadInput draw that same r.
      SeedRand(static_cast<uint32_t>(frame));
      const int32_t r = Rand();
      SeedRand(static_cast<uint32_t>(frame));
      fighter.ReadInput();
      const bool kept = c.keepUpTo < 0 || r <= c.keepUpTo;
      // The generator's hold of 7 comes out as 1 when kept. A lost draw clears both buttons and
      // command but keeps the stick.
      ASSERT_EQ(fighter.buttonB, kept ? 1 : 0) << int(c.difficulty) << " " << frame;
      ASSERT_EQ(fighter.command, kept ? CMD_236 + 1 : CMD_NONE);
      ASSERT_EQ(fighter.stickX, -1);
      ASSERT_EQ(g_replayRecorder.inputs.back(), kept ? INPUT_LEFT | INPUT_B : INPUT_LEFT);
      ASSERT_EQ(g_replayRecorder.commands.back(), fighter.command);
      // The card delay of -5 is recorded in the random stream as 65536 - 5 = 65531.
      ASSERT_EQ(g_replayRecorder.randoms.back(), 65531);
      ASSERT_EQ(fighter.confirmButton, 0);
      if (c.keepUpTo < 0) {
        // Rand still returning r proves ReadInput made no draw at this difficulty.
        ASSERT_EQ(Rand(), r);  // nothing was drawn
      }
    }
    // The CPU side never runs command recognition and writes 0 into its history.
    EXPECT_EQ(fighter.calls.recogniseCommands, 0);
    EXPECT_EQ(fighter.inputHistory.Entries().back(), 0);
  }
}

TEST(CpuInput, EachModeHasItsGeneratorAndOnlyARecordingRunsOne) {
  struct Case {
    uint8_t mode;
    uint8_t replayState;
    int story, practice, normal;
  };
  // Story runs its own generator and practice runs neither. Only REPLAY_RECORD runs a generator;
  // off and held states run none.
  const Case cases[] = {
      {MODE_STORY, REPLAY_RECORD, 1, 0, 0},      {MODE_PRACTICE, REPLAY_RECORD, 0, 0, 0},
      {MODE_VS_CPU, REPLAY_RECORD, 0, 0, 1},     {MODE_DEMO, REPLAY_RECORD, 0, 0, 1},
      {MODE_VS_CPU, REPLAY_OFF, 0, 0, 0},        {MODE_STORY, REPLAY_RECORD_HELD, 0, 0, 0},
      {MODE_STORY, REPLAY_PLAYBACK_HELD, 0, 0, 0},
  };
  for (const Case& c : cases) {
    FighterTestScope scope(c.mode, c.replayState, DIFFICULTY_HARD);
    TestFighter fighter;
    fighter.isCpu = 1;
    fighter.stickX = 4;
    fighter.command = 9;
    fighter.bufferedStickY = 1;
    fighter.ReadInput();
    EXPECT_EQ(fighter.calls.generateStoryCpuInput, c.story) << int(c.mode) << " " << int(c.replayState);
    EXPECT_EQ(fighter.calls.generateCpuInput, c.normal);
    // Every case clears the stick, command and buffered stick before any generator runs.
    EXPECT_EQ(fighter.stickX, 0);
    EXPECT_EQ(fighter.command, CMD_NONE);
    EXPECT_EQ(fighter.bufferedStickY, 0);
    EXPECT_EQ(g_replayRecorder.inputs.size(), c.replayState == REPLAY_RECORD ? 1u : 0u);
  }
}

TEST(CpuInput, ThePracticeDummyStandsCrouchesJumpsOrFightsAndWalksToTheMiddle) {
  FighterTestScope scope(MODE_PRACTICE, REPLAY_RECORD, DIFFICULTY_HARD);
  struct Case {
    uint8_t stance, walk;
    float x;
    int32_t stickX, stickY;
    int cpuCalls;
  };
  // Stance 1 crouches (stickY 1), 2 jumps (-1), 3 hands over to the normal generator, and an
  // unknown stance does neither. With walking on, x below 620 walks right, 620 through 660 stays,
  // and above 660 walks left.
  const Case cases[] = {
      {0, 0, 300, 0, 0, 0},  {1, 0, 300, 0, 1, 0},   {2, 0, 300, 0, -1, 0},  {1, 1, 300, 1, 1, 0},
      {0, 1, 619, 1, 0, 0},  {0, 1, 620, 0, 0, 0},   {0, 1, 660, 0, 0, 0},   {2, 1, 661, -1, -1, 0},
      {3, 1, 300, 0, 0, 1},  {9, 1, 900, -1, 0, 0},
  };
  for (const Case& c : cases) {
    TestFighter fighter;
    fighter.isCpu = 1;
    fighter.dummyStance = c.stance;
    fighter.dummyWalk = c.walk;
    fighter.x = c.x;
    fighter.ReadInput();
    EXPECT_EQ(fighter.stickX, c.stickX) << int(c.stance) << " " << c.x;
    EXPECT_EQ(fighter.stickY, c.stickY) << int(c.stance) << " " << c.x;
    EXPECT_EQ(fighter.calls.generateCpuInput, c.cpuCalls);
  }
}

TEST(CpuInput, PlaybackTakesTheRecordedValuesAndEmptyStreamsLeaveThemAlone) {
  FighterTestScope scope(MODE_VS_CPU, REPLAY_PLAYBACK);
  TestFighter fighter;
  fighter.isCpu = 1;
  // This raw byte yields stickX 1, stickY -1 and D. The command comes from its own stream, and
  // 65531 reads back as a card delay of -5.
  g_replayRecorder.PushInput(INPUT_LEFT | INPUT_RIGHT | INPUT_UP | INPUT_D);
  g_replayRecorder.PushCommand(CMD_623 + 2);
  g_replayRecorder.PushRandom(65531);
  fighter.ReadInput();
  EXPECT_EQ(fighter.stickX, 1);
  EXPECT_EQ(fighter.stickY, -1);
  EXPECT_EQ(fighter.buttonD, 1);
  EXPECT_EQ(fighter.buttonA, 0);
  EXPECT_EQ(fighter.command, CMD_623 + 2);
  EXPECT_EQ(fighter.cpuCardDelay, -5);  // card delays are kept whole
  EXPECT_EQ(fighter.calls.generateCpuInput, 0);
  // With every stream empty, the stick and buttons return to neutral and the command to none,
  // while the card delay keeps its last value.
  fighter.ReadInput();
  EXPECT_EQ(fighter.stickX, 0);
  EXPECT_EQ(fighter.buttonD, 0);
  EXPECT_EQ(fighter.command, CMD_NONE);
  EXPECT_EQ(fighter.cpuCardDelay, -5);
}

TEST(RandomSynced, DrawsByReplayState) {
  struct Case {
    uint8_t replayState;
    bool recorded;
  };
  for (const Case c : {Case{REPLAY_OFF, false}, Case{REPLAY_RECORD, true}, Case{REPLAY_RECORD_HELD, false},
                       Case{REPLAY_PLAYBACK_HELD, false}}) {
    FighterTestScope scope(MODE_VS_CPU, c.replayState, DIFFICULTY_NORMAL, 7);
    SeedRand(7);
    const int32_t r = Rand();
    SeedRand(7);
    // The result is a + (b - a) * r / 32768 in 64-bit arithmetic. Only REPLAY_RECORD adds the draw
    // to the stream; the other states draw without recording.
    EXPECT_EQ(Fighter::RandomSynced(-50, 150), static_cast<int32_t>(-50 + 200LL * r / 32768));
    EXPECT_EQ(g_replayRecorder.randoms.size(), c.recorded ? 1u : 0u);
    if (c.recorded) {
      EXPECT_EQ(g_replayRecorder.randoms.front(), r);
    }
    SeedRand(7);
    // The unsynced draw uses the same formula but never records, so the count is unchanged.
    EXPECT_EQ(Fighter::RandomUnsynced(-50, 150), static_cast<int32_t>(-50 + r * 200LL / 32768));
    EXPECT_EQ(g_replayRecorder.randoms.size(), c.recorded ? 1u : 0u);
  }
}

TEST(RandomSynced, PlaybackTakesTheStreamWithinTheGeneratorsRange) {
  FighterTestScope scope(MODE_VS_CPU, REPLAY_PLAYBACK);
  struct Case {
    uint16_t stored;
    int32_t a, b, expected;
  };
  // 0xFFFF reads like 32767 and 0x8000 like 0, so only the low 15 bits count. With b below a,
  // 16384 gives 10 - 5 = 5. 1000000 * 32767 / 32768 truncates to 999969 and needs the 64-bit
  // product.
  const Case cases[] = {
      {0, 10, 20, 10},         {16384, 0, 100, 50},     {32767, 0, 100, 99},
      {0xFFFF, 0, 100, 99},    {0x8000, 0, 100, 0},     {16384, 10, 0, 5},
      {32767, 0, 1000000, 999969},
  };
  for (const Case& c : cases) g_replayRecorder.PushRandom(c.stored);
  for (const Case& c : cases) EXPECT_EQ(Fighter::RandomSynced(c.a, c.b), c.expected) << c.stored;
  EXPECT_EQ(Fighter::RandomSynced(3, 9), 3);  // an empty stream reads 0
}

// Everything a frame's input step leaves behind, compared between a
// recording and its playback.
struct FrameState {
  // Indexed by side, 0 for player 1 and 1 for player 2.
  int32_t stick[2][2];
  int32_t buttons[2][4];
  int32_t confirm[2];
  uint8_t command[2];
  int16_t cardDelay;
  int8_t bufferTime;
  // The buffered stick x and y, followed by the four buffered buttons.
  int32_t buffered[6];
  std::deque<uint8_t> history;
  int32_t draws[3];
  // The defaulted comparison covers every field, including the whole history deque.
  bool operator==(const FrameState&) const = default;
};

TEST_F(InputStepTest, APlaybackRepeatsTheRecordedInputStepsAndDraws) {
  const ControllerAssignment keys = inputtest::Keyboard();
  const std::vector<std::vector<uint8_t>> script = {
      {DIK_N}, {DIK_N, DIK_J}, {DIK_J}, {DIK_J, DIK_Q}, {}, {DIK_W}, {DIK_W, DIK_G},
      {DIK_G, DIK_Y}, {DIK_E}, {DIK_E}, {}, {DIK_J}, {}, {DIK_J}, {DIK_D}, {}};
  // One run of the script; playback starts from `streams`, and the streams
  // left at the end are handed back.
  const auto run = [&](uint8_t replayState, uint32_t seed, ReplayStreams& streams) {
    FighterTestScope scope(MODE_VS_CPU, replayState, DIFFICULTY_NORMAL, seed);
    // Recording starts from empty streams, and playback starts from those the recording left.
    g_replayRecorder.Streams() = streams;
    TestFighterPair pair;
    pair.p1.BindController(&keys);
    pair.p2.isCpu = 1;
    pair.p1.onRecogniseCommands = [](TestFighter& f) {
      f.command = f.MatchCommand("236A", 4, 15) ? CMD_236 : f.MatchCommand("NRNR", 4, 10) ? CMD_DASH_RIGHT : 0;
      if (f.command) f.FlushInputHistory();
    };
    int frame = 0;
    pair.p2.onGenerateCpuInput = [&frame](TestFighter& f) {
      f.stickX = Fighter::RandomUnsynced(-1, 2);
      f.stickY = frame % 5 == 0 ? 1 : 0;
      f.buttonA = frame % 3 == 0 ? 4 : 0;
      f.command = static_cast<uint8_t>(frame % 7 == 0 ? CMD_214 : 0);
      f.cpuCardDelay = static_cast<int16_t>(frame * 1000 - 3000);
    };
    std::vector<FrameState> states;
    for (const auto& keysHeld : script) {
      // In playback the keyboard is held at a fixed pair, so any match with the recording must
      // come from the streams.
      Hold(replayState == REPLAY_RECORD ? keysHeld : std::vector<uint8_t>{DIK_G, DIK_Q});
      // Alternating four frames in action 300 with four in action 0 exercises both buffering and
      // dropping the buffer.
      pair.p1.SetAction(frame % 8 < 4 ? 300 : 0);
      pair.p1.ReadInput();
      FrameState s{};
      s.draws[0] = Fighter::RandomSynced(0, 100);
      pair.p2.ReadInput();
      s.draws[1] = Fighter::RandomSynced(-1000, 1000);
      s.draws[2] = Fighter::RandomSynced(0, 2);
      for (int side = 0; side < 2; ++side) {
        const TestFighter& f = side ? pair.p2 : pair.p1;
        s.stick[side][0] = f.stickX;
        s.stick[side][1] = f.stickY;
        s.buttons[side][0] = f.buttonA;
        s.buttons[side][1] = f.buttonB;
        s.buttons[side][2] = f.buttonC;
        s.buttons[side][3] = f.buttonD;
        s.confirm[side] = f.confirmButton;
        s.command[side] = f.command;
      }
      s.cardDelay = pair.p2.cpuCardDelay;
      s.bufferTime = pair.p1.bufferTime;
      s.buffered[0] = pair.p1.bufferedStickX;
      s.buffered[1] = pair.p1.bufferedStickY;
      std::copy(std::begin(pair.p1.bufferedButtons), std::end(pair.p1.bufferedButtons), s.buffered + 2);
      s.history = pair.p1.inputHistory.Entries();
      states.push_back(s);
      ++frame;
    }
    streams = g_replayRecorder;
    return states;
  };

  ReplayStreams streams;
  const std::vector<FrameState> recorded = run(REPLAY_RECORD, 11, streams);
  const size_t frames = script.size();
  // Both sides record a raw byte each frame, only the CPU side records a command, and four synced
  // values are recorded per frame.
  EXPECT_EQ(streams.inputs.size(), 2 * frames);
  EXPECT_EQ(streams.commands.size(), frames);
  EXPECT_EQ(streams.randoms.size(), 4 * frames);
  bool sawBuffer = false, sawCommand = false;
  for (const FrameState& s : recorded) {
    sawBuffer |= s.bufferTime > 0;
    sawCommand |= s.command[0] != 0;
  }
  EXPECT_TRUE(sawBuffer);
  EXPECT_TRUE(sawCommand);

  // A different seed means playback draws can only match if they come from the recorded stream.
  const std::vector<FrameState> played = run(REPLAY_PLAYBACK, 12345, streams);
  ASSERT_EQ(played.size(), recorded.size());
  for (size_t i = 0; i < played.size(); ++i) EXPECT_TRUE(played[i] == recorded[i]) << "frame " << i;
  EXPECT_TRUE(streams.InputsExhausted());
  EXPECT_TRUE(streams.randoms.empty());
  EXPECT_TRUE(streams.commands.empty());
}

}  // namespace
