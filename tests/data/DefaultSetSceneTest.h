#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/data/Archive.h"
#include "support/DefaultDataCopy.h"
#include "support/Png.h"
#include "support/StoryEndFixture.h"

// Scenes on the default data set, built into the test's game folder and
// mounted the way the game mounts its archives, for a person to look at: a
// frame is saved when VELMORA_SCREENSHOTS names a folder.
class DefaultSetSceneTest : public testsupport::StoryEndSceneTest {
 protected:
  void SetUp() override {
    StoryEndSceneTest::SetUp();
    for (const GameArchive& archive : kGameArchives) ArchiveRegistry::Unmount(archive.mountName);
    ASSERT_TRUE(testsupport::CopyDefaultData(folder_.Path()));
    MountGameArchives();
  }

  // The last frame as "<name>" in the screenshot folder, when one is named.
  static void Save(const std::string& name) {
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
      EXPECT_TRUE(testsupport::SaveFramePng(std::string(folder) + "/" + name));
    }
  }
};
