#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "engine/Scene.h"
#include "game/SceneTable.h"
#include "support/FrontEndSceneFixture.h"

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

  // Spells a name on a name grid whose cursor is on its first cell: each
  // glyph is walked to and entered; a blank by the space cell. The short last
  // row holds the cursor at its END, so it is reached with the column first.
  void Spell(const uint8_t (&name)[8]) {
    constexpr int kSpaceColumn = 13, kLastRow = 3;
    int column = 0, row = 0;
    for (uint8_t glyph : name) {
      const int toColumn = glyph == 100 ? kSpaceColumn : glyph % 26;
      const int toRow = glyph == 100 ? kLastRow : glyph / 26;
      const auto walkRows = [&] {
        for (; row < toRow; ++row) Press({P1_DOWN});
        for (; row > toRow; --row) Press({P1_UP});
      };
      if (toRow != kLastRow) walkRows();
      for (; column < toColumn; ++column) Press({P1_RIGHT});
      for (; column > toColumn; --column) Press({P1_LEFT});
      if (toRow == kLastRow) walkRows();
      Press({P1_A});
    }
  }

  Scene* scene_ = nullptr;
  SceneCode code_ = 0;
};
