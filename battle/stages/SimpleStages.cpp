/*
 * Builds the tables of the simple backgrounds. Every one draws the same two half pictures, loads
 * two images, keeps still counters and flat black shadows, and differs only in the file it loads.
 * Each class's constructor hands its table to TabledStage, which loads the file and runs the
 * steps.
 */
#include "battle/stages/SimpleStages.h"

namespace {

// The two halves, their pivots on stage x 290 and 990 at the height of the
// full backgrounds' near layer. No render state is set: both halves, and the
// shadows after them, draw in the states the previous drawing left.
constexpr StageStep kHalves[] = {
    Picture{0, 1, -30, 1, 240, 350, 620, 1.0f},
    Picture{1, 1, 670, 1, 240, 350, 620, 1.0f},
};

// kHalves fills the only non-empty pass. The two empty step lists cost nothing, because
// TabledStage::Run returns at once on an empty list.
constexpr StageValues Simple(const char* file) {
  return {file, 2, kStill, kStill, kStill, kFlatBlackShadows, kHalves, {}, {}};
}

// There is one table per simple class, built at compile time. The catalogue pairs each one with
// the full background of the same stage id.
constexpr StageValues kBg00x = Simple("data\\background\\BG00x.dat");
constexpr StageValues kBg00y = Simple("data\\background\\BG00y.dat");
constexpr StageValues kBg00z = Simple("data\\background\\BG00z.dat");
constexpr StageValues kBg01x = Simple("data\\background\\BG01x.dat");
constexpr StageValues kBg01y = Simple("data\\background\\BG01y.dat");
constexpr StageValues kBg02x = Simple("data\\background\\BG02x.dat");
constexpr StageValues kBg02y = Simple("data\\background\\BG02y.dat");
constexpr StageValues kBg02z = Simple("data\\background\\BG02z.dat");
constexpr StageValues kBg03x = Simple("data\\background\\BG03x.dat");
constexpr StageValues kBg03y = Simple("data\\background\\BG03y.dat");
constexpr StageValues kBg04x = Simple("data\\background\\BG04x.dat");
constexpr StageValues kBg04y = Simple("data\\background\\BG04y.dat");
constexpr StageValues kBg05x = Simple("data\\background\\BG05x.dat");
constexpr StageValues kBg05y = Simple("data\\background\\BG05y.dat");
constexpr StageValues kBg06x = Simple("data\\background\\BG06x.dat");
constexpr StageValues kBg07x = Simple("data\\background\\BG07x.dat");
constexpr StageValues kBg08x = Simple("data\\background\\BG08x.dat");
constexpr StageValues kBg09x = Simple("data\\background\\BG09x.dat");

}  // namespace

// Each constructor only names its table and passes nothing else to TabledStage.
StageBg00x::StageBg00x() : TabledStage(kBg00x) {}
StageBg00y::StageBg00y() : TabledStage(kBg00y) {}
StageBg00z::StageBg00z() : TabledStage(kBg00z) {}
StageBg01x::StageBg01x() : TabledStage(kBg01x) {}
StageBg01y::StageBg01y() : TabledStage(kBg01y) {}
StageBg02x::StageBg02x() : TabledStage(kBg02x) {}
StageBg02y::StageBg02y() : TabledStage(kBg02y) {}
StageBg02z::StageBg02z() : TabledStage(kBg02z) {}
StageBg03x::StageBg03x() : TabledStage(kBg03x) {}
StageBg03y::StageBg03y() : TabledStage(kBg03y) {}
StageBg04x::StageBg04x() : TabledStage(kBg04x) {}
StageBg04y::StageBg04y() : TabledStage(kBg04y) {}
StageBg05x::StageBg05x() : TabledStage(kBg05x) {}
StageBg05y::StageBg05y() : TabledStage(kBg05y) {}
StageBg06x::StageBg06x() : TabledStage(kBg06x) {}
StageBg07x::StageBg07x() : TabledStage(kBg07x) {}
StageBg08x::StageBg08x() : TabledStage(kBg08x) {}
StageBg09x::StageBg09x() : TabledStage(kBg09x) {}
