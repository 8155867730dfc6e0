/*
 * Checks replay files end to end through g_replayRecorder and LoadCharacter on the match fixture.
 * Spoiled files are made by editing a valid BaseFile at the offsets defined here. Each must fail
 * Validate, ReadHeader, ReadMatch and a playback LoadCharacter without touching the header, the
 * match, queued inputs, the watched globals or the fighters, and the next valid replay must still
 * play. Other tests record a game in each mode and play it back over scrambled choices, play an
 * arcade replay's matches in order, take events by frame, and run a scripted match twice with one
 * seed and once in playback with another seed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "engine/input/InputFixture.h"
#include "engine/Random.h"
#include "platform/Files.h"
#include "platform/LittleEndian.h"
#include "support/MatchFixture.h"
#include "support/ReplayFixture.h"

namespace {

using testsupport::FixtureMatch;
using testsupport::MatchTest;
using testsupport::ReplayFileBytes;
using testsupport::ReplayFixtureMatch;
using testsupport::StandInCharacter;
using testsupport::StandInFighter;
using testsupport::TestFighter;

bool SameStreams(const ReplayStreams& a, const ReplayStreams& b) {
  // All four streams are compared, so a playback that loads the wrong match or drops a stream
  // fails.
  return a.inputs == b.inputs && a.randoms == b.randoms && a.commands == b.commands && a.events == b.events;
}

// Where the fields lie: the header's, and a match record's from its start.
constexpr size_t kKindAt = 13, kMatchCountAt = 14, kHumanSideAt = 15, kCharacterAAt = 10, kPaletteAAt = 16,
                 kDamageIndexAAt = 18, kOffsetsAt = 20;
// These offsets count from the start of a match record, so the cases add kFirstMatch or
// kSecondMatch to them.
constexpr size_t kChoice1BAt = 1, kStageAt = 6, kLifeAt = 7, kLivesAt = 9, kInputCountAt = 14;
// A fixture match record: 14 fixed bytes, then 4 inputs, 2 randoms, 1
// command and one event (two entries).
constexpr size_t kFixtureRecordSize = 14 + 4 + 4 + 4 + 4 + 4 + 1 + 4 + 8;
// kEventCountAt is 35: the 14 fixed bytes, then the counts and bodies of the input, random and
// command streams. Its own 4-byte count and 8 bytes of entries bring the record to 47.
constexpr size_t kEventCountAt = 14 + 4 + 4 + 4 + 4 + 4 + 1;
constexpr size_t kFirstMatch = kReplayHeaderSize;
// The second match starts right after the first, 47 bytes past the header.
constexpr size_t kSecondMatch = kReplayHeaderSize + kFixtureRecordSize;

enum class Base { Versus, Arcade, Story };

// Each base file is valid as built, so each case fails only through its spoil.
std::vector<uint8_t> BaseFile(Base base) {
  switch (base) {
    case Base::Versus:
      return ReplayFileBytes(testsupport::VersusHeader(0), {FixtureMatch(3)});
    case Base::Arcade:
      return ReplayFileBytes(testsupport::ArcadeHeader(2), {FixtureMatch(3), FixtureMatch(4)});
    case Base::Story:
      return ReplayFileBytes(testsupport::StoryHeader(1), {FixtureMatch(2)});
  }
  return {};
}

// The game state a refused replay must leave alone.
struct Watched {
  uint8_t mode, difficulty, humanSide, stage, storyStage, characters[2];
  bool operator==(const Watched&) const = default;
};
// The snapshot is taken just before the refused LoadCharacter and compared after it.
Watched Watch() {
  return {g_gameMode, g_difficulty, g_humanSide, g_stageId, g_storyStage,
          {g_selectedCharacter[0], g_selectedCharacter[1]}};
}

TEST_F(MatchTest, AHostileReplayIsRefusedBeforeAnythingIsAppliedAndTheNextValidOnePlays) {
  struct Case {
    const char* what;
    Base base;
    std::function<void(std::vector<uint8_t>&)> spoil;
    int unbuiltCharacter = -1;
  };
  // set and set32 overwrite one byte or a little-endian 32-bit word at an offset, and cut
  // truncates the file. f.at throws if an offset falls outside the base file.
  const auto set = [](size_t at, uint8_t value) { return [=](std::vector<uint8_t>& f) { f.at(at) = value; }; };
  const auto set32 = [](size_t at, uint32_t value) {
    return [=](std::vector<uint8_t>& f) { WriteLe(&f.at(at), value); };
  };
  const auto cut = [](size_t size) { return [=](std::vector<uint8_t>& f) { f.resize(size); }; };
  const Case cases[] = {
      {"match count 0", Base::Arcade, set(kMatchCountAt, 0)},
      {"match count 11", Base::Arcade, set(kMatchCountAt, 11)},
      {"match count 255", Base::Arcade, set(kMatchCountAt, 255)},
      {"character 11", Base::Arcade, set(kCharacterAAt, 11)},
      {"character 200", Base::Arcade, set(kSecondMatch, 200)},
      {"a character the program lacks", Base::Versus, set(kCharacterAAt, 10), 10},
      {"stage 16", Base::Arcade, set(kFirstMatch + kStageAt, 16)},
      {"stage 99", Base::Arcade, set(kSecondMatch + kStageAt, 99)},
      {"story stage 8", Base::Story, set(kFirstMatch + kStageAt, 8)},
      {"kind 9", Base::Arcade, set(kKindAt, 9)},
      {"human side 7", Base::Versus, set(kHumanSideAt, 7)},
      {"damage index 5", Base::Arcade, set(kDamageIndexAAt, 5)},
      {"palette 2", Base::Versus, set(kPaletteAAt, 2)},
      {"choice 3", Base::Versus, set(kFirstMatch + kChoice1BAt, 3)},
      {"story life 0", Base::Story, [](auto& f) { WriteLe<int16_t>(&f.at(kFirstMatch + kLifeAt), 0); }},
      {"story life 10001", Base::Story, [](auto& f) { WriteLe<int16_t>(&f.at(kFirstMatch + kLifeAt), 10001); }},
      {"story lives 4", Base::Story, set(kFirstMatch + kLivesAt, 4)},
      {"a stream count of 0xFFFFFFFF", Base::Arcade, set32(kFirstMatch + kInputCountAt, 0xFFFFFFFF)},
      {"an odd event count", Base::Arcade, set32(kSecondMatch + kEventCountAt, 1)},
      {"offsets beyond the file", Base::Arcade, set32(kOffsetsAt + 4, kFixtureRecordSize * 2)},
      {"offsets out of order", Base::Arcade, set32(kOffsetsAt + 4, 0)},
      {"a file cut inside a stream", Base::Arcade, cut(kSecondMatch + kFixtureRecordSize - 3)},
      {"shorter than a header", Base::Versus, cut(kReplayHeaderSize - 1)},
      {"empty", Base::Versus, cut(0)},
      {"no file", Base::Versus, [](auto&) { platform::DeleteFile("replay\\replay000.rep"); }},
  };
  // FixtureMatch(15) supplies the stage 15 that the valid replay's playback is checked for below.
  const ReplayFixtureMatch valid = FixtureMatch(15);
  folder_.Write("replay\\replay001.rep", ReplayFileBytes(testsupport::VersusHeader(1), {valid}));
  ReplayRecorder& r = g_replayRecorder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::FighterStandInScope standIns;
    if (c.unbuiltCharacter >= 0) SetFighterStandIn(c.unbuiltCharacter, nullptr);
    std::vector<uint8_t> file = BaseFile(c.base);
    // The first UseReplay writes the file that the no-file spoil then deletes.
    UseReplay(file);
    if (c.spoil) {
      c.spoil(file);
      // The spoiled bytes are written again unless the spoil removed the file.
      if (folder_.Exists("replay\\replay000.rep")) UseReplay(file);
    }
    EXPECT_FALSE(ReplayRecorder::Validate(r.fileName));

    // 77 is a marker that a refused ReadHeader must leave in place.
    r.header.kind = 77;
    EXPECT_FALSE(r.ReadHeader());
    EXPECT_EQ(r.header.kind, 77);
    r.match.stage = 77;
    // This queued input must be dropped by the refused ReadMatch, as InputsExhausted then shows.
    r.PushInput(1);
    EXPECT_FALSE(r.ReadMatch(0));
    EXPECT_EQ(r.match.stage, 77);
    EXPECT_TRUE(r.InputsExhausted());

    // Fighters are deleted first, so the null checks below show that the refused load built none.
    DeleteFighters();
    g_replayState = REPLAY_PLAYBACK;
    g_gameMode = MODE_STORY;
    g_difficulty = DIFFICULTY_EASY;
    // These known values let Watch reveal any field the refused load applied.
    const Watched before = Watch();
    EXPECT_FALSE(LoadCharacter());
    EXPECT_EQ(Watch(), before);
    EXPECT_EQ(g_player1, nullptr);
    EXPECT_EQ(g_player2, nullptr);

    // The next replay plays in step: its match and every stream as recorded.
    UseReplay(folder_.Read("replay\\replay001.rep"), "replay\\replay001.rep");
    ASSERT_TRUE(LoadCharacter());
    EXPECT_EQ(g_gameMode, MODE_VS_CPU);
    EXPECT_EQ(g_humanSide, 1);
    EXPECT_EQ(g_stageId, 15);
    EXPECT_NE(g_player1, nullptr);
    EXPECT_NE(g_player2, nullptr);
    // The streams must be the valid match's own, not leftovers of the refused file.
    EXPECT_TRUE(SameStreams(r.Streams(), valid.streams));
  }
}

// One game recorded in each mode, then played back from scrambled choices:
// the playback sets every choice the replay holds for its mode.
TEST_F(MatchTest, EachModesRecordingGivesItsChoicesBackInPlayback) {
  struct Sides {
    uint8_t character, choice1, choice2, palette, autoGuard, damageIndex;
    bool operator==(const Sides&) const = default;
  };
  const auto sideOf = [](int s) {
    return Sides{g_selectedCharacter[s], g_selectChoice1[s], g_selectChoice2[s],
                 g_palette[s],           g_autoGuard[s],     g_damageScaleIndex[s]};
  };
  struct Case {
    const char* what;
    int mode;
    int humanSide;
    int difficulty;
    int playedHumanSide;  // two players leave it as it was (0 here)
    int playedDifficulty;  // versus replays leave it as it was (easy here)
    uint8_t kind;
    uint8_t storedHumanSide;
    int sideA;  // the side stored as side A
    bool handicaps;  // auto-guard and damage index come back
  };
  const Case cases[] = {
      {"versus the computer", MODE_VS_CPU, 0, DIFFICULTY_HARD, 0, DIFFICULTY_EASY, 0, 0, 0, true},
      {"versus the computer from side 2", MODE_VS_CPU, 1, DIFFICULTY_HARD, 1, DIFFICULTY_EASY, 0, 1, 1, true},
      {"two players", MODE_VS_PLAYER, 1, DIFFICULTY_HARD, 0, DIFFICULTY_EASY, 0, 255, 0, true},
      {"arcade", MODE_ARCADE, 0, DIFFICULTY_NORMAL, 0, DIFFICULTY_NORMAL, 6, 0, 0, true},
      {"story", MODE_STORY, 0, DIFFICULTY_EXTREME, 0, DIFFICULTY_EXTREME, 4, 255, 0, false},
  };
  StandInFighter::onMade = [](StandInFighter& f) {
    f.onChooseStoryOpponent = [](TestFighter& self) { self.storyOpponent = 9; };
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeleteFighters();
    g_gameMode = static_cast<uint8_t>(c.mode);
    g_humanSide = static_cast<uint8_t>(c.humanSide);
    g_difficulty = static_cast<uint8_t>(c.difficulty);
    g_replayState = REPLAY_RECORD;
    g_storyStage = 0;
    g_stageId = 14;
    const uint8_t side0[] = {3, 1, 2, 1, 1, 0};
    const uint8_t side1[] = {c.mode == MODE_STORY ? uint8_t{9} : uint8_t{8}, 2, 0, 0, 0, 4};
    for (int s = 0; s < 2; ++s) {
      const uint8_t* v = s == 0 ? side0 : side1;
      g_selectedCharacter[s] = v[0];
      g_selectChoice1[s] = v[1];
      g_selectChoice2[s] = v[2];
      g_palette[s] = v[3];
      g_autoGuard[s] = v[4];
      g_damageScaleIndex[s] = v[5];
    }
    ASSERT_TRUE(g_replayRecorder.Begin());
    ASSERT_TRUE(LoadCharacter());
    // These are read after LoadCharacter, which may change the selections, so they hold what the
    // replay stores.
    const Sides recorded[2] = {sideOf(0), sideOf(1)};
    const uint8_t stage = g_stageId, storyStage = g_storyStage;
    const ReplayHeader& h = g_replayRecorder.header;
    EXPECT_EQ(h.kind, c.kind);
    EXPECT_EQ(h.humanSide, c.storedHumanSide);
    // Side A is the human side in games against the computer and side 0 otherwise, and the other
    // side's character lies in the match record.
    EXPECT_EQ(h.characterA, recorded[c.sideA].character);
    EXPECT_EQ(g_replayRecorder.match.characterB, recorded[1 - c.sideA].character);
    g_replayRecorder.AppendMatch();
    char name[kReplayPathSize];
    // The name is taken before Save so that it names the file Save writes next.
    ReplayRecorder::MakeFreeFileName(name);
    ASSERT_TRUE(g_replayRecorder.Save());

    // Everything the replay holds is scrambled, then played back.
    DeleteFighters();
    for (int s = 0; s < 2; ++s) {
      g_selectedCharacter[s] = 0;
      g_selectChoice1[s] = g_selectChoice2[s] = 0;
      g_palette[s] = 0;
      g_autoGuard[s] = 0;
      // Index 2 differs from both recorded values, 0 and 4, and practice differs from every case's
      // mode, so any field left unrestored fails the comparison.
      g_damageScaleIndex[s] = 2;
    }
    g_gameMode = MODE_PRACTICE;
    g_humanSide = 0;
    g_difficulty = DIFFICULTY_EASY;
    g_stageId = 0;
    g_storyStage = 0;
    UseReplay(folder_.Read(name), name);
    // Playback is switched on after UseReplay, and LoadCharacter then applies the replay.
    g_replayState = REPLAY_PLAYBACK;
    ASSERT_TRUE(LoadCharacter());
    EXPECT_EQ(g_gameMode, c.mode);
    EXPECT_EQ(g_humanSide, c.playedHumanSide);
    EXPECT_EQ(g_difficulty, c.playedDifficulty);
    for (int s = 0; s < 2; ++s) {
      SCOPED_TRACE(s);
      Sides played = sideOf(s);
      Sides expected = recorded[s];
      // Story replays do not restore auto-guard or damage index, so both are zeroed before
      // comparing.
      if (!c.handicaps) {
        played.autoGuard = expected.autoGuard = 0;
        played.damageIndex = expected.damageIndex = 0;
      }
      if (c.mode == MODE_STORY && s == 1) {
        // The story chooses its opponent again; the rest of side 1 is not read.
        EXPECT_EQ(played.character, expected.character);
        continue;
      }
      EXPECT_TRUE(played == expected);
      // The built fighter must be the restored character, not only the global selection.
      EXPECT_EQ(StandInCharacter(s == 0 ? g_player1 : g_player2), expected.character);
    }
    // Story replays restore the story stage, and other modes restore the stage id.
    if (c.mode == MODE_STORY) {
      EXPECT_EQ(g_storyStage, storyStage);
    } else {
      EXPECT_EQ(g_stageId, stage);
    }
    EXPECT_TRUE(g_replayRecorder.LastMatchLoaded());
  }
}

TEST_F(MatchTest, AnArcadeReplayPlaysItsMatchesInOrderAndEndsAfterTheLast) {
  g_gameMode = MODE_ARCADE;
  g_replayState = REPLAY_RECORD;
  g_selectedCharacter[0] = 2;
  ASSERT_TRUE(g_replayRecorder.Begin());
  std::vector<int> opponents, stages;
  for (int match = 0; match < 3; ++match) {
    ASSERT_TRUE(LoadCharacter());
    // LoadCharacter picks each arcade opponent and stage, and they are kept to compare with
    // playback.
    opponents.push_back(g_selectedCharacter[1]);
    stages.push_back(g_stageId);
    // A different one-byte input per match shows in playback which match's streams are loaded.
    g_replayRecorder.PushInput(static_cast<uint8_t>(match));
    g_replayRecorder.AppendMatch();
  }
  ASSERT_TRUE(g_replayRecorder.Save());

  DeleteFighters();
  UseReplay(folder_.Read("replay\\replay000.rep"));
  g_replayState = REPLAY_PLAYBACK;
  for (int match = 0; match < 3; ++match) {
    SCOPED_TRACE(match);
    ASSERT_TRUE(LoadCharacter());
    // g_storyStage counts arcade matches from 1.
    EXPECT_EQ(g_storyStage, match + 1);
    EXPECT_EQ(g_selectedCharacter[1], opponents[match]);
    EXPECT_EQ(StandInCharacter(g_player2), opponents[match]);
    EXPECT_EQ(g_stageId, stages[match]);
    EXPECT_EQ(g_replayRecorder.inputs, std::deque<uint8_t>{static_cast<uint8_t>(match)});
    EXPECT_EQ(g_replayRecorder.LastMatchLoaded(), match == 2);
  }
  // A fourth LoadCharacter fails because the replay holds no more matches.
  EXPECT_FALSE(LoadCharacter());
}

TEST(ReplayStreams, EventsComeOffOnTheFrameTheyWereRecordedOn) {
  ReplayStreams streams;
  streams.RecordEvent(3, REPLAY_EVENT_GAUGE_UP);
  streams.RecordEvent(3, REPLAY_EVENT_INFINITE_ON);
  streams.RecordEvent(5, REPLAY_EVENT_ROUND_DOWN);
  const std::vector<std::vector<uint32_t>> dueByFrame = {
      {}, {}, {}, {REPLAY_EVENT_GAUGE_UP, REPLAY_EVENT_INFINITE_ON}, {}, {REPLAY_EVENT_ROUND_DOWN}, {}};
  for (int32_t frame = 0; frame < static_cast<int32_t>(dueByFrame.size()); ++frame) {
    std::vector<uint32_t> due;
    while (std::optional<uint32_t> code = streams.TakeEventDueAt(frame)) due.push_back(*code);
    EXPECT_EQ(due, dueByFrame[frame]) << frame;
  }
  // Every event was taken, and none is left behind.
  EXPECT_TRUE(streams.events.empty());
}

// A versus-the-computer match driven by scripted keys: both fighters' input
// steps and synced draws, and a training key now and then.
class ScriptedRecordingTest : public MatchTest {
 public:
  void SetUp() override {
    MatchTest::SetUp();
    // Input is reset and started for each test, so no key state carries over between tests.
    inputtest::ResetInput();
    inputtest::StartInput();
  }
  void TearDown() override {
    inputtest::ResetInput();
    MatchTest::TearDown();
  }

  // This is what the fighters saw in one frame, used to compare a recording with its playback.
  struct Frame {
    int32_t sticks[2][2];
    int32_t buttons[2][4];
    uint8_t commands[2];
    int32_t draws[2];
    std::vector<uint32_t> events;
    bool operator==(const Frame&) const = default;
  };

  // One match from a fresh start with this seed; the frames the fighters saw.
  std::vector<Frame> Run(uint32_t seed) {
    // Seeding first makes a recording repeat. Playback with another seed must still match, so
    // everything the fighters see must then come from the replay.
    SeedRand(seed);
    DeleteFighters();
    g_gameMode = MODE_VS_CPU;
    g_humanSide = 0;
    g_selectedCharacter[0] = 1;
    g_selectedCharacter[1] = 6;
    g_stageId = 5;
    g_controllerAssignment[0] = inputtest::Keyboard();
    StandInFighter::onMade = [](StandInFighter& f) {
      // Playback under another seed must give the same sticks, buttons and commands, so the
      // fighters' input there must come from the replay, not from these draws.
      f.onGenerateCpuInput = [](TestFighter& self) {
        self.stickX = Fighter::RandomUnsynced(-1, 2);
        self.buttonB = Rand() % 3 == 0 ? 1 : 0;
        self.command = static_cast<uint8_t>(Rand() % 5 == 0 ? CMD_214 : 0);
        self.cpuCardDelay = static_cast<int16_t>(Rand() - 16000);
      };
    };
    const bool recording = g_replayState == REPLAY_RECORD;
    if (recording) {
      EXPECT_TRUE(g_replayRecorder.Begin());
    }
    EXPECT_TRUE(LoadCharacter());
    const std::vector<std::vector<uint8_t>> keys = {{DIK_J}, {DIK_J, DIK_Q}, {}, {DIK_N}, {DIK_N, DIK_J, DIK_E},
                                                    {DIK_G}, {DIK_W}, {}, {DIK_Y, DIK_D}, {DIK_Q}};
    std::vector<Frame> frames;
    for (int32_t frame = 0; frame < 60; ++frame) {
      // Keys are released each frame, and only a recording presses the frame's keys, so playback
      // runs with none held.
      platform::TestReleaseAllKeys();
      if (recording)
        for (uint8_t key : keys[frame % keys.size()]) platform::TestSetKey(key, true);
      inputtest::Poll();
      Frame seen{};
      for (int side = 0; side < 2; ++side) {
        Fighter& f = side == 0 ? *g_player1 : *g_player2;
        f.ReadInput();
        seen.sticks[side][0] = f.stickX;
        seen.sticks[side][1] = f.stickY;
        seen.buttons[side][0] = f.buttonA;
        seen.buttons[side][1] = f.buttonB;
        seen.buttons[side][2] = f.buttonC;
        seen.buttons[side][3] = f.buttonD;
        seen.commands[side] = f.command;
        // One synced draw per side must come out the same in playback.
        seen.draws[side] = Fighter::RandomSynced(0, 1000);
      }
      // Frames 5, 22, 39 and 56 get a gauge-up event.
      if (recording && frame % 17 == 5) g_replayRecorder.RecordEvent(frame, REPLAY_EVENT_GAUGE_UP);
      // Playback reads events from the replay, while recording writes the expected event itself so
      // that both frame lists line up.
      if (!recording)
        while (std::optional<uint32_t> code = g_replayRecorder.TakeEventDueAt(frame)) seen.events.push_back(*code);
      else if (frame % 17 == 5)
        seen.events.push_back(REPLAY_EVENT_GAUGE_UP);
      frames.push_back(seen);
    }
    if (recording) {
      g_replayRecorder.AppendMatch();
      EXPECT_TRUE(g_replayRecorder.Save());
    }
    return frames;
  }
};

TEST_F(ScriptedRecordingTest, TwoRecordingsOfTheSameSeedAndInputAreTheSameFileAndPlayBackInStep) {
  g_replayState = REPLAY_RECORD;
  const std::vector<Frame> recorded = Run(2024);
  Run(2024);
  const std::vector<uint8_t> first = folder_.Read("replay\\replay000.rep");
  // A lower bound of two bytes per frame over 60 frames shows that the streams were written.
  ASSERT_GT(first.size(), kReplayHeaderSize + 60 * 2);
  // The second run with the same seed and keys saves under the next name and must match byte for
  // byte.
  EXPECT_EQ(folder_.Read("replay\\replay001.rep"), first);

  // Played back from another seed and no keys, the fighters see the same.
  UseReplay(first);
  g_replayState = REPLAY_PLAYBACK;
  // With seed 99 and no keys held, only the replay can make the frames match.
  const std::vector<Frame> played = Run(99);
  ASSERT_EQ(played.size(), recorded.size());
  for (size_t i = 0; i < played.size(); ++i) EXPECT_TRUE(played[i] == recorded[i]) << "frame " << i;
  // Playback consumed every stream exactly, with nothing left over.
  EXPECT_TRUE(g_replayRecorder.InputsExhausted());
  EXPECT_TRUE(g_replayRecorder.randoms.empty() && g_replayRecorder.commands.empty());
  EXPECT_TRUE(g_replayRecorder.events.empty());
}

}  // namespace
