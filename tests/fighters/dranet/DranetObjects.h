#pragma once

#include "fighters/dranet/ProjectileDranet.h"
#include "support/ObjectsFixture.h"
#include "DranetDuel.h"

namespace dranettest {

// A dranet with her own objects, on her own table.
struct DranetOwner : Dranet {
  explicit DranetOwner(int8_t newSide) : Dranet(newSide, false) {}
};

// Two dranets facing each other; player 1's objects are spawned and updated
// by hand. The visible stage is 0 to 640 wide and 480 high.
struct DranetObjects : testsupport::ObjectsTest<DranetOwner> {
  DranetObjects() {
    p1.viewLeft = 0.0f;
    p1.viewRight = 640.0f;
    p1.viewTop = 480.0f;
  }
};

}  // namespace dranettest
