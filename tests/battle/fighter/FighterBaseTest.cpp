/*
 * Checks the base Fighter through TestFighter and TestFighterPair under a FighterTestScope. The
 * checks cover the constants and start values a new fighter takes, which fields a round reset
 * clears and which it keeps, and how one fighter writes the other's card lists. They also cover
 * stage portraits chosen by g_storyStage and a frame-bound fighter asked for frames its pattern
 * lacks. A fixed order of per-frame calls is run with no pattern data at all, and projectiles are
 * followed to the fighter's deletion. A graphics fixture with two mounted archives and an open log
 * checks what LoadData reads and logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "support/ArchiveBuilder.h"
#include "support/GraphicsFixture.h"
#include "support/ImageSetWriter.h"
#include "support/SoundWriter.h"
#include "support/TempFolder.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestFighterPair;

// Construction alone sets these values; no images or portraits are loaded until LoadData.
TEST(FighterBase, ConstructionTakesTheClassConstantsAndTheStartValuesTheBattleReadsFirst) {
  FighterTestScope scope;
  TestFighter fighter;
  EXPECT_STREQ(fighter.dataKey, "tester");
  EXPECT_STREQ(fighter.fileKey, "99");
  EXPECT_EQ(fighter.imageCount, testsupport::kTestFighterImages);
  EXPECT_EQ(fighter.portraitCount, 10);
  // There is one image count per story stage; stage n reads entry n - 1, as the stage picture test
  // shows.
  const uint8_t counts[10] = {4, 4, 4, 4, 4, 4, 4, 1, 1, 3};
  EXPECT_TRUE(std::equal(std::begin(counts), std::end(counts), fighter.stageImageCounts));
  EXPECT_EQ(fighter.shadowOffsetY, -10.0f);
  EXPECT_EQ(fighter.storyStage, 1);
  EXPECT_EQ(fighter.healthSnapshot, 10000);
  EXPECT_EQ(fighter.cardFlag, 1);
  EXPECT_EQ(fighter.playerDamageScale, 1.0f);
  EXPECT_EQ(fighter.spawnRender.alpha, 255);
  EXPECT_EQ(fighter.spawnRender.scaleX, 1.0f);
  EXPECT_EQ(fighter.imageSet, nullptr);
  EXPECT_EQ(fighter.portraits, nullptr);
  ASSERT_NE(fighter.projectiles, nullptr);
  // The projectile list is made at construction and points back to its owning fighter.
  EXPECT_EQ(fighter.projectiles->owner, &fighter);
  EXPECT_EQ(fighter.inputHistory.size(), 90u);
}

TEST(FighterBase, RoundResetPlacesEachSideAndKeepsWhatTheMatchSetUp) {
  FighterTestScope scope;
  struct Case {
    int8_t side;
    float x;
    int8_t facing;
  };
  // Side 0 starts at x 480 facing right; side 1 starts at 800 facing left.
  for (const Case c : {Case{0, 480.0f, 1}, Case{1, 800.0f, -1}}) {
    TestFighter fighter(c.side);
    fighter.x = 100.0f;
    fighter.y = 50.0f;
    fighter.speedX = 3.0f;
    fighter.SetAction(300);
    fighter.health = 10;
    fighter.spirit = 5;
    fighter.skillGauge = 700.0f;
    fighter.cardTimer = 40;
    fighter.comboScale = 0.5f;
    fighter.stock = 0;
    fighter.talkFace = 3;
    fighter.bufferTime = 4;
    fighter.bufferedButtons[2] = 1;
    fighter.spawnRecord.SetF(0, 45.0f);
    // A live shot is spawned so that the reset must empty the projectile layers.
    fighter.SpawnProjectile(800, 0, 0, 1, 2);
    // What the match set-up and the scenes own.
    fighter.playerDamageScale = 1.5f;
    fighter.healthSnapshot = 77;
    fighter.score = 1234;
    fighter.autoGuard = 1;
    fighter.selectChoice1 = 2;
    fighter.cardLife[3] = 9000;
    fighter.sparkCount = 12;
    fighter.inputHistory.Push(0x12);

    // Everything set above must be cleared by this one call, while the fields owned by the match
    // set-up must survive it.
    fighter.ResetForRound();
    EXPECT_EQ(fighter.x, c.x);
    EXPECT_EQ(fighter.facing, c.facing);
    EXPECT_EQ(fighter.y, 0.0f);
    EXPECT_EQ(fighter.speedX, 0.0f);
    EXPECT_EQ(fighter.action, 0);
    EXPECT_EQ(fighter.patternFrame, fighter.actions[0]->Frame(0));
    EXPECT_EQ(fighter.health, 10000);
    EXPECT_EQ(fighter.recoverableHealth, 10000);
    EXPECT_EQ(fighter.spirit, 1000);
    EXPECT_EQ(fighter.skillGauge, 0.0f);
    EXPECT_EQ(fighter.cardTimer, 0);
    EXPECT_EQ(fighter.comboScale, 1.0f);
    // stock and roundsLeft both return to 2 whatever they held before.
    EXPECT_EQ(fighter.stock, 2);
    EXPECT_EQ(fighter.roundsLeft, 2);
    EXPECT_EQ(fighter.upright, 1);
    EXPECT_EQ(fighter.talkFace, -1);
    EXPECT_EQ(fighter.talkSlide, 25);
    EXPECT_EQ(fighter.talkWordW, -1);
    EXPECT_EQ(fighter.bufferTime, 0);
    EXPECT_EQ(fighter.bufferedButtons[2], 0);
    EXPECT_EQ(fighter.spawnRecord, SpawnRecord{});
    EXPECT_EQ(fighter.projectiles->layers.Count(), 0u);

    EXPECT_EQ(fighter.playerDamageScale, 1.5f);
    EXPECT_EQ(fighter.healthSnapshot, 77);
    EXPECT_EQ(fighter.score, 1234);
    EXPECT_EQ(fighter.autoGuard, 1);
    EXPECT_EQ(fighter.selectChoice1, 2);
    EXPECT_EQ(fighter.cardLife[3], 9000);
    EXPECT_EQ(fighter.sparkCount, 12);
    EXPECT_EQ(fighter.inputHistory.Entries().back(), 0x12);
  }
}

// Only p2's lists change; p1's own entry 2 stays 0 afterwards.
TEST(FighterBase, DefineOpponentCardWritesTheOpponentsListAndRaisesItsCardCount) {
  FighterTestScope scope;
  TestFighterPair pair;
  pair.p2.roundsLeft = 0;
  pair.p1.DefineOpponentCard(1, 8000, 1, 17, 4, 50000, 2400, 20);
  EXPECT_EQ(pair.p2.cardLife[0], 8000);
  EXPECT_EQ(pair.p2.cardId[0], 17);
  EXPECT_EQ(pair.p2.cardBehaviour[1], 4);
  EXPECT_EQ(pair.p2.cardBonusStart[1], 50000);
  EXPECT_EQ(pair.p2.cardTimeStart[0], 2400);
  EXPECT_EQ(pair.p2.cardBonusStep[1], 20);
  // roundsLeft rises to the highest entry written: from 0, entry 1 gives 1, and entries 2 and 3
  // give 3.
  EXPECT_EQ(pair.p2.roundsLeft, 1);
  pair.p1.DefineOpponentCard(2, 7000, 2, 18, 5, 60000, 4800, 25);
  pair.p1.DefineOpponentCard(3, 6000, 0, 19, 6, 0, 0, 0);
  EXPECT_EQ(pair.p2.roundsLeft, 3);
  EXPECT_EQ(pair.p2.roundsTotal, 3);
  EXPECT_EQ(pair.p2.cardLife[0], 8000);  // only entry 1 writes entry 0
  EXPECT_EQ(pair.p2.cardKind[2], 2);
  // Entries outside 1..11 are not there to write; a lower entry keeps the count.
  for (int index : {0, 12, -1, 200}) pair.p1.DefineOpponentCard(index, 1, 1, 1, 1, 1, 1, 1);
  // Rewriting entry 2 after entry 3 replaces its life with 5000 but leaves the count at 3.
  pair.p1.DefineOpponentCard(2, 5000, 2, 18, 5, 60000, 4800, 25);
  EXPECT_EQ(pair.p2.roundsLeft, 3);
  EXPECT_EQ(pair.p2.cardLife[0], 8000);
  EXPECT_EQ(pair.p2.cardLife[2], 5000);
  EXPECT_EQ(pair.p1.cardLife[2], 0);
}

// Worked mapping: stage 3 reads entry 2 (6 images), stage 10 reads entry 9 (2), and stage 1 reads
// entry 0 (4). Stages 11 and 255 give no set.
TEST(FighterBase, StagePicturesFollowTheStoryStage) {
  FighterTestScope scope;
  testsupport::TempFolder folder;
  TestFighter fighter;
  fighter.stageImageCounts[2] = 6;
  fighter.stageImageCounts[9] = 2;
  struct Case {
    uint8_t stage;
    int count;  // -1: no set
  };
  g_storyStage = 3;
  fighter.LoadStagePicture();
  const ImageSet* third = fighter.stagePortraits.get();
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->Count(), 6);
  g_storyStage = 0;
  fighter.LoadStagePicture();
  // Stage 0 keeps the set already loaded, the very same object, rather than clearing or reloading
  // it.
  EXPECT_EQ(fighter.stagePortraits.get(), third);
  for (const Case c : {Case{10, 2}, Case{1, 4}, Case{11, -1}, Case{255, -1}}) {
    g_storyStage = c.stage;
    fighter.LoadStagePicture();
    if (c.count < 0) {
      EXPECT_EQ(fighter.stagePortraits, nullptr) << int(c.stage);
    } else {
      ASSERT_NE(fighter.stagePortraits, nullptr) << int(c.stage);
      EXPECT_EQ(fighter.stagePortraits->Count(), c.count) << int(c.stage);
    }
  }
}

// Action 300 has 3 frames. Actions the pattern lacks, out-of-range actions, and frames 3 and -1
// all leave the bound frame, action and frame count as they were.
TEST(FighterBase, BindFrameKeepsTheBoundFrameWhereThePatternHasNone) {
  FighterTestScope scope;
  TestFighter fighter;
  fighter.SetAction(300);
  fighter.SetFrame(1);
  const PatternFrame* bound = fighter.patternFrame;
  ASSERT_NE(bound, nullptr);
  struct Case {
    int16_t action;
    int16_t frameIndex;
  };
  for (const Case c : {Case{400, 0}, Case{850, 0}, Case{300, 3}, Case{300, -1}, Case{-3, 0}, Case{2000, 0}}) {
    fighter.SetAnimationState(c.action, c.frameIndex, 0);
    EXPECT_EQ(fighter.patternFrame, bound) << c.action << " " << c.frameIndex;
    EXPECT_EQ(fighter.frame, bound);
    EXPECT_EQ(fighter.patternAction, fighter.actions[300].get());
    EXPECT_EQ(fighter.frameCount, 3);
  }
  TestFighter empty;
  // With an empty pattern nothing is bound, so state flags read 0 and the frame is not
  // cancellable.
  empty.UsePattern({});
  EXPECT_EQ(empty.patternFrame, nullptr);
  EXPECT_EQ(empty.StateFlags(), 0u);
  EXPECT_FALSE(empty.IsFrameCancellable());
}

TEST(FighterBase, AFighterWithoutPatternDataGoesThroughEveryStep) {
  // Practice mode while recording a replay, with p2 run by the CPU.
  FighterTestScope scope(MODE_PRACTICE, REPLAY_RECORD);
  TestFighterPair pair;
  for (TestFighter* fighter : {&pair.p1, &pair.p2}) fighter->UsePattern({});
  pair.p2.isCpu = 1;
  pair.p1.onSelectMove = [](TestFighter& f) { f.SetAction(300); };
  pair.p2.onUpdateAction = [](TestFighter& f) { f.SpawnProjectile(800, f.x, 0, f.facing, 0); };
  pair.p2.SetAction(60);
  pair.p2.y = 40.0f;
  // Each of 30 frames calls, for each fighter, input, control, action, shots, motion and gauges in
  // that order.
  for (int frame = 0; frame < 30; ++frame) {
    for (TestFighter* fighter : {&pair.p1, &pair.p2}) {
      fighter->ReadInput();
      fighter->UpdateControl();
      fighter->UpdateAction();
      fighter->projectiles->Update();
      fighter->IntegrateMotion();
      fighter->UpdateGauges();
    }
  }
  EXPECT_EQ(pair.p1.patternFrame, nullptr);
  // p1 keeps the action its move selection gave, though no frame is ever bound.
  EXPECT_EQ(pair.p1.action, 300);
  // A shot without frames is made each frame and goes after its first update.
  EXPECT_EQ(pair.p2.calls.createProjectile, 30);
  EXPECT_EQ(pair.p2.projectiles->layers.Count(), 0u);
}

// Counts CountedProjectiles constructed minus those destroyed.
int g_liveProjectiles = 0;

struct CountedProjectile : testsupport::TestProjectile {
  explicit CountedProjectile(Fighter* owner) : TestProjectile(owner) { ++g_liveProjectiles; }
  ~CountedProjectile() override { --g_liveProjectiles; }
};

struct CountingFighter : TestFighter {
  // Makes every projectile this fighter spawns a counted one.
  std::unique_ptr<Projectile> CreateProjectile() override { return CreateProjectileOf<CountedProjectile>(); }
};

// Four shots in layers 0 to 3 must all be destroyed when the fighter is deleted through a Fighter
// pointer.
TEST(FighterBase, DeletingAFighterDeletesItsLiveProjectiles) {
  FighterTestScope scope;
  auto fighter = std::make_unique<CountingFighter>();
  for (int layer = 0; layer < 4; ++layer) fighter->SpawnProjectile(800, 0, 0, 1, static_cast<int8_t>(layer));
  EXPECT_EQ(g_liveProjectiles, 4);
  std::unique_ptr<Fighter> base = std::move(fighter);
  base.reset();
  EXPECT_EQ(g_liveProjectiles, 0);
}

// A game folder with "data" and "datab" mounted and the log open.
class LoadDataTest : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // Opens the log so that LoadData's progress lines can be read back.
    OpenLog("log.txt");
  }
  void Mount(const testsupport::FixtureEntries& data, const testsupport::FixtureEntries& datab) {
    // The "data" entries go in one archive and the "datab" entries in the other, so each file's
    // source mount is fixed.
    testsupport::MountArchive("rk410.dat", "data", data);
    testsupport::MountArchive("rk410b.dat", "datab", datab);
  }
  std::string Log() const {
    // Reads the whole log file back as text for exact comparison.
    std::vector<uint8_t> bytes = folder_.Read("log.txt");
    return std::string(bytes.begin(), bytes.end());
  }

  FighterTestScope scope_;
  testsupport::TempFolder folder_;
  ArchiveRegistry registry_;
};

testsupport::Picture Picture(uint32_t width) {
  // The pixel vector holds width times 4 entries, all 0xFFFF.
  return testsupport::Picture{width, 4, 16, std::vector<uint32_t>(width * 4, 0xFFFF), false};
}

// A three-sample sound in the given PCM format.
BankSound Beep() { return BankSound{testsupport::PcmFormat(1, 8, 11025), {1, 2, 3}}; }

// The sound bank has three slots with the middle one empty, yet all three are kept. The pattern
// file defines only actions 0 and 5 and comes from the second mount. Two pictures of widths 4 and
// 12 fill the start of a set that still has kTestFighterImages entries.
TEST_F(LoadDataTest, EachFileComesFromItsMountAndTheRoundResetFollows) {
  const std::vector<PatternFileAction> pattern = {testsupport::TestAction(0, 1, 9),
                                                  testsupport::TestAction(5, 2, 9)};
  Mount({{"data\\character\\99.dat", testsupport::MakeImageSet({}, {Picture(4), Picture(12)})},
         {"data\\character\\992.dat", testsupport::MakeImageSet({}, {Picture(8)})},
         {"wave\\se99.dat", testsupport::SoundBank({Beep(), std::nullopt, Beep()})}},
        {{"data\\character\\tester\\tester.pat", testsupport::TestPatternFile(pattern)}});
  TestFighter fighter(1);
  fighter.actions.clear();
  fighter.talkPhase = 9;
  fighter.LoadData();

  // Sounds load first, then the pattern, then the pictures; each line starts with a tab and ends
  // with CR LF.
  EXPECT_EQ(Log(), "\tLoadSE...\r\n\tLoadPattern...\r\n\tLoadPicture...\r\n");
  EXPECT_EQ(fighter.sounds.slots.size(), 3u);
  // The action table has 1000 entries, with only the actions the pattern file defines filled in.
  ASSERT_EQ(fighter.actions.size(), 1000u);
  ASSERT_NE(fighter.actions[5], nullptr);
  EXPECT_EQ(fighter.actions[300], nullptr);
  ASSERT_NE(fighter.imageSet, nullptr);
  EXPECT_EQ(fighter.imageSet->Count(), testsupport::kTestFighterImages);
  EXPECT_EQ(fighter.imageSet->images[1].width, 12u);
  ASSERT_NE(fighter.portraits, nullptr);
  EXPECT_EQ(fighter.portraits->Count(), 10);
  EXPECT_EQ(fighter.portraits->images[0].width, 8u);
  ASSERT_NE(fighter.afterimage, nullptr);
  // The afterimage draws from the same image set.
  EXPECT_EQ(fighter.afterimage->imageSet, fighter.imageSet);
  EXPECT_EQ(fighter.talkPhase, 0);
  // talkPhase back to 0, x at side 1's 800, and frame 0 of action 0 bound: the round reset ran
  // after loading.
  EXPECT_EQ(fighter.x, 800.0f);
  EXPECT_EQ(fighter.patternFrame, fighter.actions[0]->Frame(0));
}

// With nothing mounted, sounds and actions stay empty and no frame is bound. The image set is
// still made with kTestFighterImages entries, all of width 0, and health still resets to 10000.
TEST_F(LoadDataTest, AbsentFilesLeaveTheirPartsEmpty) {
  Mount({}, {});
  TestFighter fighter;
  fighter.actions.clear();
  fighter.LoadData();
  EXPECT_TRUE(fighter.sounds.slots.empty());
  EXPECT_TRUE(fighter.actions.empty());
  EXPECT_EQ(fighter.patternFrame, nullptr);
  ASSERT_NE(fighter.imageSet, nullptr);
  EXPECT_EQ(fighter.imageSet->Count(), testsupport::kTestFighterImages);
  EXPECT_EQ(fighter.imageSet->images[0].width, 0u);
  EXPECT_EQ(fighter.health, 10000);
}

}  // namespace
