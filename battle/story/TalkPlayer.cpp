#include "battle/story/TalkPlayer.h"

#include <bit>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "engine/sound/Bgm.h"
#include "engine/text/MessageWindow.h"

namespace {

constexpr int16_t kAllLines = 5;
constexpr int16_t kNoneShown = 255;
constexpr uint8_t kFirstCommand = SCE_SET_F;
// The endings show their text without the window's frame, in a smaller font.
constexpr uint8_t kFirstEndingStage = 8;
constexpr float kWindowX = 35.0f;
constexpr float kWindowY = 360.0f;
constexpr int16_t kSlideOut = 25;
constexpr int16_t kSlideIn = 16;
constexpr int16_t kDropBehind = 5;
constexpr uint8_t kSpeakingAlpha = 255;
constexpr uint8_t kListeningAlpha = 128;

struct Colour3 {
  uint8_t r, g, b;
};
constexpr Colour3 kSelfColour{120, 120, 255};
constexpr Colour3 kOtherColour{255, 120, 120};
constexpr Colour3 kNarrationColour{120, 255, 120};

enum : uint8_t { TALK_SLIDE_OUT = 0, TALK_SPEAKING = 1, TALK_LISTENING = 2 };

// The block is over: the next dialogue starts with nothing counted as shown.
bool FinishTalk() {
  g_talkShownLine = kNoneShown;
  g_talkShownCount = kNoneShown;
  return true;
}

// The 1-based number of the lowest set bit of a mask above 0.
int16_t LowestBitNumber(int16_t mask) {
  return static_cast<int16_t>(std::countr_zero(static_cast<uint16_t>(mask)) + 1);
}

// A line with a face: the speaker comes to the front at full alpha and a
// listener still on screen steps back behind it at half alpha, keeping its
// face. Without a face the speaker's portrait slides out.
void ShowSpeaker(Fighter& self, Fighter& speaker, Fighter* listener, int16_t face, const char* text,
                 Colour3 colour, bool keep) {
  if (face < 0) {
    SlideOutPortrait(speaker);
    DrawTalkLine(self, text, colour.r, colour.g, colour.b, keep);
    return;
  }
  speaker.talkSlideMode = TALK_SPEAKING;
  SetPortrait(speaker, static_cast<int8_t>(face), 1, kSpeakingAlpha);
  DrawTalkLine(self, text, colour.r, colour.g, colour.b, keep);
  if (listener != nullptr && listener->talkSlideMode > TALK_SLIDE_OUT) {
    listener->talkSlideMode = TALK_LISTENING;
    SetPortrait(*listener, -1, 0, kListeningAlpha);
  }
}

void RunEntry(Fighter& self, uint8_t kind, int16_t value, const char* text, bool keep) {
  switch (kind) {
    case SCE_LINE_SELF:
      ShowSpeaker(self, self, self.opponent, value, text, kSelfColour, keep);
      break;
    case SCE_LINE_OTHER:
      if (self.opponent != nullptr) {
        ShowSpeaker(self, *self.opponent, &self, value, text, kOtherColour, keep);
      } else {
        DrawTalkLine(self, text, kOtherColour.r, kOtherColour.g, kOtherColour.b, keep);
      }
      break;
    case SCE_NARRATION:
      DrawTalkLine(self, text, kNarrationColour.r, kNarrationColour.g, kNarrationColour.b, keep);
      break;
    case SCE_SET_F:
      self.talkFlag = static_cast<uint8_t>(value);
      break;
    case SCE_PLAY_BGM:
      // The playing track fades out before the new one starts.
      LoadBgm(value);
      SwitchBgm();
      break;
    case SCE_SET_W:
      self.talkWordW = value;
      break;
    case SCE_SET_V:
      self.talkWordV = value;
      break;
    case SCE_SET_R:
      self.talkRevealMask = value;
      if (value > 0) {
        self.talkLineCount = LowestBitNumber(value);
        self.talkRevealMask = static_cast<int16_t>(value & (value - 1));
      } else {
        self.talkLineCount = kAllLines;
      }
      break;
    default:
      break;
  }
}

}  // namespace

void StartTalk(Fighter& self, int16_t block) {
  // A block left before its end (an intro's hidden steps stop after two
  // entries) must not pass for the new block's first entry as shown.
  g_talkShownLine = kNoneShown;
  g_talkShownCount = kNoneShown;
  self.talkScript = block;
  self.talkLine = 0;
  self.talkRevealMask = 0;
  self.talkLineCount = kAllLines;
  ShowTalkWindow(self, true);
}

bool StepTalk(Fighter& self) {
  const ScenarioScript& script = self.script;
  const int16_t block = self.talkScript;
  const int16_t count = script.CountLines(block);
  if (self.talkLine < 0 || self.talkLine >= count) return FinishTalk();

  const uint8_t kind = script.GetKind(block, self.talkLine);
  // An entry runs once; it runs again only to show more of its lines.
  if (self.talkLine != g_talkShownLine || self.talkLineCount != g_talkShownCount) {
    const bool keep = g_talkShownCount != self.talkLineCount && g_talkShownLine == self.talkLine;
    RunEntry(self, kind, script.GetValue(block, self.talkLine), script.GetText(block, self.talkLine), keep);
    g_talkShownLine = self.talkLine;
    g_talkShownCount = self.talkLineCount;
  }

  if (kind >= kFirstCommand) {
    self.talkLine = static_cast<int16_t>(self.talkLine + 1);
    return self.talkLine == count ? FinishTalk() : false;
  }
  if (self.confirmButton != 1 && g_talkSkip == 0) return false;
  if (self.talkRevealMask > 0) {
    // The entry shows again next frame up to the next bit, its lines so far
    // kept steady; the last bit shows it whole.
    self.talkLineCount = LowestBitNumber(self.talkRevealMask);
    self.talkRevealMask = static_cast<int16_t>(self.talkRevealMask & (self.talkRevealMask - 1));
    if (self.talkRevealMask == 0) self.talkLineCount = kAllLines;
    return false;
  }
  self.talkLineCount = kAllLines;
  self.talkLine = static_cast<int16_t>(self.talkLine + 1);
  return self.talkLine == count ? FinishTalk() : false;
}

void ShowTalkWindow(Fighter& self, bool on) {
  if (on) {
    if (g_messageWindow != nullptr) g_messageWindow->Init(kWindowX, kWindowY, g_storyStage < kFirstEndingStage);
    self.talkWindowOn = 1;
  } else {
    self.talkWindowOn = 0;
  }
}

void DrawTalkLine(Fighter& self, const char* text, uint8_t r, uint8_t g, uint8_t b, bool keepShownLines) {
  if (g_messageWindow == nullptr) return;
  const uint8_t fontHeight = g_storyStage < kFirstEndingStage ? 24 : 16;
  g_messageWindow->SetText(text != nullptr ? text : "", r, g, b, fontHeight, static_cast<int8_t>(self.talkLineCount),
                           keepShownLines);
}

void SetPortrait(Fighter& self, int8_t face, uint8_t front, uint8_t alpha) {
  if (face >= 0 && face < self.portraitCount) self.talkFace = face;
  self.talkFront = front;
  self.talkAlpha = alpha;
}

void SlideInPortrait(Fighter& self, int8_t face, bool speaking) {
  self.talkSlideMode = speaking ? TALK_SPEAKING : TALK_LISTENING;
  SetPortrait(self, face, 1, speaking ? kSpeakingAlpha : kListeningAlpha);
  self.talkSlide = kSlideIn;
}

void SlideOutPortrait(Fighter& self) { self.talkSlideMode = TALK_SLIDE_OUT; }

void UpdatePortraitSlide(Fighter& self) {
  switch (self.talkSlideMode) {
    case TALK_SLIDE_OUT:
      if (self.talkSlide < kSlideOut) ++self.talkSlide;
      break;
    case TALK_SPEAKING:
      if (self.talkSlide > 0) --self.talkSlide;
      if (self.talkDrop > 0) --self.talkDrop;
      break;
    case TALK_LISTENING:
      if (self.talkSlide > 0) --self.talkSlide;
      if (self.talkDrop < kDropBehind) ++self.talkDrop;
      break;
    default:
      break;
  }
}

void TalkServices::StartTalk(Fighter& fighter, int16_t block) { ::StartTalk(fighter, block); }
bool TalkServices::StepTalk(Fighter& fighter) { return ::StepTalk(fighter); }
void TalkServices::ShowTalkWindow(Fighter& fighter, bool on) { ::ShowTalkWindow(fighter, on); }
void TalkServices::SlideInPortrait(Fighter& fighter, int8_t face, bool speaking) {
  ::SlideInPortrait(fighter, face, speaking);
}
void TalkServices::SlideOutPortrait(Fighter& fighter) { ::SlideOutPortrait(fighter); }
void TalkServices::UpdatePortraitSlide(Fighter& fighter) { ::UpdatePortraitSlide(fighter); }
void TalkServices::LoadStage() { ::LoadStage(); }

StorySceneServices& StoryServices() {
  static TalkServices services;
  return services;
}
