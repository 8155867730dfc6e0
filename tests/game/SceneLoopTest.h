#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "engine/Scene.h"
#include "game/SceneTable.h"

// The main loop's scene frames through the program's scene table, driven by
// scripted keys and the stopped clock, over a front-end scene fixture.
template <class Fixture>
class SceneLoopTest : public Fixture {
 protected:
  void TearDown() override {
    delete scene_;
    scene_ = nullptr;
    Fixture::TearDown();
  }

  void Start(int sceneId, SceneCode code) {
    delete scene_;
    Fixture::ReleaseKeys();
    scene_ = CreateScene(sceneId);
    code_ = code;
  }
  void Frame(std::initializer_list<uint8_t> held = {}) {
    Fixture::Hold(held);
    code_ = RunSceneFrame(scene_, code_, CreateScene);
  }
  // The keys held for one frame and released in the next.
  void Press(std::initializer_list<uint8_t> keys) {
    Frame(keys);
    Frame();
  }
  // Idle frames until the scene of that id runs its own updates, and one of
  // them: transitions read no input, so only then have the controllers seen
  // the keys released.
  void RunUntil(int sceneId, int maxFrames = 300) {
    for (int frame = 0; frame < maxFrames && code_ != sceneId; ++frame) Frame();
    ASSERT_EQ(code_, sceneId);
    Frame();
  }

  Scene* scene_ = nullptr;
  SceneCode code_ = 0;
};
