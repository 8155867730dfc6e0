#pragma once
#include <cstdint>

#include "battle/story/StoryScene.h"

class Fighter;

// The dialogue player every fighter class shares: a block of the fighter's
// own scenario script played entry by entry in the message window, with the
// speaker's portrait sliding in from its side while the listener's steps
// back. A dialogue runs on player 1, so "self" lines are player 1's and
// "other" lines its opponent's.

// The block `block` from its first entry, the window on, lines whole.
void StartTalk(Fighter& self, int16_t block);
// One frame of the running block: an entry's text and portraits are set once,
// a command takes one frame, a line waits for the confirm button (or the
// skip) and shows in stages after a reveal mask. True once the block has
// ended (at once for a block the script lacks), and on every call after.
bool StepTalk(Fighter& self);
// On: the message window placed for the dialogue, its frame only before the
// endings. Off: the window is no longer drawn.
void ShowTalkWindow(Fighter& self, bool on);
// A text of the running entry in the message window, in (r, g, b), as many
// lines as the entry shows now; null reads as empty.
void DrawTalkLine(Fighter& self, const char* text, uint8_t r, uint8_t g, uint8_t b, bool keepShownLines);
// The face only when the portrait set has that image; front and alpha always.
void SetPortrait(Fighter& self, int8_t face, uint8_t front, uint8_t alpha);
void SlideInPortrait(Fighter& self, int8_t face, bool speaking);
void SlideOutPortrait(Fighter& self);
// One frame of the portrait's slide and drop.
void UpdatePortraitSlide(Fighter& self);

// What the story steps of the classes call: the dialogue player above and
// the match set-up's stage loader. The battle and the ending scene run the
// same steps, so there is one of these for the whole program.
class TalkServices final : public StorySceneServices {
 public:
  void StartTalk(Fighter& fighter, int16_t block) override;
  bool StepTalk(Fighter& fighter) override;
  void ShowTalkWindow(Fighter& fighter, bool on) override;
  void SlideInPortrait(Fighter& fighter, int8_t face, bool speaking) override;
  void SlideOutPortrait(Fighter& fighter) override;
  void UpdatePortraitSlide(Fighter& fighter) override;
  void LoadStage() override;
};

// The services a class's RunStoryScene hands to its steps.
StorySceneServices& StoryServices();
