#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "battle/story/StoryScene.h"

class Fighter;

namespace testsupport {

// The dialogue player and the stage loader as the story steps see them: a
// block ends after `talkLength` steps, and every call is written down.
struct FakeStoryServices : StorySceneServices {
  void StartTalk(Fighter& fighter, int16_t block) override;
  bool StepTalk(Fighter& fighter) override;
  void ShowTalkWindow(Fighter& fighter, bool on) override;
  void SlideInPortrait(Fighter& fighter, int8_t face, bool speaking) override;
  void SlideOutPortrait(Fighter& fighter) override;
  void UpdatePortraitSlide(Fighter& fighter) override;
  void LoadStage() override;

  int talkLength = 0;
  int stepsLeft = 0;
  int steps = 0;
  bool windowOn = false;
  int portraitUpdates = 0;
  std::vector<int16_t> started;
  std::vector<std::string> slides;  // "self in 2 speaking", "opponent out"...
  std::vector<int> loadedStages;
  int fadeAtLoad = -1;
};

// One entry of a story opponent's card list, as DefineOpponentCard left it.
struct StoryCard {
  int16_t life = 0;
  int kind = 0, card = 0, behaviour = 0;
  int32_t bonus = 0, time = 0, bonusPerFrame = 0;
  bool operator==(const StoryCard&) const = default;
};
StoryCard StoryCardOf(const Fighter& opponent, int index);
std::ostream& operator<<(std::ostream& out, const StoryCard& card);

// Installs the services for the running game's story scenes while it lives.
class StoryServicesScope {
 public:
  explicit StoryServicesScope(StorySceneServices& services) { SetActiveStoryServices(&services); }
  ~StoryServicesScope() { SetActiveStoryServices(nullptr); }
  StoryServicesScope(const StoryServicesScope&) = delete;
  StoryServicesScope& operator=(const StoryServicesScope&) = delete;
};

}  // namespace testsupport
