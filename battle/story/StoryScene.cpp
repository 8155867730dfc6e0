/*
 * Plays story-mode scenes as table-driven steps. Each frame, RunStorySteps finds the row whose
 * step equals the fighter's talkPhase and runs the handler for its kind. Handlers count frames in
 * scene.timer, which GoTo zeroes as it moves talkPhase on. They share the overlay layers'
 * positions and alphas, the global screen fade, the fixed camera and the talk block driven through
 * StorySceneServices. SetUpStoryStageFrom sets a stage's first step before the steps run, and
 * DrawStoryOverlayLayers draws the layers the steps fade.
 */
#include "battle/story/StoryScene.h"

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/objects/Camera.h"
#include "battle/story/TalkPlayer.h"
#include "engine/GameState.h"
#include "engine/sound/Bgm.h"
#include "engine/text/MessageWindow.h"

void ChooseStoryOpponentFrom(Fighter& self, const StoryPlan& plan) {
  // The stage is read as a signed byte; a stage outside 1 to the plan's opponent count leaves
  // storyOpponent as it was.
  const int stage = static_cast<int8_t>(g_storyStage);
  const int count = static_cast<int>(plan.opponents.size());
  if (stage < 1 || stage > count) return;
  const auto opponentAt = [&](int s) { return plan.opponents[static_cast<size_t>(s - 1)]; };
  self.storyOpponent = static_cast<int8_t>(opponentAt(stage));
  // The stage's own entry stays only if no opponent is built. Otherwise the first built one from
  // this stage to the last wins, and failing that the nearest built one before it.
  for (int s = stage; s <= count; ++s) {
    if (IsFighterBuilt(opponentAt(s))) {
      self.storyOpponent = static_cast<int8_t>(opponentAt(s));
      return;
    }
  }
  for (int s = stage - 1; s >= 1; --s) {
    if (IsFighterBuilt(opponentAt(s))) {
      self.storyOpponent = static_cast<int8_t>(opponentAt(s));
      return;
    }
  }
}

void SetUpStoryStageFrom(Fighter& self, StoryScene& scene, const StoryPlan& plan) {
  const int stage = static_cast<int8_t>(g_storyStage);
  if (stage < 1 || stage > 10) return;
  // A stage's steps start at 10 * (stage - 1), so stage 3 begins at step 20 and stages 8 to 10
  // land on the ending steps 70, 80 and 90.
  self.SetTalkPhase(static_cast<uint8_t>(10 * (stage - 1)));
  if (stage > 7) {
    // The endings show their first picture from the start.
    scene.overlayAlpha[0] = 255;
    scene.overlayAlpha[1] = 0;
    scene.overlayAlpha[2] = 0;
    scene.overlayAlpha[3] = 0;
    return;
  }
  const StoryStageSetUp& setUp = plan.stages[static_cast<size_t>(stage - 1)];
  Fighter* opponent = self.opponent;
  g_stageId = setUp.stageId;
  if (opponent != nullptr) opponent->stageClearBonus = setUp.clearBonus;
  // Keep leaves the fade untouched; Black covers the screen in black, and any other choice clears
  // it.
  if (setUp.fade != StoryFade::Keep) {
    g_screenFadeColour = 0;
    g_screenFadeAlpha = setUp.fade == StoryFade::Black ? 255 : 0;
  }
  Camera::SetFixed(true, 0.0f, setUp.cameraY, 320.0f);
  Camera::Snap();
  self.x = setUp.ownX;
  self.y = 0.0f;
  for (uint8_t& alpha : scene.overlayAlpha) alpha = 0;
  // Without an opponent the stage, camera and own place are still set, but no cards are defined.
  if (opponent == nullptr) return;
  DefineStoryCards(self, plan.cards, stage, Difficulty());
  opponent->x = setUp.opponentX;
  opponent->SetAction(setUp.opponentAction);
}

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// These are the start positions of the four overlay layers: 0 and 1 are the strips DriftStrips
// moves apart, 2 is the banner and 3 is the title card.
constexpr float kTitleX[4] = {-192.0f, -192.0f, 0.0f, 320.0f};
constexpr float kTitleY[4] = {160.0f, 336.0f, 176.0f, 280.0f};

// A value that climbs by `step` while below `from` and then stands at 255,
// and one that falls by 5 and then stands at 0.
uint8_t RiseTo255(uint8_t value, int step, int from) {
  // The cast wraps past 255, so each caller pairs its step with a `from` that keeps the sum in
  // range: 5 with 250, 15 with 240, 3 with 252. From 0 with 15 and 240, it takes 16 calls to reach
  // 240 and one more for 255.
  return value < from ? static_cast<uint8_t>(value + step) : uint8_t{255};
}
uint8_t FallBy5(uint8_t value) { return value > 5 ? static_cast<uint8_t>(value - 5) : uint8_t{0}; }

// To the step `next`, its timer from 0.
void GoTo(Fighter& self, StoryScene& scene, uint8_t next) {
  self.SetTalkPhase(next);
  // Every timed handler reads scene.timer from 0, so moving on without this reset would start the
  // next step partway through its timeline.
  scene.timer = 0;
}

// The screen clears by 5 a frame; once clear, the next step.
void ClearScreenThenNext(Fighter& self, StoryScene& scene, const StoryStep& row) {
  g_screenFadeAlpha = FallBy5(g_screenFadeAlpha);
  if (g_screenFadeAlpha == 0) GoTo(self, scene, row.next);
}

void PlaceTitleLayers(StoryScene& scene) {
  for (int i = 0; i < 4; ++i) {
    scene.overlayX[i] = kTitleX[i];
    scene.overlayY[i] = kTitleY[i];
  }
}

// The strips drift apart, and the title layers fade in and out on the
// title's timeline (from t = 60 the final title starts them later).
void DriftStrips(StoryScene& scene, float drift) {
  scene.overlayX[0] += drift;
  scene.overlayX[1] -= drift;
}
void RiseBanner(StoryScene& scene) { scene.overlayAlpha[2] = RiseTo255(scene.overlayAlpha[2], 5, 250); }
void RiseStrips(StoryScene& scene) {
  // Only layer 1 is tested. Both start at 0, so they climb together 0, 5, ..., 250 and then both
  // stand at 255.
  if (scene.overlayAlpha[1] < 250) {
    scene.overlayAlpha[0] = static_cast<uint8_t>(scene.overlayAlpha[0] + 5);
    scene.overlayAlpha[1] = static_cast<uint8_t>(scene.overlayAlpha[1] + 5);
  } else {
    scene.overlayAlpha[0] = 255;
    scene.overlayAlpha[1] = 255;
  }
}
void FadeTitleLayers(StoryScene& scene) {
  // Layer 0 decides for layers 0 to 2; layer 3, the title card, is left to DrawStoryOverlayLayers.
  if (scene.overlayAlpha[0] >= 5) {
    for (int i = 0; i < 3; ++i) scene.overlayAlpha[i] = static_cast<uint8_t>(scene.overlayAlpha[i] - 5);
  } else {
    for (int i = 0; i < 3; ++i) scene.overlayAlpha[i] = 0;
  }
}

void OpenTalkHidden(Fighter& self, StorySceneServices& services, int16_t block) {
  services.StartTalk(self, block);
  services.ShowTalkWindow(self, false);
  // The block's leading entries (music, settings) take effect unseen.
  services.StepTalk(self);
  services.StepTalk(self);
}

void Leap(Fighter& who) {
  // Title treats a fighter leaving action 9 as the end of its leap.
  who.SetAction(9);
  who.speedX = 7.75f;
  who.speedY = 18.0f;
  who.gravity = 0.6f;
}

void Title(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row) {
  int16_t& t = scene.timer;
  // The camera rises linearly: y is 145 at t 0, 120 at t 50 and 0 at t 290, and it stays at 0
  // after that.
  const float cameraY = t < 291 ? 120.0f - static_cast<float>(t - 50) * 0.5f : 0.0f;
  Camera::SetFixed(true, 0.0f, cameraY, 320.0f);
  if (t == 0) {
    PlaceTitleLayers(scene);
    OpenTalkHidden(self, services, row.block);
  }
  // From t 50 the strips drift and the screen fade clears, taking 51 frames from 255 to 0.
  if (t >= 50) {
    DriftStrips(scene, row.drift);
    g_screenFadeAlpha = FallBy5(g_screenFadeAlpha);
  }
  if (t <= 300) RiseBanner(scene);
  if (t >= 50 && t <= 300) RiseStrips(scene);
  Fighter* opponent = self.opponent;
  if (t == 230) {
    if (row.entrance == StoryEntrance::OwnJump) Leap(self);
    if (row.entrance == StoryEntrance::OpponentJump && opponent != nullptr) Leap(*opponent);
  }
  if (t > 300) FadeTitleLayers(scene);
  // From t 231 the entrance's fighter is pinned (own at 480, opponent at 800) once it is out of
  // action 9. OwnPin pins the own fighter without any leap.
  if (t > 230) {
    if ((row.entrance == StoryEntrance::OwnJump || row.entrance == StoryEntrance::OwnPin) && self.action != 9)
      self.x = 480.0f;
    if (row.entrance == StoryEntrance::OpponentJump && opponent != nullptr && opponent->action != 9)
      opponent->x = 800.0f;
  }
  // The step hands over at t 361, on its 362nd call.
  if (t > 360) {
    GoTo(self, scene, row.next);
  } else {
    t = static_cast<int16_t>(t + 1);
  }
}

void FinalTitle(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row) {
  int16_t& t = scene.timer;
  if (t == 0) {
    PlaceTitleLayers(scene);
    // The timeline starts at 60, so the first call runs with t 0 and ends at 61. The step lasts
    // until t 450, 391 calls in all.
    t = static_cast<int16_t>(t + 60);
    // A negative opponentPose leaves the opponent's action as it is.
    if (row.opponentPose >= 0 && self.opponent != nullptr) self.opponent->SetAction(row.opponentPose);
    OpenTalkHidden(self, services, row.block);
  }
  if (t >= 160) DriftStrips(scene, row.drift);
  if (t >= 120 && t <= 360) RiseBanner(scene);
  if (t >= 160 && t <= 360) RiseStrips(scene);
  if (t > 360) FadeTitleLayers(scene);
  if (t == 450) {
    GoTo(self, scene, row.next);
  } else {
    t = static_cast<int16_t>(t + 1);
  }
}

void SlideOut(Fighter& self, StorySceneServices& services, uint8_t who) {
  if (who & STORY_SELF) services.SlideOutPortrait(self);
  if ((who & STORY_OPPONENT) && self.opponent != nullptr) services.SlideOutPortrait(*self.opponent);
}

void BattleClose(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row) {
  // Nothing happens until StepTalk returns true.
  if (!services.StepTalk(self)) return;
  int16_t& t = scene.timer;
  if (t == 0) SlideOut(self, services, STORY_SELF | STORY_OPPONENT);
  // t counts from 0 to row.wait. With the final stage's wait of 120, the close comes on the 122nd
  // call that gets past StepTalk.
  if (t <= row.wait) {
    t = static_cast<int16_t>(t + 1);
    return;
  }
  scene.overlayAlpha[3] = 0;
  self.talkFlag = 0;
  services.ShowTalkWindow(self, false);
  self.storySceneDone = 1;
  Camera::SetFixed(false, 0.0f, 0.0f, 0.0f);
  GoTo(self, scene, row.next);
  // Only waits longer than 30, such as 120, also drop the screen fade at once.
  if (row.wait > 30) g_screenFadeAlpha = 0;
}

void AfterBattleOpening(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row) {
  int16_t& t = scene.timer;
  if (t == 0) {
    services.SlideInPortrait(self, row.face, (row.speaks & STORY_SELF) != 0);
    if (self.opponent != nullptr)
      services.SlideInPortrait(*self.opponent, static_cast<int8_t>(FACE_BEATEN), (row.speaks & STORY_OPPONENT) != 0);
  }
  // The block starts on the 31st call, 30 frames after the portraits begin to slide in.
  if (t == 30) {
    services.StartTalk(self, row.block);
    GoTo(self, scene, row.next);
  } else {
    t = static_cast<int16_t>(t + 1);
  }
}

// The row's background, both fighters at their places on it.
void ChangeGround(Fighter& self, StorySceneServices& services, const StoryStep& row) {
  g_stageId = row.background;
  services.LoadStage();
  if (self.opponent != nullptr) {
    self.opponent->x = 800.0f;
    // The opponent is set to action 0 only when the row asks; otherwise it keeps its action.
    if (row.opponentStands) self.opponent->SetAction(0);
  }
  self.x = 480.0f;
}

void StageChange(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row) {
  int16_t& t = scene.timer;
  g_screenFadeColour = kWhite;
  // Thirty frames pass before the white fade rises. From 0 it then needs 17 calls at t 30: 16
  // steps of 15 to reach 240, then 255.
  if (t < 30) t = static_cast<int16_t>(t + 1);
  if (t == 30) {
    g_screenFadeAlpha = RiseTo255(g_screenFadeAlpha, 15, 240);
    if (g_screenFadeAlpha == 255) t = 31;
  }
  if (t > 30 && t < 90) {
    // The window is hidden and the ground changed at t 60, while the fade stays at 255 from t 31
    // to t 89.
    if (t == 60) {
      services.ShowTalkWindow(self, false);
      ChangeGround(self, services, row);
    }
    t = static_cast<int16_t>(t + 1);
  }
  // Clearing at 5 a frame takes 51 calls from 255 before the next step.
  if (t == 90) ClearScreenThenNext(self, scene, row);
}

// Once the block has ended, the title card, the talk window and the portraits
// go; the background changes while the screen is black, then it clears.
void BlackStageChange(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row) {
  int16_t& t = scene.timer;
  // StepTalk is tested before t, so it is called every frame, even after the sequence has started.
  if (services.StepTalk(self) && t == 0) {
    scene.overlayAlpha[3] = 0;
    self.talkFlag = 0;
    services.ShowTalkWindow(self, false);
    SlideOut(self, services, STORY_SELF | STORY_OPPONENT);
    t = 1;
  }
  if (t == 0) return;
  t = static_cast<int16_t>(t + 1);
  g_screenFadeColour = 0;
  // The rise runs for t 2 to 29, which is 28 calls, more than the 17 that 15 a frame needs from 0.
  if (t < 30) g_screenFadeAlpha = RiseTo255(g_screenFadeAlpha, 15, 240);
  if (t == 60) ChangeGround(self, services, row);
  if (t >= 90) ClearScreenThenNext(self, scene, row);
}

void PageTurn(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row) {
  g_screenFadeColour = 0;
  if (!services.StepTalk(self)) return;
  int16_t& t = scene.timer;
  if (t == 0) {
    // From 0 this takes 51 calls: 50 to reach 250, then 255.
    g_screenFadeAlpha = RiseTo255(g_screenFadeAlpha, 5, 250);
    if (g_screenFadeAlpha == 255) t = 1;
  }
  if (t == 1) {
    services.ShowTalkWindow(self, false);
    if (g_messageWindow != nullptr) g_messageWindow->SetText("", 120, 120, 255, 16, 1, false);
    // Masking with 3 keeps both indexes inside the four layers. Ending steps 93 and 95 swap
    // picture 0 for 1 and 1 for 2 while the screen is black.
    scene.overlayAlpha[row.from & 3] = 0;
    scene.overlayAlpha[row.to & 3] = 255;
    t = 2;
  }
  if (t == 2) ClearScreenThenNext(self, scene, row);
}

void FinalEndingClose(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row) {
  if (!services.StepTalk(self)) return;
  g_screenFadeColour = kWhite;
  // With secondStep, which WithFinalBlockSteppedTwice sets, the block is stepped twice a frame,
  // and both calls must return true.
  if (row.secondStep && !services.StepTalk(self)) return;
  int16_t& t = scene.timer;
  if (t == 0) {
    StopBgm();
    // StopBgm is called on each rising frame. From 0 the fade needs 85 calls: 84 steps of 3 to
    // reach 252, then 255.
    g_screenFadeAlpha = RiseTo255(g_screenFadeAlpha, 3, 252);
    if (g_screenFadeAlpha == 255) t = 1;
  }
  if (t > 0) t = static_cast<int16_t>(t + 1);
  // Once 60 frames have passed at full white, the scene is marked done. t keeps counting, so this
  // repeats on each later call.
  if (t > 60) {
    services.ShowTalkWindow(self, false);
    self.storySceneDone = 1;
  }
}

void RunStep(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row,
             StoryOwnStep own) {
  int16_t& t = scene.timer;
  Fighter* opponent = self.opponent;
  switch (row.kind) {
    case StoryStepKind::Title:
      Title(self, scene, services, row);
      break;
    case StoryStepKind::TalkStart:
      services.StartTalk(self, row.block);
      // Unlike GoTo, this keeps the timer from the step before, unless zeroTimer is set.
      self.SetTalkPhase(row.next);
      if (row.zeroTimer) t = 0;
      break;
    case StoryStepKind::TalkRun:
      if (services.StepTalk(self)) self.SetTalkPhase(row.next);
      break;
    case StoryStepKind::TalkRunSlideOut:
      if (services.StepTalk(self)) {
        self.SetTalkPhase(row.next);
        SlideOut(self, services, row.portraits);
        t = 0;
      }
      break;
    case StoryStepKind::OpponentEntry:
      if (opponent == nullptr) break;
      if (t == 0) {
        opponent->SetAction(row.action);
        opponent->speedX = row.speed;
        opponent->speedY = 18.0f;
        opponent->gravity = 0.6f;
      }
      // The entry lasts while the opponent keeps row.action. The first frame in any other action
      // counts as the landing, and the opponent is pinned at x 800.
      if (opponent->action == row.action) {
        t = static_cast<int16_t>(t + 1);
      } else {
        opponent->x = 800.0f;
        GoTo(self, scene, row.next);
        if (row.talkOnLanding) services.StartTalk(self, row.block);
      }
      break;
    case StoryStepKind::BattleClose:
      BattleClose(self, scene, services, row);
      break;
    case StoryStepKind::AfterBattleOpening:
      AfterBattleOpening(self, scene, services, row);
      break;
    case StoryStepKind::AfterBattleClose:
      if (!services.StepTalk(self)) break;
      self.storySceneDone = 1;
      self.SetTalkPhase(row.next);
      // For opening stage k (counted from 0), row.stage is k + 2, which is the next stage counted
      // from 1.
      self.storyStage = static_cast<int8_t>(row.stage);
      if (row.extraLife) g_storyLives = static_cast<int8_t>(g_storyLives + 1);
      if (row.lifeSound != 0) self.PlaySystemSound(row.lifeSound);
      break;
    case StoryStepKind::ContinueCheck:
      // With g_storyContinues at 3 or more, the row plays as an after-battle opening. Otherwise
      // the 121st call jumps to row.endingStep.
      if (g_storyContinues >= 3) {
        AfterBattleOpening(self, scene, services, row);
      } else if (t < 120) {
        t = static_cast<int16_t>(t + 1);
      } else {
        self.SetTalkPhase(row.endingStep);
        self.storyStage = static_cast<int8_t>(row.stage);
        self.storySceneDone = 1;
      }
      break;
    case StoryStepKind::StageChange:
      StageChange(self, scene, services, row);
      break;
    case StoryStepKind::BlackStageChange:
      BlackStageChange(self, scene, services, row);
      break;
    case StoryStepKind::FinalTitle:
      FinalTitle(self, scene, services, row);
      break;
    case StoryStepKind::Descent:
      // y runs from 320 down to 1 over 320 calls, and then the next step begins.
      Camera::SetFixed(true, 0.0f, static_cast<float>(320 - t), 320.0f);
      t = static_cast<int16_t>(t + 1);
      if (t >= 320) {
        GoTo(self, scene, row.next);
      }
      break;
    case StoryStepKind::FinalTalkStart:
      Camera::SetFixed(true, 0.0f, 0.0f, 320.0f);
      if (row.opponentStickY != 0 && opponent != nullptr) opponent->stickY = row.opponentStickY;
      services.StartTalk(self, row.block);
      self.SetTalkPhase(row.next);
      break;
    case StoryStepKind::WhiteOut:
      g_screenFadeColour = kWhite;
      // The fade rises one step a frame, so from 0 the white-out takes 255 frames.
      if (g_screenFadeAlpha < 255) g_screenFadeAlpha = static_cast<uint8_t>(g_screenFadeAlpha + 1);
      if (g_screenFadeAlpha == 255) {
        self.storyStage = 10;
        self.storySceneDone = 1;
      }
      break;
    case StoryStepKind::EndingStart:
      for (int i = 0; i < 4; ++i) {
        scene.overlayX[i] = 0.0f;
        scene.overlayY[i] = 0.0f;
      }
      // The fade is dropped at once rather than cleared over frames.
      g_screenFadeAlpha = 0;
      OpenTalkHidden(self, services, row.block);
      self.SetTalkPhase(row.next);
      break;
    case StoryStepKind::PictureIn:
      // From 0 this takes 51 calls: 50 steps to reach 250, which is below 251, then 255.
      scene.overlayAlpha[0] = RiseTo255(scene.overlayAlpha[0], 5, 251);
      if (scene.overlayAlpha[0] == 255) {
        GoTo(self, scene, row.next);
      }
      break;
    case StoryStepKind::EndingClose:
      // The picture fades by 5 only on frames where StepTalk returns true, so it needs 51 such
      // frames from 255.
      if (!services.StepTalk(self)) break;
      scene.overlayAlpha[0] = FallBy5(scene.overlayAlpha[0]);
      if (scene.overlayAlpha[0] == 0) {
        services.ShowTalkWindow(self, false);
        self.storySceneDone = 1;
      }
      break;
    case StoryStepKind::PageTurn:
      PageTurn(self, scene, services, row);
      break;
    case StoryStepKind::FinalEndingClose:
      FinalEndingClose(self, scene, services, row);
      break;
    case StoryStepKind::PassOn:
      GoTo(self, scene, row.next);
      break;
    case StoryStepKind::Own:
      // Steps of kind Own go to the caller's handler. With no handler given they do nothing, and
      // talkPhase stays put.
      if (own != nullptr) own(self, scene, services, row);
      break;
  }
}

}  // namespace

void RunStorySteps(Fighter& self, StoryScene& scene, std::span<const StoryStep> steps, StorySceneServices& services,
                   StoryOwnStep own) {
  // Rows are searched in order and only the first with a matching step runs, once a frame. A phase
  // with no row runs nothing but the music and portrait updates below.
  for (const StoryStep& row : steps) {
    if (row.step == self.talkPhase) {
      RunStep(self, scene, services, row, own);
      break;
    }
  }
  // The script's music change, `talkWordW` frames after it asked (0: now).
  if (self.talkWordW == 0) {
    LoadBgm(self.talkWordV);
    SwitchBgm();
  }
  // The count stops at -1, so the track is loaded only on the frame it reaches 0.
  if (self.talkWordW >= 0) self.talkWordW = static_cast<int16_t>(self.talkWordW - 1);
  services.UpdatePortraitSlide(self);
  if (self.opponent != nullptr) services.UpdatePortraitSlide(*self.opponent);
}

void DrawStoryOverlayLayers(Fighter& self, StoryScene& scene, int stage) {
  ImageSet* pictures = self.stagePortraits.get();
  auto draw = [&](int image, float x, float y, int width, int height, uint8_t alpha) {
    if (pictures == nullptr) return;
    Quad quad;
    quad.SetRect(x, y, x + static_cast<float>(width), y + static_cast<float>(height));
    // Each layer is tinted white with its own alpha in the top byte; with no pictures set, nothing
    // is drawn.
    pictures->DrawQuad(image, quad, Rect{0, 0, width, height}, static_cast<Colour>(alpha) << 24 | kWhite);
  };
  if (stage >= 1 && stage <= 7) {
    // The filter is set on ImageSet as a whole, so this call order is what draws the strips linear
    // and the banner and title card point.
    ImageSet::SetFilter(FILTER_LINEAR);
    draw(0, scene.overlayX[0], scene.overlayY[0], 1024, 32, scene.overlayAlpha[0]);
    draw(1, scene.overlayX[1], scene.overlayY[1], 1024, 32, scene.overlayAlpha[1]);
    ImageSet::SetFilter(FILTER_POINT);
    draw(2, scene.overlayX[2], scene.overlayY[2], 640, 128, scene.overlayAlpha[2]);
    draw(3, scene.overlayX[3], scene.overlayY[3], 304, 80, scene.overlayAlpha[3]);
    // The title card, once the script asks for it: 51 frames in, 180 held,
    // 51 out, and not again until the round reset clears the hold.
    uint8_t& title = scene.overlayAlpha[3];
    if (self.talkFlag == 1 && title != 255 && scene.titleHold == 0) title = RiseTo255(title, 5, 250);
    if (title == 255) scene.titleHold = static_cast<int16_t>(scene.titleHold + 1);
    if (scene.titleHold > 180) title = FallBy5(title);
  } else if (stage == 8 || stage == 9) {
    // The short endings show one full-screen picture. The full ending stacks three, whose alphas
    // PageTurn swaps.
    draw(0, 0.0f, 0.0f, 640, 480, scene.overlayAlpha[0]);
  } else if (stage == 10) {
    for (int i = 0; i < 3; ++i) draw(i, 0.0f, 0.0f, 640, 480, scene.overlayAlpha[i]);
  }
}

namespace {
StorySceneServices* g_storyServices = nullptr;
}  // namespace

// Falls back to StoryServices() while no set has been made active; passing null to
// SetActiveStoryServices returns to this fallback.
StorySceneServices& ActiveStoryServices() { return g_storyServices != nullptr ? *g_storyServices : StoryServices(); }

void SetActiveStoryServices(StorySceneServices* services) { g_storyServices = services; }
