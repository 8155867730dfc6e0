#pragma once
#include <cstdint>

#include "engine/SystemDataHooks.h"

// What a scene returns each frame: bits 0 to 7 the id of the scene to run,
// bits 8 to 11 the transition out of the current scene, bits 12 to 15 the
// transition into the new one.
using SceneCode = uint16_t;

// Transition kinds carried in a SceneCode. Out kinds 4 to 7 play the fade and
// in kind 6 the fade-in; the other kinds no scene returns are played as cuts.
enum : int {
  TRANSITION_NONE = 0,
  TRANSITION_WHITE = 1,
  TRANSITION_FADE = 2,
  TRANSITION_TILES = 3,
  TRANSITION_CUT = 15,
};

// Scene ids, the low byte of a SceneCode.
enum : int {
  SCENE_BATTLE = 0,
  SCENE_LOADING = 1,
  SCENE_TITLE = 2,
  SCENE_SELECT = 3,
  SCENE_LOGO = 4,
  SCENE_REPLAY_SELECT = 5,
  SCENE_RESULT = 6,
  SCENE_REPLAY_SAVE = 7,
  SCENE_ENDING = 8,
  SCENE_OPTION = 9,
  SCENE_NAME_ENTRY = 10,
  SCENE_STAFF_ROLL = 11,
  SCENE_MUSIC_ROOM = 12,
  SCENE_OPENING = 13,
  SCENE_RESULT_LIST = 14,
};

// The transitions option: 0 plays every transition as the plain fade. The
// settings loader always leaves it at 1.
extern uint8_t g_transitionKinds;

// Base of every scene. Each holds a reference on the shared game state, so the
// state outlives every scene switch.
class Scene {
 public:
  Scene() = default;
  virtual ~Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // One frame: poll input, draw (normally through Render), present, advance;
  // returns the scene's own id with bits 8 to 15 clear to stay. Not called
  // while a transition runs.
  virtual SceneCode Update() = 0;
  // Draws one frame without presenting it and without advancing the scene:
  // the transition driver calls it.
  virtual void Render() = 0;

  // The transition driver, run by the main loop in place of Update while any
  // of bits 8 to 15 of the code is set. Starting a transition draws once
  // without presenting; each later call draws and presents one frame. At the
  // end it clears the out kind (the loop then switches scenes) or, for an in
  // transition, the whole high byte (the next frame runs Update).
  SceneCode RunTransition(SceneCode code);

 private:
  SystemDataReference systemData_;
};

// Makes the scene of an id; null for an id whose scene the program lacks.
using SceneFactory = Scene* (*)(int sceneId);

// One frame of the main loop: the transition driver or Update, then the scene
// switch when the new code differs from the old one, its out kind is clear and
// its in kind is not. An id above the last scene makes the title. Without a
// current scene the frame does nothing.
SceneCode RunSceneFrame(Scene*& scene, SceneCode code, SceneFactory create);
